// Plays a scenario file on the page through real input: clicks on menu
// items, presses and moves of the mouse on the canvas, keys, clicks on the
// buttons of the dialogs and windows. The replies a scenario queues for the
// modal dialogs answer them when they open, as the tool's do. A mouse
// presses a pixel, not a point: `played` is the scenario with the world
// position of each pixel pressed, for the tool to play the same input.
import path from 'node:path';

const kKeyNames = { 13: 'Enter', 27: 'Escape', 32: 'Space', 37: 'ArrowLeft', 38: 'ArrowUp', 39: 'ArrowRight', 40: 'ArrowDown' };
const kButtons = { left: 1, right: 2, middle: 4, none: 0 };
const kButtonWords = ['left', 'right', 'middle', 'none'];
// The wheel as the page reads it: pixels a notch, pixels of a touchpad's
// Ctrl-wheel pinch that scale by e.
const kWheelNotch = 100;
const kPinchPixels = 100;
const kCtrl = 2;
const kViewArguments = { wheel: 3, pinch: 3, pan: 2 };

// Commands that give the page no input.
const kNoInput = new Set(['print', 'render', 'answer', 'answer-cancel', 'choose', 'file', 'file-cancel']);

const ButtonWord = (words) => words.slice(2).find((word) => kButtonWords.includes(word)) ?? 'left';
const kPollMs = 5;

const withoutAccessKey = (caption) => caption.replace(/\(&.\)$/, '').replace(/&(.)/g, '$1');

// The canvas's device pixels as the page shows them.
export async function canvasOf(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return { width: canvas.width, height: canvas.height, rgba: Array.from(data.data) };
  });
}

export class ScenarioDriver {
  // Files named by the scenario are found from `folder`.
  constructor(page, folder) {
    this.page = page;
    this.folder = folder;
    this.inputs = [];
    this.choices = [];
    this.files = [];
    this.skipped = [];
    this.played = [];
    this.renders = [];  // the canvas at each render line, as the tool writes it
  }

  async start() {
    this.cdp = await this.page.createCDPSession();
    this.armChooser();
  }

  armChooser() {
    this.chooser = null;
    this.page.waitForFileChooser({ timeout: 0 }).then((chooser) => { this.chooser = chooser; }, () => {});
  }

  async play(script) {
    const lines = script.split('\n').map((raw) => raw.trim()).filter((line) => line !== '' && !line.startsWith('#'));
    for (const [index, line] of lines.entries()) {
      const [command, ...words] = line.split(/\s+/);
      const rest = line.slice(command.length).trim();
      this.line = line;
      this.following = lines.slice(index + 1);
      await this.run(command, words, rest);
      this.played.push(this.line);
      await this.settle();
    }
  }

  async run(command, words, rest) {
    switch (command) {
      case 'menu': return this.menu(words[0]);
      case 'press': return this.press(Number(words[0]), Number(words[1]), ButtonWord(words), words.includes('touch'));
      case 'move': return this.move(Number(words[0]), Number(words[1]), ButtonWord(words), words.includes('touch'));
      case 'release': return this.release(Number(words[0]), Number(words[1]), ButtonWord(words), words.includes('touch'));
      case 'wheel':
      case 'pinch':
      case 'pan':
        return this.view(command, words);
      case 'key': return this.key(Number(words[0]));
      case 'panel': return this.page.click(`.panel[data-panel="${words[0]}"]`);
      case 'answer': this.inputs.push(rest); return undefined;
      case 'answer-cancel': this.inputs.push(null); return undefined;
      case 'choose': this.choices.push(rest); return undefined;
      case 'file': this.files.push(rest); return undefined;
      case 'file-cancel': this.files.push(null); return undefined;
      case 'numdlg': return this.numberDialog(words[0], rest.slice(words[0].length).trim());
      case 'confirm': return this.clickIn('#NewConstchk', { yes: 'CommandYes', save: 'CommandSave', cancel: 'CommandCancel' }[words[0]]);
      case 'about': return this.clickIn('#LMfrmAbout', { ok: 'cmdOK', sysinfo: 'Command1' }[words[0]]);
      case 'print':
        return undefined;
      case 'render': return this.render();
      default:
        this.skipped.push(command);
        return undefined;
    }
  }

  // Opens the menus above the item, then clicks it; a disabled one is left
  // alone, as the tool leaves it.
  async menu(name) {
    const chain = await this.page.evaluate((wanted) => {
      const names = [];
      for (let item = document.querySelector(`[data-name="${wanted}"]`); item;) {
        names.unshift(item.dataset.name);
        item = item.parentElement.owner;
      }
      return names;
    }, name);
    for (const [depth, step] of chain.entries()) {
      const element = await this.page.$(`[data-name="${step}"]`);
      if (await element.evaluate((button) => button.disabled)) {
        // The menu bar's title closes what it opened.
        if (depth > 0) await this.page.click(`[data-name="${chain[0]}"]`);
        return;
      }
      await element.click();
    }
  }

  // Where on the page the pixel of a world position is, and the world
  // position the core takes for that pixel.
  async pointAt(x, y) {
    return this.page.evaluate((wx, wy) => {
      const { core } = window.zuzever;
      const separator = String.fromCharCode(31);
      const [px, py] = core.read('zv_pixel_of', ['number', 'number'], [wx, wy]).split(separator).map(Math.floor);
      const box = document.getElementById('canvas').getBoundingClientRect();
      const world = core.read('zv_world_of', ['number', 'number'], [px, py]).split(separator);
      return { x: box.left + px + 0.5, y: box.top + py + 0.5, world };
    }, x, y);
  }

  // The played line with the world position the core took for the pixel.
  async at(x, y) {
    const at = await this.pointAt(x, y);
    const [command, , , ...options] = this.line.split(/\s+/);
    this.line = [command, ...at.world, ...options].join(' ');
    return at;
  }

  // A press is let go at once, as a click, unless the scenario goes on to
  // move with the button held or to let it go itself; the tool then plays
  // that release too.
  async press(x, y, button, touch) {
    const at = await this.at(x, y);
    if (touch) {
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y, id: 0 }] });
    } else {
      await this.cdp.send('Input.dispatchMouseEvent', { type: 'mousePressed', x: at.x, y: at.y, button, buttons: kButtons[button], clickCount: 1 });
    }
    if (this.holdsOn()) return;
    await this.settle();
    const released = this.line.split(' ').slice(1).filter((word) => word !== 'shift');
    this.line = [this.line, ['release', ...released].join(' ')].join('\n');
    await this.letGo(at, button, touch);
  }

  // Whether the next input of the scenario drags or lets go.
  holdsOn() {
    const next = this.following.find((line) => !kNoInput.has(line.split(/\s+/)[0]));
    if (!next) return false;
    const [command, ...words] = next.split(/\s+/);
    return command === 'release' || (command === 'move' && ButtonWord(words) !== 'none');
  }

  letGo(at, button, touch) {
    if (touch) return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    return this.cdp.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x: at.x, y: at.y, button, buttons: 0, clickCount: 1 });
  }

  async move(x, y, button, touch) {
    const at = await this.at(x, y);
    if (touch) return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: at.x, y: at.y, id: 0 }] });
    return this.cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: at.x, y: at.y, button: button === 'none' ? 'none' : button, buttons: kButtons[button] });
  }

  async release(x, y, button, touch) {
    return this.letGo(await this.at(x, y), button, touch);
  }

  // The view's own input. A line the tool refuses gives the page no input,
  // and the tool plays it as a comment.
  view(command, words) {
    const numbers = words.map(Number);
    const [x, y, amount] = numbers;
    if (words.length !== kViewArguments[command] || !numbers.every(Number.isFinite) || (command === 'pinch' && !(amount > 0))) {
      this.line = `# ${this.line}`;
      return undefined;
    }
    if (command === 'pan') return this.pan(x, y);
    if (command === 'wheel') return this.wheel(x, y, { deltaY: -amount * kWheelNotch });
    return this.wheel(x, y, { deltaY: -Math.log(amount) * kPinchPixels, modifiers: kCtrl });
  }

  // The wheel as the browser reports it; the tool plays the notches or
  // the factor the page takes from it.
  async wheel(x, y, { deltaY, modifiers = 0 }) {
    const at = await this.at(x, y);
    const amount = modifiers ? Math.exp(-deltaY / kPinchPixels) : -deltaY / kWheelNotch;
    this.line = this.line.split(' ').slice(0, 3).concat(String(amount)).join(' ');
    // A wheel event has whole pixels.
    await this.cdp.send('Input.dispatchMouseEvent', { type: 'mouseWheel', x: Math.floor(at.x), y: Math.floor(at.y), deltaX: 0, deltaY, modifiers });
  }

  // A drag with the middle button from the middle of the canvas.
  async pan(dx, dy) {
    const [from, to] = await this.page.evaluate((x, y) => {
      const { core } = window.zuzever;
      const separator = String.fromCharCode(31);
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      const pixel = [Math.floor(box.width / 2), Math.floor(box.height / 2)];
      return [pixel, [pixel[0] + x, pixel[1] + y]].map(([px, py]) => ({
        x: box.left + px + 0.5, y: box.top + py + 0.5,
        world: core.read('zv_world_of', ['number', 'number'], [px, py]).split(separator),
      }));
    }, dx, dy);
    const lines = [];
    for (const [type, at, buttons, word] of [['mousePressed', from, 4, 'press'], ['mouseMoved', to, 4, 'move'], ['mouseReleased', to, 0, 'release']]) {
      await this.cdp.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'middle', buttons, clickCount: 1 });
      lines.push(`${word} ${at.world.join(' ')} middle`);
      await this.settle();
    }
    this.line = lines.join('\n');
  }

  async render() {
    const file = `page-render-${this.renders.length + 1}.ppm`;
    this.renders.push({ file, canvas: await canvasOf(this.page) });
    this.line = `render ${file}`;
  }

  key(code) {
    const name = kKeyNames[code] || String.fromCharCode(code);
    return this.page.keyboard.press(name);
  }

  async clickIn(windowSelector, name) {
    await this.page.click(`${windowSelector} [data-name="${name}"]`);
  }

  async numberDialog(action, text) {
    const window = '#LMSelNum';
    if (action === 'list') {
      await this.page.click(`${window} select option:nth-child(${Number(text)})`);
      await this.settle();
      return this.clickIn(window, 'Cmd_OK');
    }
    if (action === 'new') {
      await this.clickIn(window, 'NewNum');
      await this.settle();
      await this.page.click(`${window} [name="Text1"]`, { clickCount: 3 });
      await this.page.keyboard.type(text);
      await this.settle();
      return this.clickIn(window, 'NewNumOK');
    }
    if (action === 'cancel') {
      const listShown = await this.page.$eval(`${window} [data-name="Cmd_Cancel"]`, (button) => button.offsetParent !== null);
      return this.clickIn(window, listShown ? 'Cmd_Cancel' : 'NewNumCancel');
    }
    return this.clickIn(window, 'close');
  }

  // Waits until the page has handled everything, answering the dialogs
  // that open meanwhile.
  async settle() {
    for (;;) {
      if (this.chooser) {
        await this.answerChooser();
        continue;
      }
      const state = await this.page.evaluate(() => ({
        idle: window.zuzever.core.idle,
        box: document.querySelector('dialog.box[open]')?.className ?? null,
      }));
      if (state.box) {
        await this.answerBox(state.box);
      } else if (state.idle) {
        return;
      }
      await new Promise((resolve) => setTimeout(resolve, kPollMs));
    }
  }

  async answerChooser() {
    const chooser = this.chooser;
    this.armChooser();
    const reply = this.files.shift() ?? null;
    if (reply === null) await chooser.cancel();
    else await chooser.accept([path.resolve(this.folder, reply)]);
  }

  async answerBox(kind) {
    const box = 'dialog.box[open]';
    const buttons = await this.page.$$(`${box} .buttons button`);
    if (kind.includes('question')) {
      const wanted = withoutAccessKey(this.choices.shift() ?? '');
      const captions = await Promise.all(buttons.map((button) => button.evaluate((b) => b.textContent)));
      const index = captions.indexOf(wanted);
      return buttons[index >= 0 ? index : buttons.length - 1].click();
    }
    if (kind.includes('message')) return buttons[0].click();
    const queue = kind.includes('save-name') ? this.files : this.inputs;
    let reply = queue.shift() ?? null;
    if (reply !== null && kind.includes('save-name')) reply = path.basename(reply);
    if (kind.includes('colour')) {
      // A colour the dialog does not offer is cancelled, as the tool does.
      const swatch = reply !== null && /^\d+$/.test(reply) && await this.page.$(`${box} [data-colour="${reply}"]`);
      return (swatch || buttons[buttons.length - 1]).click();
    }
    if (reply === null) return buttons[buttons.length - 1].click();
    await this.page.click(`${box} input`, { clickCount: 3 });
    await this.page.keyboard.press('Backspace');
    await this.page.keyboard.type(reply);
    return buttons[0].click();
  }
}
