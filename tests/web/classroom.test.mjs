// The page as a classroom uses it, in Debian's chromium: it works with the
// network cut, a closed tab's figure is offered back, pictures are those
// of the tool, the clipboard gets a PNG, and axe-core finds nothing serious
// with each dialog open.
//   node --test tests/web/classroom.test.mjs
// after scripts/build (the tool) and scripts/build-wasm (the page).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { kRepository, openPage, servedForTests } from './browser.mjs';

const kPage = join(kRepository, 'build-wasm/page');
const kTool = join(kRepository, 'build/zuzever-tool');
const kFigure = join(kRepository, 'examples/measurements.dat');
const kAxe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const kSize = { width: 640, height: 480 };

const served = servedForTests(kPage);

// The SVG export names its file in the page's own dialog. Each test has
// storage of its own; tabs of one test that share it, as a pupil's tabs
// do, are given the same `storage`.
const OpenPage = ({ filePickers = false, storage = null } = {}) =>
  openPage(served.browser, served.server.url, { language: 'ja', ...kSize, filePickers, storage });

// Runs `use` with storage that the tabs it opens share, gone after it.
async function WithSharedStorage(use) {
  const storage = await served.browser.createBrowserContext();
  try {
    await use(storage);
  } finally {
    await storage.close();
  }
}

const Send = (page, name, types = [], args = []) =>
  page.evaluate((n, t, a) => window.zuzever.core.send(n, t, a), name, types, args);
const Menu = (page, name) => Send(page, 'zv_menu', ['string'], [name]);

// A free point placed by the mouse: a completed change.
async function PlacePoint(page) {
  await Menu(page, 'mnuPnewFreeP');
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + box.width / 3, box.y + box.height / 3);
  await page.waitForFunction(() => window.zuzever.core.number('zv_modified') === 1);
}

async function KeptCopies(page) {
  return page.evaluate(() => new Promise((done) => {
    const open = indexedDB.open('zuzever', 1);
    open.onsuccess = () => {
      const keys = open.result.transaction('kept').objectStore('kept').getAllKeys();
      keys.onsuccess = () => done(keys.result.filter((k) => String(k).startsWith('recovery:')).length);
    };
  }));
}

// Until the page's change is copied to the browser's storage.
async function CopyKept(page) {
  while ((await KeptCopies(page)) === 0) await new Promise((done) => setTimeout(done, 50));
}

async function SeriousViolations(page) {
  await page.evaluate(kAxe);
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
}

async function PressDialogButton(page, caption) {
  const button = await page.waitForSelector(`dialog[open] ::-p-text(${caption})`);
  await button.click();
}

test('the page opens and works again with the network cut', async () => {
  const page = await OpenPage();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => window.zuzever?.ready, { timeout: 20000 });
  await PlacePoint(page);
  // The change is copied to the browser's storage with the network cut too.
  await CopyKept(page);
  await page.close({ runBeforeUnload: false });
});

test('a closed tab offers its figure back; 破棄する leaves nothing', async () => {
  await WithSharedStorage(async (storage) => {
    // A tab closed with a change leaves its copy, which the next one asks about.
    const closed = await OpenPage({ storage });
    await PlacePoint(closed);
    await CopyKept(closed);
    await closed.close({ runBeforeUnload: false });

    const page = await OpenPage({ storage });
    await page.waitForSelector('dialog[open]');
    assert.deepEqual(await SeriousViolations(page), [], 'the question');
    await PressDialogButton(page, '復元する');
    await page.waitForFunction(() => window.zuzever.core.number('zv_modified') === 1);
    assert.equal(await KeptCopies(page), 1);
    await page.close({ runBeforeUnload: false });

    const next = await OpenPage({ storage });
    await PressDialogButton(next, '破棄する');
    assert.equal(await next.evaluate(() => window.zuzever.core.number('zv_modified')), 0);
    assert.equal(await KeptCopies(next), 0);
    await next.close();
  });
});

test('SVG from the page is the tool\'s, byte for byte, whole or cropped; the clipboard holds a PNG', async () => {
  const page = await OpenPage();
  const folder = mkdtempSync(join(tmpdir(), 'zuzever-svg-'));
  try {
    const figure = [...readFileSync(kFigure)];
    await page.evaluate((bytes) => window.zuzever.core.files.writeFile('sheet.dat', new Uint8Array(bytes)), figure);
    await Send(page, 'zv_open', ['string'], ['sheet.dat']);
    const [width, height] = await page.evaluate(() => [window.zuzever.core.number('zv_device_width'), window.zuzever.core.number('zv_device_height')]);
    // The page's picture and the tool's render of the same figure, the
    // figure's area only when `crop`.
    const exportBoth = async (file, crop) => {
      // The menu's call returns once its dialog is answered.
      const exporting = Menu(page, 'mnuExport');
      const name = await page.waitForSelector('dialog[open] input[type="text"]');
      await name.click({ clickCount: 3 });
      await name.type(file);
      const box = await page.$('dialog[open] input[name="area-only"]');
      if ((await box.evaluate((b) => b.checked)) !== crop) await box.click();
      await page.keyboard.press('Enter');
      await exporting;
      await page.waitForFunction((f) => { try { window.zuzever.core.files.stat(f); return true; } catch { return false; } }, {}, file);
      const out = join(folder, file);
      execFileSync(kTool, ['render', kFigure, '-o', out, '--size', `${width}x${height}`, '--background', 'white', ...(crop ? ['--crop'] : [])]);
      return [Buffer.from(await page.evaluate((f) => [...window.zuzever.core.files.readFile(f)], file)), readFileSync(out)];
    };
    const [exported, rendered] = await exportBoth('sheet.svg', false);
    assert.ok(exported.equals(rendered), 'the page\'s SVG differs from the tool\'s');
    const [area, renderedArea] = await exportBoth('area.svg', true);
    assert.ok(area.equals(renderedArea), 'the page\'s SVG of the figure\'s area differs from the tool\'s');
    const svgWidth = (svg) => Number(/<svg[^>]* width="([\d.]+)/.exec(svg.toString())[1]);
    assert.ok(svgWidth(area) < svgWidth(exported), `${svgWidth(area)} < ${svgWidth(exported)}`);
    // A PNG of the figure's area has the tool's size.
    const pngSize = (png) => [png.readUInt32BE(16), png.readUInt32BE(20)];
    const [areaPng, renderedPng] = await exportBoth('area.png', true);
    assert.deepEqual(pngSize(areaPng), pngSize(renderedPng));
    assert.ok(pngSize(areaPng)[0] < width);
    // The canvas is named after the figure and described by its number list.
    assert.match(await page.$eval('#canvas', (c) => c.getAttribute('aria-label')), /sheet\.dat/);
    const rows = await page.$$eval('#number-list li', (items) => items.map((i) => i.textContent));
    assert.ok(rows.length > 0 && rows.every((row) => /=/.test(row)), rows.join(' | '));

    await page.browserContext().overridePermissions(served.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await Menu(page, 'mnuCopy');
    await page.waitForFunction(async () => {
      const items = await navigator.clipboard.read().catch(() => []);
      return items.some((item) => item.types.includes('image/png'));
    }, { timeout: 10000 });
  } finally {
    rmSync(folder, { recursive: true, force: true });
    await page.close({ runBeforeUnload: false });
  }
});

// The browser's pickers stand in for the user: they hand over files of the
// page's private file system, which the page reads and writes as any other.
test('a figure opened from a file, changed and saved in place has the new content in that file', async () => {
  await WithSharedStorage(async (storage) => {
    const page = await OpenPage({ filePickers: true, storage });
    const figure = [...readFileSync(kFigure)];
    await page.evaluate(async (bytes) => {
      const folder = await navigator.storage.getDirectory();
      const opened = await folder.getFileHandle('sheet.dat', { create: true });
      const writable = await opened.createWritable();
      await writable.write(new Uint8Array(bytes));
      await writable.close();
      window.showOpenFilePicker = async () => [opened];
      window.showSaveFilePicker = async () => folder.getFileHandle('copy.dat', { create: true });
    }, figure);
    const InPlace = (name) => page.evaluate(async (n) => {
      const file = await (await (await navigator.storage.getDirectory()).getFileHandle(n)).getFile();
      return [...new Uint8Array(await file.arrayBuffer())];
    }, name);
    const Saved = (name) => page.evaluate((n) => [...window.zuzever.core.files.readFile(n)], name);

    await Menu(page, 'mnuLoad');
    await PlacePoint(page);
    await Menu(page, 'mnuSaveOver');
    await page.waitForFunction(() => window.zuzever.core.number('zv_modified') === 0);
    const saved = await Saved('sheet.dat');
    assert.notDeepEqual(saved, figure);
    await page.waitForFunction(async (want) => {
      const file = await (await (await navigator.storage.getDirectory()).getFileHandle('sheet.dat')).getFile();
      return file.size === want;
    }, {}, saved.length);
    assert.deepEqual(await InPlace('sheet.dat'), saved);

    // 保存 asks where, through the browser's dialog.
    await Menu(page, 'mnuSave');
    await page.waitForFunction(async () => {
      const file = await (await (await navigator.storage.getDirectory()).getFileHandle('copy.dat')).getFile();
      return file.size > 0;
    });
    assert.deepEqual(await InPlace('copy.dat'), await Saved('copy.dat'));
    await page.close();

    // The next visit lists both files, the latest first, and opens them
    // again; one that is gone is dropped with a message.
    const next = await OpenPage({ filePickers: true, storage });
    const Recent = () => next.$$eval('[data-name="mnuLoad"] + .menu-item', ([item]) =>
      [...item.popup.children].map((entry) => entry.textContent));
    await next.waitForFunction(() => document.querySelector('[data-name="mnuLoad"] + .menu-item')?.popup.childElementCount === 2);
    assert.deepEqual(await Recent(), ['copy.dat', 'sheet.dat']);
    await next.evaluate(async () => (await navigator.storage.getDirectory()).removeEntry('copy.dat'));
    await next.click('[data-name="mnuFile"]');
    await next.click('[data-name="mnuLoad"] + .menu-item');
    await next.click('.menu-popup.open ::-p-text(sheet.dat)');
    await next.waitForFunction(() => document.title.endsWith('sheet.dat'));
    await next.click('[data-name="mnuFile"]');
    await next.click('[data-name="mnuLoad"] + .menu-item');
    await next.click('.menu-popup.open ::-p-text(copy.dat)');
    const message = await next.waitForSelector('dialog[open] ::-p-text(最近使ったファイルの一覧から外します)');
    assert.ok(message);
    assert.deepEqual(await Recent(), ['sheet.dat']);
    await next.close();
  });
});

test('axe-core finds no serious or critical fault, with each dialog open', async () => {
  const page = await OpenPage();
  assert.deepEqual(await SeriousViolations(page), [], 'the page');
  const dialogs = [
    { menu: 'mnuWidth', close: 'Escape' },
    { menu: 'mnuVersion', close: null },
    { menu: 'mnuEditFigDataView', close: null },
  ];
  for (const d of dialogs) {
    const shown = Menu(page, d.menu);
    await new Promise((done) => setTimeout(done, 300));
    assert.deepEqual(await SeriousViolations(page), [], d.menu);
    if (d.close) await page.keyboard.press(d.close);
    await shown;
  }
  await page.close({ runBeforeUnload: false });
});

// The report window's text has the keys when it shows, from its first
// line, and they scroll it, as in the desktop's window.
test('the report is read from the keyboard: its text takes the keys and they scroll it', async () => {
  const page = await OpenPage();
  await page.evaluate((bytes) => window.zuzever.core.files.writeFile('sheet.dat', new Uint8Array(bytes)), [...readFileSync(kFigure)]);
  await Send(page, 'zv_open', ['string'], ['sheet.dat']);
  const report = Menu(page, 'mnuEditFigDataView');
  const text = await page.waitForSelector('#TextViewer[open] textarea');
  assert.ok(await text.evaluate((t) => t === document.activeElement), 'the text has the keys');
  assert.equal(await text.evaluate((t) => t.scrollTop), 0);
  await page.keyboard.press('PageDown');
  await text.evaluate((t) => new Promise((done) => {
    const scrolled = () => (t.scrollTop > 0 ? done() : requestAnimationFrame(scrolled));
    scrolled();
  }));
  await page.keyboard.press('Escape');
  await report;
  assert.equal(await page.$('#TextViewer[open]'), null);
  await page.close({ runBeforeUnload: false });
});

// 直接操作, the number list's corner and the options are kept for the
// next visit; the zoom keys of
// the desktop work on the page and leave the browser's own zoom alone.
test('the options, 直接操作 and the number list\'s corner come back at the next visit; Ctrl++ and Ctrl+0 zoom', async () => {
  const page = await OpenPage();
  const options = () => page.evaluate(() => window.zuzever.core.read('zv_options'));
  const first = await options();
  await Menu(page, 'mnuODirect');
  await Menu(page, 'mnuOAxis');
  await Menu(page, 'mnuONumPosUR');
  const changed = await options();
  assert.notEqual(changed, first);
  const corner = () => page.evaluate(() => window.zuzever.core.read('zv_world_of', ['number', 'number'], [0, 0]));
  const standard = await corner();
  await page.focus('#canvas');
  for (const [keys, zoomed] of [[['Control', 'Equal'], true], [['Control', 'Digit0'], false], [['Control', 'Shift', 'Equal'], true], [['Control', 'Minus'], false]]) {
    for (const key of keys) await page.keyboard.down(key);
    for (const key of [...keys].reverse()) await page.keyboard.up(key);
    await page.waitForFunction(() => window.zuzever.core.idle);
    assert.equal((await corner()) !== standard, zoomed, keys.join('+'));
  }
  assert.equal(await page.evaluate(() => window.visualViewport.scale), 1);
  await page.reload();
  await page.waitForFunction(() => window.zuzever?.ready, { timeout: 20000 });
  assert.equal(await options(), changed);
  await page.close();
});

test('an on/off item is a checkbox to a screen reader whether on or off, and follows its switch', async () => {
  const page = await OpenPage();
  const Spoken = (name) => page.$eval(`[data-name=${name}]`, (e) => [e.getAttribute('role'), e.getAttribute('aria-checked')]);
  assert.deepEqual(await Spoken('mnuOAxis'), ['menuitemcheckbox', 'false']);
  assert.deepEqual(await Spoken('mnuOchrDisp'), ['menuitemcheckbox', 'true']);
  assert.deepEqual(await Spoken('mnuZoomIn'), ['menuitem', null]);
  await Menu(page, 'mnuOPointSize');
  await page.waitForSelector('[data-name=mnuOPointSize][aria-checked=true]', { timeout: 5000 });
  await page.close({ runBeforeUnload: false });
});
