// Starts the page: the canvas font, then the core, then the page's parts
// around it, then the program.
import { Core, fields } from './core.js';
import { CanvasView } from './canvas.js';
import { Classroom } from './classroom.js';
import { ReadSettings } from './storage/kept_settings.js';
import { Dialogs } from './dialogs.js';
import { Files } from './files.js';
import { interfaceLanguage } from './language.js';
import { MenuBarKeyboard } from './a11y/menubar_keyboard.js';
import { MenuBar } from './menus.js';
import { Panels } from './panels.js';
import { kCanvasFont, textRuns } from './text-runs.js';
import { Windows } from './windows.js';

const kAudioBeep = { frequency: 880, seconds: 0.08 };

function beep() {
  const audio = new AudioContext();
  const tone = audio.createOscillator();
  tone.frequency.value = kAudioBeep.frequency;
  tone.connect(audio.destination);
  tone.start();
  tone.stop(audio.currentTime + kAudioBeep.seconds);
  tone.addEventListener('ended', () => audio.close());
}

async function start() {
  // The language the page was last used in, unless the address asks.
  const language = interfaceLanguage(window.location, [ReadSettings(localStorage).language, ...navigator.languages].filter(Boolean));
  document.documentElement.lang = language;
  await document.fonts.load(`16px "${kCanvasFont}"`);
  const parts = {};
  // What the core asks of the page; the parts are made once the core is.
  const page = {
    beep,
    message: (text) => parts.dialogs.message(text),
    question: (text, buttons) => parts.dialogs.question(text, buttons),
    input: (prompt, title, text) => parts.dialogs.input(prompt, title, text),
    colour: (current, forLocus) => parts.dialogs.colour(current, forLocus),
    pickFile: () => parts.files.pick(),
    saveName: (suggested) => parts.files.saveName(suggested, (name) => parts.dialogs.saveName(name)),
    pictureName: (suggested, areaOnly) => parts.dialogs.pictureName(suggested, areaOnly),
    setPanel: (panel, text) => parts.panels.set(panel, text),
    setPanelRaised: (panel, raised) => parts.panels.setRaised(panel, raised),
    setCaption: (caption) => {
      document.title = caption;
      document.getElementById('canvas').setAttribute('aria-label', caption);
    },
    showWindow: (name) => parts.windows.show(name),
    hideWindow: (name) => parts.windows.hide(name),
    setReportText: (text) => parts.windows.setReportText(text),
    download: (path) => parts.files.download(path),
    printImage: (path) => parts.files.printImage(path),
    copyImage: (path) => parts.files.copyImage(path),
    textRuns,
  };
  const core = await Core.load(page);
  core.send('zv_language', ['number'], [language === 'en' ? 1 : 0]);
  parts.dialogs = new Dialogs(core, fields(core.read('zv_program_info'))[0]);
  parts.files = new Files(core);
  parts.panels = new Panels(core, document.getElementById('panels'));
  parts.windows = new Windows(core, document.getElementById('windows'));
  const canvas = new CanvasView(core, document.getElementById('canvas'), document.getElementById('stage'));
  await core.send('zv_start', ['number', 'number', 'number'], canvas.size());
  parts.menus = new MenuBar(core, document.getElementById('menubar'));
  new MenuBarKeyboard(parts.menus, canvas.element);
  canvas.watchSize();
  parts.files.acceptDrops(document.body);
  parts.files.guardUnsaved();
  core.afterEach.push(() => {
    if (core.number('zv_exit_requested')) document.body.classList.add('ended');
  });
  const classroom = new Classroom(core, language, parts);
  await classroom.Start();
  canvas.element.focus();
  // For whatever drives the page from outside: tests and benchmarks.
  window.zuzever = { core, ready: true, readyAt: performance.now() };
  classroom.OfferLeftCopies();
}

start();
