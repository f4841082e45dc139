// The windows beside the canvas that do not block it: the number dialog,
// the new-figure confirmation, the About box and the report window. Their
// buttons come back to the core; the core says when each shows or hides.
import { fields, records } from './core.js';

function make(tag, props = {}, children = []) {
  const made = Object.assign(document.createElement(tag), props);
  made.append(...children);
  return made;
}

function button(name, caption, onClick) {
  const made = make('button', { type: 'button', name, textContent: caption });
  made.dataset.name = name;
  made.addEventListener('click', onClick);
  return made;
}

// The number buttons as the core numbers them.
const NumberButton = { ok: 0, cancel: 1, newOk: 2, listPart: 3, newPart: 4 };
const ConfirmButton = { yes: 0, save: 1, cancel: 2 };

export class Windows {
  constructor(core, place) {
    this.core = core;
    this.place = place;
    this.windows = new Map([
      ['LMSelNum', this.numberWindow()],
      ['NewConstchk', this.confirmWindow()],
      ['LMfrmAbout', this.aboutWindow()],
      ['TextViewer', this.reportWindow()],
    ]);
    core.afterEach.push(() => {
      if (this.windows.get('LMSelNum').open) this.mirrorNumbers();
    });
  }

  // A window with a title bar whose close button, like Escape, cancels.
  window(id, title, children, onCancel) {
    const bar = make('div', { className: 'title-bar' }, [
      make('h1', { textContent: title }),
      button('close', '×', onCancel),
    ]);
    bar.querySelector('button').setAttribute('aria-label', 'close');
    const dialog = make('dialog', { id, className: 'window' }, [bar, ...children]);
    dialog.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      onCancel();
    });
    this.place.append(dialog);
    return dialog;
  }

  show(name) {
    const dialog = this.windows.get(name);
    if (name === 'LMSelNum') this.mirrorNumbers();
    if (!dialog.open) dialog.show();
    (dialog.querySelector('.default:not([hidden])') || dialog.querySelector('button')).focus();
  }

  hide(name) {
    const dialog = this.windows.get(name);
    if (!dialog.open) return;
    const hadKeys = dialog.contains(document.activeElement);
    dialog.close();
    if (hadKeys) document.getElementById('canvas').focus();
  }

  setReportText(text) {
    // The report's lines end in CR LF; the box wants one line break.
    this.report.value = text.replace(/\r\n/g, '\n');
    // A new report is read from its first line.
    this.report.setSelectionRange(0, 0);
    this.report.scrollTop = 0;
  }

  numberButton(which) {
    return () => this.core.send('zv_number_button', ['number'], [which]);
  }

  numberWindow() {
    const t = (source) => this.core.caption('NumberDialog', source);
    this.numList = make('select', { name: 'NumList', size: 8 });
    this.numList.addEventListener('change', () =>
      this.core.send('zv_number_select', ['number'], [this.numList.selectedIndex + 1]));
    this.numList.addEventListener('dblclick', this.numberButton(NumberButton.ok));
    this.numList.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') this.numberButton(NumberButton.ok)();
    });
    this.text1 = make('input', { type: 'text', name: 'Text1' });
    this.text1.addEventListener('input', () => this.core.send('zv_number_text', ['string'], [this.text1.value]));
    this.text1.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') this.numberButton(NumberButton.newOk)();
    });
    this.label3 = make('span', { className: 'Label3' });
    this.listPart = make('div', { className: 'part' }, [
      this.numList,
      make('div', { className: 'buttons' }, [
        Object.assign(button('Cmd_OK', t('OK'), this.numberButton(NumberButton.ok)), { className: 'default' }),
        button('Cmd_Cancel', t('キャンセル'), this.numberButton(NumberButton.cancel)),
      ]),
    ]);
    this.newPart = make('div', { className: 'part' }, [
      this.text1,
      make('div', {}, [make('span', { textContent: `${t('確認 :')} ` }), this.label3]),
      make('div', { className: 'buttons' }, [
        Object.assign(button('NewNumOK', t('OK'), this.numberButton(NumberButton.newOk)), { className: 'default' }),
        button('NewNumCancel', t('キャンセル'), this.numberButton(NumberButton.cancel)),
      ]),
    ]);
    return this.window('LMSelNum', t('数値の選択'), [
      button('Command1', t('既存の変数から選択する'), this.numberButton(NumberButton.listPart)),
      this.listPart,
      button('NewNum', t('新しい変数を追加する'), this.numberButton(NumberButton.newPart)),
      this.newPart,
    ], this.numberButton(NumberButton.cancel));
  }

  mirrorNumbers() {
    const [[part, selected, text1, label3], lines] = records(this.core.read('zv_number_dialog'));
    const list = part === 'list';
    const shown = lines.length === 1 && lines[0] === '' ? [] : lines;
    this.numList.replaceChildren(...shown.map((line) => make('option', { textContent: line })));
    this.numList.selectedIndex = Number(selected) - 1;
    if (document.activeElement !== this.text1) this.text1.value = text1;
    this.label3.textContent = label3;
    this.listPart.hidden = !list;
    this.newPart.hidden = list;
  }

  confirmWindow() {
    const t = (source) => this.core.caption('Confirmation', source);
    const press = (which) => () => this.core.send('zv_confirm', ['number'], [which]);
    return this.window('NewConstchk', t('新規作図の確認'), [
      make('p', { textContent: t('現在の図は失われますが,新しい図を作図しますか。') }),
      make('div', { className: 'buttons' }, [
        button('CommandYes', t('はい(&Y)'), press(ConfirmButton.yes)),
        button('CommandSave', t('保存しておく(&S)'), press(ConfirmButton.save)),
        Object.assign(button('CommandCancel', t('キャンセル(&C)'), press(ConfirmButton.cancel)), { className: 'default' }),
      ]),
    ], press(ConfirmButton.cancel));
  }

  aboutWindow() {
    const t = (source) => this.core.caption('AboutBox', source);
    const [title, version, notice] = fields(this.core.read('zv_program_info'));
    const ok = () => this.core.send('zv_about_ok');
    return this.window('LMfrmAbout', t('%1 のバージョン情報').replace('%1', title), [
      make('p', { className: 'title', textContent: title }),
      make('p', { textContent: t('バージョン %1').replace('%1', version) }),
      make('p', { textContent: notice }),
      make('div', { className: 'buttons' }, [
        Object.assign(button('cmdOK', t('OK'), ok), { className: 'default' }),
        button('Command1', t('システム情報'), () => this.core.send('zv_about_system_info')),
      ]),
    ], ok);
  }

  // The report is read-only text with a caret the arrow keys move, so
  // that the keyboard scrolls it and a screen reader reads it line by
  // line; as the window's default it has the keys when the window shows.
  reportWindow() {
    const title = this.core.text('ReportWindow', 'TextViewer');
    this.report = make('textarea', { name: 'Text1', className: 'default', readOnly: true, wrap: 'off', spellcheck: false });
    this.report.setAttribute('aria-label', title);
    const dialog = this.window('TextViewer', title, [this.report], () => dialog.close());
    return dialog;
  }
}
