// The web page's speed in Debian's chromium, headless, on this machine:
// a drag step of the fullest figure at device pixel ratios 1 and 2 (the
// mean over 1,000 moves, each handled by the core and put on the canvas),
// the time from navigation until the page takes input from a warm cache,
// and what a first visit transfers, compressed as a server would send it.
//   node bench/web/page-timing.mjs   (after scripts/build and scripts/build-wasm,
//   and npm ci in tests/web)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { kRepository, launchBrowser, openPage, servePage } from '../../tests/web/browser.mjs';
import { ScenarioDriver } from '../../tests/web/scenario-driver.mjs';

const kPage = path.join(kRepository, 'build-wasm/page');
const kWriteFullest = path.join(kRepository, 'build/bench/core/write_fullest');
const kViewport = { width: 1280, height: 860 };
const kMoves = 1000;

// The fullest figure of the native benchmarks, written by their own code.
function makeFullestFigure(folder) {
  const file = path.join(folder, 'fullest.dat');
  const run = spawnSync(kWriteFullest, [file], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`the fullest figure was not written: ${run.stderr}`);
  return file;
}

async function dragStep(browser, url, figure, ratio) {
  const page = await openPage(browser, url, { ...kViewport, language: 'ja', ratio, filePickers: false });
  const driver = new ScenarioDriver(page, path.dirname(figure));
  await driver.start();
  await driver.play(`file ${figure}\nmenu mnuLoad\nmenu mnuLocusOn\npress -15 -15\nkey 13\nmove -15 -15\n`);
  const stepMs = await page.evaluate(async (moves) => {
    const { core } = window.zuzever;
    const [cx, cy] = core.read('zv_pixel_of', ['number', 'number'], [-15, -15]).split(String.fromCharCode(31)).map(Number);
    const start = performance.now();
    for (let i = 0; i < moves; i++) {
      const t = 0.05 * i;
      await core.send('zv_move', ['number', 'number', 'number', 'number'], [Math.floor(cx + 20 * Math.sin(t)), Math.floor(cy + 20 * Math.cos(t)), 1, 0]);
    }
    return (performance.now() - start) / moves;
  }, kMoves);
  if (ratio === 1) await page.screenshot({ path: path.join(os.tmpdir(), 'zuzever-page-drag.png') });
  await page.close();
  return stepMs;
}

async function readyTimes(browser, url) {
  const page = await openPage(browser, url, { ...kViewport, language: 'ja' });
  const times = [];
  for (let i = 0; i < 5; i++) {
    await page.reload();
    await page.waitForFunction(() => window.zuzever?.ready);
    times.push(await page.evaluate(() => window.zuzever.readyAt));
  }
  await page.close();
  return times;
}

async function firstVisitBytes(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const files = new Set();
  page.on('response', (response) => files.add(new URL(response.url()).pathname));
  await page.goto(`${url}?lang=ja`);
  await page.waitForFunction(() => window.zuzever?.ready);
  await context.close();
  let raw = 0;
  let compressed = 0;
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(kPage, file === '/' ? 'index.html' : file));
    raw += bytes.length;
    // WOFF2 is compressed already; a server sends it as it is.
    compressed += file.endsWith('.woff2') ? bytes.length
      : zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return { files: files.size, raw, compressed };
}

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zuzever-page-bench-'));
const server = await servePage(kPage);
const browser = await launchBrowser();
try {
  const figure = makeFullestFigure(folder);
  for (const ratio of [1, 2]) {
    console.log(`drag step, ratio ${ratio}: ${(await dragStep(browser, server.url, figure, ratio)).toFixed(2)} ms`);
  }
  const ready = await readyTimes(browser, server.url);
  console.log(`ready for input from a warm cache: ${ready.map((t) => t.toFixed(0)).join(', ')} ms`);
  const visit = await firstVisitBytes(browser, server.url);
  console.log(`first visit: ${visit.files} files, ${(visit.raw / 1e6).toFixed(2)} MB, ${(visit.compressed / 1e6).toFixed(2)} MB compressed (brotli)`);
} finally {
  await browser.close();
  server.stop();
  fs.rmSync(folder, { recursive: true, force: true });
}
