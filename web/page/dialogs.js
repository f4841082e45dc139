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

// A name typed for a file in the module's current folder, or null.
function FileName(typed) {
  const trimmed = typed?.trim().replace(/[\/\\]/g, '_');
  return trimmed || null;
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

  // `more` adds what else the dialog asks below the field.
  input(prompt, title, text, kind = 'input', more = null) {
    let field;
    return this.ask((dialog) => {
      dialog.classList.add(...kind.split(' '));
      this.heading(dialog, title);
      dialog.append(element('p', 'text', prompt));
      field = element('input');
      field.type = 'text';
      field.value = text;
      // Named for a screen reader by its prompt, or the title without one.
      field.setAttribute('aria-label', prompt || title);
      dialog.append(field);
      more?.(dialog);
      return field;
    }, [[this.ok(), () => field.value, true], [this.cancel(), null]], null);
  }

  saveName(suggested) {
    return this.input('', this.core.caption('Menu', '保存'), suggested, 'save-name').then(FileName);
  }

  // A picture's name, and whether it keeps only the figure's area.
  pictureName(suggested, areaOnly) {
    const box = Object.assign(element('input'), { type: 'checkbox', checked: areaOnly, name: 'area-only' });
    const choice = element('label', 'choice');
    choice.append(box, element('span', '', this.core.text('FileDialog', '図の範囲だけ (まわりの空白を除く)')));
    return this.input('', this.core.caption('Menu', '画像として書き出す...'), suggested, 'save-name picture-name',
      (dialog) => dialog.append(choice)).then((name) => {
      const named = FileName(name);
      return named && { name: named, areaOnly: box.checked };
    });
  }

  // A palette colour, `current` marked; -1 when cancelled. A locus may
  // have none (0); an object only a colour it is drawn in (1 to 15).
  colour(current, forLocus) {
    const palette = fields(this.core.read('zv_palette'));
    return this.ask((dialog, answer) => {
      dialog.classList.add('colour');
      if (forLocus) {
        this.heading(dialog, this.core.text('ColourDialog', '軌跡の色'));
        dialog.append(element('p', 'text', this.core.text('ColourDialog', '0: 軌跡なし')));
      } else {
        this.heading(dialog, this.core.text('ColourDialog', '色'));
      }
      const swatches = element('div', 'swatches');
      for (let i = forLocus ? 0 : 1; i < palette.length; i++) {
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
