// The menu bar, built from the core's menu table: the same control names
// and captions, the enabled and checked states the core keeps, and the
// shortcuts the browser leaves to the page.
import { AriaShortcut } from './a11y/menubar_keyboard.js';
import { records } from './core.js';

export class MenuBar {
  constructor(core, bar) {
    this.core = core;
    this.bar = bar;
    this.items = [];  // [name, element], in the table's order
    this.shortcuts = new Map();  // normalised keys -> control name
    this.openPath = [];  // the open popups, the menu bar's first
    this.build(records(core.read('zv_menu_table')));
    core.afterEach.push(() => this.showStates());
    document.addEventListener('pointerdown', (event) => {
      if (!this.bar.contains(event.target) && !event.target.closest('.menu-popup')) this.close();
    });
    document.addEventListener('keydown', (event) => this.shortcut(event));
    this.showStates();
  }

  build(table) {
    const popups = new Map();
    for (const [name, caption, parent, keys, onOff] of table) {
      const element = document.createElement('button');
      element.dataset.name = name;
      element.type = 'button';
      if (parent === '') {
        element.className = 'menu-title';
        element.textContent = caption;
        element.setAttribute('role', 'menuitem');
        this.bar.append(element);
        element.addEventListener('click', () => this.toggle(element, 0));
        element.addEventListener('pointerenter', () => {
          if (this.openPath.length > 0 && this.openPath[0].owner !== element) this.open(element, 0);
        });
      } else {
        element.className = 'menu-item';
        // An on/off item says "not checked" as well as "checked".
        element.setAttribute('role', onOff === '1' ? 'menuitemcheckbox' : 'menuitem');
        element.innerHTML = '<span class="mark"></span><span class="label"></span><span class="keys"></span>';
        element.querySelector('.label').textContent = caption;
        element.querySelector('.keys').textContent = keys.split('; ')[0];
        popups.get(parent).append(element);
        element.addEventListener('click', () => this.choose(element));
        element.addEventListener('pointerenter', () => this.hover(element));
        for (const key of keys ? keys.split('; ') : []) this.shortcuts.set(key.toLowerCase(), name);
        if (keys) element.setAttribute('aria-keyshortcuts', AriaShortcut(keys));
      }
      const popup = document.createElement('div');
      popup.className = 'menu-popup';
      popup.setAttribute('role', 'menu');
      popup.owner = element;
      element.popup = popup;
      popups.set(name, popup);
      document.body.append(popup);
      this.items.push([name, element]);
    }
    for (const [, element] of this.items) {
      if (element.popup.childElementCount === 0) {
        element.popup.remove();
        element.popup = null;
      } else if (element.classList.contains('menu-item')) {
        element.querySelector('.keys').textContent = '▸';
      }
    }
  }

  depthOf(element) {
    return element.classList.contains('menu-title') ? 0 : this.openPath.findIndex((popup) => popup.contains(element)) + 1;
  }

  toggle(title) {
    if (this.openPath[0]?.owner === title) this.close();
    else this.open(title, 0);
  }

  open(owner, depth) {
    this.closeFrom(depth);
    const popup = owner.popup;
    const box = owner.getBoundingClientRect();
    popup.style.left = `${depth === 0 ? box.left : box.right}px`;
    popup.style.top = `${depth === 0 ? box.bottom : box.top}px`;
    popup.classList.add('open');
    owner.classList.add('open');
    this.openPath.push(popup);
  }

  closeFrom(depth) {
    for (const popup of this.openPath.splice(depth)) {
      popup.classList.remove('open');
      popup.owner.classList.remove('open');
    }
  }

  close() {
    this.closeFrom(0);
  }

  hover(item) {
    const depth = this.depthOf(item);
    if (item.popup && !item.disabled) this.open(item, depth);
    else this.closeFrom(depth);
  }

  choose(item) {
    if (item.popup) {
      this.open(item, this.depthOf(item));
      return;
    }
    this.close();
    // The keys go back to the canvas, as in a window whose menu closed.
    document.getElementById('canvas').focus();
    this.core.send('zv_menu', ['string'], [item.dataset.name]);
  }

  showStates() {
    const states = this.core.read('zv_menu_states');
    // Most events change no state: a drag step touches no menu.
    if (states === this.shownStates) return;
    this.shownStates = states;
    this.items.forEach(([, element], i) => {
      element.disabled = states[2 * i] !== '1';
      const checked = states[2 * i + 1] === '1';
      if (element.getAttribute('role') === 'menuitemcheckbox') element.setAttribute('aria-checked', String(checked));
      const mark = element.querySelector('.mark');
      if (mark) mark.textContent = checked ? '✓' : '';
    });
  }

  // The keys in the table's own text: "Ctrl+Shift+S". A sign such as +
  // needs Shift on some keyboards and not on others: it matches either way.
  shortcut(event) {
    if (!event.ctrlKey && !event.metaKey) return;
    const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
    const keys = (shift) => `ctrl+${shift ? 'shift+' : ''}${event.altKey ? 'alt+' : ''}${key}`.toLowerCase();
    const sign = key.length === 1 && key.toLowerCase() === key.toUpperCase();
    const name = this.shortcuts.get(keys(event.shiftKey)) ?? (sign ? this.shortcuts.get(keys(false)) : undefined);
    if (!name) return;
    event.preventDefault();
    // The core passes over an item that is disabled or under one.
    this.core.send('zv_menu', ['string'], [name]);
  }
}
