// The boxes that wait for the user: message, question, input, the locus
// colour and the name of a file to save. Each is an HTML dialog, modal as
// the desktop's boxes are; closing it (Escape) answers as cancel does.
import { fields } from './core.js';

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

export class Dialogs {
  constructor(core, title) {
    this.core = core;
    this.title = title;
  }

  // Shows a dialog whose buttons settle it with their value; closing it
  // settles it with `closed`.
  ask(build, buttons, closed) {
    return new Promise((resolve) => {
      const dialog = element('dialog', 'box');
      const focus = build(dialog, (value) => answer(value));
      const row = element('div', 'buttons');
      let answered = false;
      function answer(value) {
        if (answered) return;
        answered = true;
        dialog.close();
        dialog.remove();
        resolve(typeof value === 'function' ? value() : value);
      }
      for (const [caption, value, isDefault] of buttons) {
        const button = element('button', isDefault ? 'default' : '', caption);
        button.type = 'button';
        button.addEventListener('click', () => answer(value));
        row.append(button);
      }
      dialog.append(row);
      dialog.addEventListener('close', () => answer(closed));
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && event.target.tagName !== 'BUTTON') {
          event.preventDefault();
          row.querySelector('.default')?.click();
        }
      });
      document.body.append(dialog);
      dialog.showModal();
      (focus || row.querySelector('.default') || row.lastChild).focus();
    });
  }

  heading(dialog, text) {
    dialog.append(element('h1', '', text || this.title));
  }

  ok() {
    return this.core.caption('NumberDialog', 'OK');
  }

  cancel() {
    return this.core.caption('NumberDialog', 'キャンセル');
  }

  message(text) {
    return this.ask((dialog) => {
      dialog.classList.add('message');
      this.heading(dialog);
      dialog.append(element('p', 'text', text));
    }, [[this.ok(), undefined, true]], undefined);
  }

  question(text, buttons) {
    return this.ask((dialog) => {
      dialog.classList.add('question');
      this.heading(dialog);
      dialog.append(element('p', 'text', text));
    }, buttons.map((caption, i) => [caption.replace(/\(&.\)$/, '').replace(/&(.)/g, '$1'), i, i === 0]),
    buttons.length - 1);
  }

  input(prompt, title, text, kind = 'input') {
    let field;
    return this.ask((dialog) => {
      dialog.classList.add(kind);
      this.heading(dialog, title);
      dialog.append(element('p', 'text', prompt));
      field = element('input');
      field.type = 'text';
      field.value = text;
      // Named for a screen reader by its prompt, or the title without one.
      field.setAttribute('aria-label', prompt || title);
      dialog.append(field);
      return field;
    }, [[this.ok(), () => field.value, true], [this.cancel(), null]], null);
  }

  saveName(suggested) {
    return this.input('', this.core.caption('Menu', '保存'), suggested, 'save-name').then((name) => {
      const trimmed = name?.trim().replace(/[\/\\]/g, '_');
      return trimmed ? trimmed : null;
    });
  }

  // A palette colour 0 to 15, `current` marked; -1 when cancelled.
  colour(current) {
    const palette = fields(this.core.read('zv_palette'));
    return this.ask((dialog, answer) => {
      dialog.classList.add('colour');
      this.heading(dialog, this.core.text('ColourDialog', '軌跡の色'));
      dialog.append(element('p', 'text', this.core.text('ColourDialog', '0: 軌跡なし')));
      const swatches = element('div', 'swatches');
      for (let i = 0; i < 16; i++) {
        const swatch = element('button', i === current ? 'current' : '', String(i));
        swatch.type = 'button';
        swatch.dataset.colour = String(i);
        swatch.style.background = palette[i];
        swatch.addEventListener('click', () => answer(i));
        swatches.append(swatch);
      }
      dialog.append(swatches);
      return swatches.querySelector('.current');
    }, [[this.cancel(), -1]], -1);
  }
}
