// The core, compiled to WebAssembly, and the one queue its events go
// through: an event is handled to its end, dialogs included, before the
// next one starts, as on the desktop.
import createZuzever from './zuzever-web.js';

const kFieldSeparator = String.fromCharCode(31);
const kRecordSeparator = String.fromCharCode(30);

export function records(list) {
  return list === '' ? [] : list.split(kRecordSeparator).map((record) => record.split(kFieldSeparator));
}

export function fields(list) {
  return list.split(kFieldSeparator);
}

export class Core {
  static async load(page) {
    const module = await createZuzever({ page });
    module.FS.mkdir('/figures');
    module.FS.chdir('/figures');
    return new Core(module);
  }

  constructor(module) {
    this.module = module;
    this.queue = Promise.resolve();
    this.afterEach = [];
    this.waiting = 0;
    this.running = false;
  }

  get files() {
    return this.module.FS;
  }

  // Runs an entry point once those before it have returned, then tells
  // whoever follows the core's state; resolves with what it returned.
  // `args` may be a function that gives them when the call runs.
  send(name, types = [], args = [], returns = null) {
    this.waiting++;
    const run = async () => {
      this.waiting--;
      this.running = true;
      try {
        const given = typeof args === 'function' ? args() : args;
        return await this.module.ccall(name, returns, types, given, { async: true });
      } finally {
        this.running = false;
        for (const after of this.afterEach) after();
      }
    };
    this.queue = this.queue.then(run, run);
    return this.queue;
  }

  // Whether nothing waits or runs.
  get idle() {
    return this.waiting === 0 && !this.running;
  }

  read(name, types = [], args = []) {
    return this.module.ccall(name, 'string', types, args);
  }

  number(name) {
    return this.module.ccall(name, 'number', [], []);
  }

  text(context, source) {
    return this.read('zv_translate', ['string', 'string'], [context, source]) || source;
  }

  // The caption without the access key mark, as a page shows it.
  caption(context, source) {
    return this.text(context, source).replace(/\(&.\)$/, '').replace(/&(.)/g, '$1');
  }

  // The device pixels of the canvas, in the order of the browser's image
  // data; a view of the module's memory, good until the next call.
  pixels() {
    const width = this.number('zv_device_width');
    const height = this.number('zv_device_height');
    const address = this.number('zv_pixels');
    const bytes = new Uint8ClampedArray(this.module.HEAPU8.buffer, address, width * height * 4);
    return { width, height, bytes };
  }
}
