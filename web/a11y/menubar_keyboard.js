// The menu bar for the keyboard and screen readers: F10 or Alt alone
// enters it, the arrows move as on the desktop (menu_navigation.js), and
// each item says whether it opens a menu, is checked or disabled, and
// which keys choose it.
import { MenuKey } from './menu_navigation.js';

const kNavigationKeys = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'Enter', ' ', 'Escape']);

// The table's "Ctrl+Shift+S" as ARIA writes it.
export function AriaShortcut(keys) {
  // The + key itself is named Plus there.
  return keys.split('; ').filter(Boolean).map((k) => k.replace(/\bCtrl\b/g, 'Control').replace(/\+\+$/, '+Plus')).join(' ');
}

export class MenuBarKeyboard {
  // `menus`: the page's MenuBar; `home`: where the focus goes on leaving.
  constructor(menus, home) {
    this.menus = menus;
    this.home = home;
    this.path = [];
    this.altAlone = false;
    for (const [, element] of menus.items) {
      if (element.popup) element.setAttribute('aria-haspopup', 'menu');
      if (element.popup) element.setAttribute('aria-expanded', 'false');
      element.tabIndex = -1;
    }
    this.Titles()[0]?.setAttribute('tabindex', '0');
    document.addEventListener('keydown', (event) => this.KeyDown(event), true);
    document.addEventListener('keyup', (event) => this.KeyUp(event), true);
    document.addEventListener('pointerdown', () => { this.path = []; });
  }

  Titles() {
    return this.menus.items.map(([, e]) => e).filter((e) => e.classList.contains('menu-title'));
  }

  // The bar as menu_navigation takes it, from the elements as they are now.
  Tree() {
    const node = (element) => ({
      element,
      enabled: !element.disabled,
      items: element.popup ? [...element.popup.children].map(node) : undefined,
    });
    return { items: this.Titles().map(node) };
  }

  KeyDown(event) {
    // A dialog keeps the keys while it is open.
    if (document.querySelector('dialog[open]')) return;
    this.altAlone = event.key === 'Alt' && !event.repeat;
    if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey) {
      event.preventDefault();
      this.Go('F10');
    } else if (this.path.length > 0 && kNavigationKeys.has(event.key)) {
      event.preventDefault();
      event.stopPropagation();
      this.Go(event.key);
    }
  }

  KeyUp(event) {
    if (event.key === 'Alt' && this.altAlone) {
      event.preventDefault();
      this.Go('Alt');
    }
    this.altAlone = false;
  }

  Go(key) {
    const tree = this.Tree();
    const { path, choose } = MenuKey(tree, this.path, key);
    this.path = path;
    const elements = [];
    let items = tree.items;
    for (const index of path) {
      elements.push(items[index].element);
      items = items[index].items ?? [];
    }
    this.menus.close();
    elements.slice(0, -1).forEach((owner, depth) => this.menus.open(owner, depth));
    this.ShowExpanded();
    if (choose) {
      let chosen = { items: tree.items };
      for (const index of choose) chosen = chosen.items[index];
      this.menus.choose(chosen.element);
      this.home.focus();
    } else if (elements.length > 0) {
      elements[elements.length - 1].focus();
    } else {
      this.home.focus();
    }
  }

  ShowExpanded() {
    for (const [, element] of this.menus.items) {
      if (element.popup) element.setAttribute('aria-expanded', String(element.classList.contains('open')));
    }
  }
}
