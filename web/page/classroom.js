// What makes the page safe and useful in a classroom: it works offline and
// installs, describes the canvas to a screen reader by its number list,
// remembers the options and the recent files, and keeps a recovery copy of a figure
// with unsaved changes after every completed change, offered back at the
// next visit when the tab went without saving.
import { fields, records } from './core.js';
import { RecentMenu } from './recent_menu.js';
import { KeepOffline } from './offline/keep_offline.js';
import { MemoryKeyValueStore, OpenKeyValueStore } from './storage/key_value_store.js';
import { KeepSettings, ReadSettings } from './storage/kept_settings.js';
import { RecoveryCopies } from './storage/recovery_copies.js';

const kDatabase = 'zuzever';
const kStore = 'kept';
// Where a left copy is put for the core to load it.
const kCopyPath = '/tmp/recovered.dat';
const kRestored = 0;
const kDiscarded = 1;

async function KeptStore() {
  try {
    return await OpenKeyValueStore(indexedDB, kDatabase, kStore);
  } catch {
    return MemoryKeyValueStore();
  }
}

function Options(core) {
  const [labels, axes, largePoints, penWidth, fontSize, digits, direct, corner, areaOnly] = fields(core.read('zv_options'));
  return {
    labels: labels === '1', axes: axes === '1', largePoints: largePoints === '1',
    penWidth: Number(penWidth), fontSize: Number(fontSize), digits: Number(digits), direct: direct === '1',
    numberListCorner: Number(corner), figureAreaOnly: areaOnly === '1',
  };
}

function TakeOptions(core, kept) {
  const o = { ...Options(core), ...kept };
  return core.send('zv_take_options', Array(9).fill('number'),
    [o.labels ? 1 : 0, o.axes ? 1 : 0, o.largePoints ? 1 : 0, o.penWidth, o.fontSize, o.digits, o.direct ? 1 : 0,
      o.numberListCorner, o.figureAreaOnly ? 1 : 0]);
}

// The bytes of the text the core handed last: a figure file is Shift_JIS.
function HandedBytes(core, address) {
  return core.module.HEAPU8.slice(address, address + core.number('zv_handed_size'));
}

function SameBytes(a, b) {
  return a !== null && b !== null && a.length === b.length && a.every((byte, i) => byte === b[i]);
}

export class Classroom {
  constructor(core, language, parts) {
    this.core = core;
    this.language = language;
    this.parts = parts;
    this.kept = null;
    // One copy is written at a time, in the order of the changes.
    this.keeping = Promise.resolve();
  }

  async Start() {
    KeepOffline(navigator);
    const settings = ReadSettings(localStorage);
    await TakeOptions(this.core, settings);
    const store = await KeptStore();
    this.recovery = new RecoveryCopies(store, navigator.locks);
    if (this.parts.files.inPlace.available) {
      await new RecentMenu(this.core, this.parts.menus, this.parts.files, this.parts.dialogs, store).Show();
    }
    await this.recovery.Start();
    this.core.afterEach.push(() => this.AfterEach());
  }

  // Newest first, until one is restored, as the desktop offers them.
  async OfferLeftCopies() {
    for (const copy of await this.recovery.LeftCopies()) {
      this.core.files.writeFile(kCopyPath, copy.figure);
      const answer = await this.core.send('zv_offer_copy', ['string', 'string'], [kCopyPath, copy.name], 'number');
      if (answer === kDiscarded) await this.recovery.Discard(copy);
      if (answer !== kRestored) continue;
      // This tab's copy holds the figure before the old one goes.
      await this.keeping;
      await this.recovery.Discard(copy);
      return;
    }
  }

  AfterEach() {
    this.DescribeCanvas();
    KeepSettings(localStorage, { ...Options(this.core), language: this.language });
    this.keeping = this.keeping.then(() => this.KeepCopy()).catch(() => {});
  }

  // The canvas is described by the rows of its number list.
  DescribeCanvas() {
    const rows = records(this.core.read('zv_number_list')).map(([row]) => row.trim());
    if (rows.join('\n') === this.describedRows) return;
    this.describedRows = rows.join('\n');
    document.getElementById('number-list').replaceChildren(...rows.map((row) => {
      const item = document.createElement('li');
      item.textContent = row;
      return item;
    }));
  }

  async KeepCopy() {
    if (this.core.number('zv_modified') === 0) {
      if (this.kept !== null) await this.recovery.Drop();
      this.kept = null;
      return;
    }
    const address = this.core.number('zv_recovery_figure');
    if (address === 0) return;
    const figure = HandedBytes(this.core, address);
    if (SameBytes(figure, this.kept)) return;
    this.kept = figure;
    await this.recovery.Keep(this.core.read('zv_current_file'), figure);
  }
}
