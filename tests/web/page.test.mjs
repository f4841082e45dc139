// The page in Debian's chromium against the tool: a set of the scenarios
// played through real input give the same report and the same canvas, at
// the end and at each render line;
// a figure opened, changed and saved on the page loads back in the tool
// with the same report.
//   node --test tests/web/page.test.mjs  (after scripts/build and scripts/build-wasm;
//   ZUZEVER_SCENARIOS="drag_point division" plays only those)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { kRepository, openPage, servedForTests } from './browser.mjs';
import { compareCanvas, printed, readPpm } from './compare.mjs';
import { ScenarioDriver, canvasOf } from './scenario-driver.mjs';

const kTool = process.env.ZUZEVER_TOOL || path.join(kRepository, 'build/zuzever-tool');
const kPage = path.join(kRepository, 'build-wasm/page');
const kScenarios = path.join(kRepository, 'tests/scenarios');
const kReportMenu = 'mnuEditFigDataView';

// Menus, picks and drags, keys, the number dialog, input boxes, questions,
// the new-figure confirmation, the About box, loading and saving; the
// wheel, a pinch, drags of the view, touches and direct manipulation.
const kPlayed = process.env.ZUZEVER_SCENARIOS ? process.env.ZUZEVER_SCENARIOS.split(' ') : ['drag_point', 'circumcentre', 'division', 'number_dialog_inputs', 'option_answers',
  'unsaved_changes', 'new_figure', 'about_box', 'locus_traces', 'view_moves', 'direct_manipulation'];

const served = servedForTests(kPage);

function scratchFolder(name) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `zuzever-web-${name}-`));
  fs.cpSync(path.join(kScenarios, 'figures'), path.join(folder, 'figures'), { recursive: true });
  return folder;
}

function playTool(folder, script, width, height) {
  const file = path.join(folder, 'script.scn');
  fs.writeFileSync(file, script);
  const run = spawnSync(kTool, ['play', file, '--size', `${width}x${height}`, '--language', 'ja'],
    { cwd: folder, encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

const reportWindowText = (page) => page.$eval('#TextViewer textarea', (text) => text.value);

// The view moved by the wheel, a touchpad's pinch and a drag of the
// middle button, on a figure of lines and circles, whose pixels show a
// wrong view where a few points and labels would pass for texts.
const kViewGestures = `file ${path.join(kRepository, 'examples/triangle-centres.dat')}
menu mnuLoad
wheel 1 1 1
render
wheel -2 0 -0.5
render
pinch 2 -1 1.5
render
pan 30 -12
render
`;

const kScripts = [
  ...kPlayed.map((name) => [name, fs.readFileSync(path.join(kScenarios, `${name}.scn`), 'utf8')]),
  ['view_gestures', kViewGestures],
];

for (const [name, script] of kScripts) {
  test(`scenario ${name} on the page`, async () => {
    const folder = scratchFolder(name);
    const page = await openPage(served.browser, served.server.url, { language: 'ja', filePickers: false });
    try {
      const driver = new ScenarioDriver(page, folder);
      await driver.start();
      await driver.play(script);
      const shown = await canvasOf(page);
      const played = driver.played.join('\n');
      await driver.play(`menu ${kReportMenu}`);
      const report = await reportWindowText(page);
      assert.deepEqual(page.errors, []);
      assert.deepEqual(driver.skipped, []);

      const transcript = playTool(folder, `${played}\nrender expected.ppm\nmenu ${kReportMenu}\nprint report-window\n`,
        shown.width, shown.height);
      const shownReport = printed(transcript, 'print report-window');
      if (shownReport === null) {
        // "終了": the tool read no further, and the page shows nothing more.
        assert.ok(await page.$eval('body', (body) => body.classList.contains('ended')));
        return;
      }
      // A browser gives the page a file's name, never its folder.
      assert.equal(report.trimEnd(), shownReport.replace(/^(FileName : ).*\//m, '$1').trimEnd());
      for (const { file, canvas: { rgba, width, height } } of [...driver.renders, { file: 'expected.ppm', canvas: shown }]) {
        const canvas = compareCanvas(readPpm(path.join(folder, file)), rgba, width, height);
        assert.ok(canvas.sameSize, `${file}: the canvas has the size the tool drew at`);
        assert.deepEqual(canvas.notText, [], `${file}: ${canvas.differing} pixels differ outside texts`);
      }
    } finally {
      await page.close();
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
}

// The name is typed without its ending, which the save gives it.
test('a figure opened, changed and saved on the page loads back in the tool with the same report', async () => {
  const folder = scratchFolder('saved');
  fs.copyFileSync(path.join(kRepository, 'examples/triangle-centres.dat'), path.join(folder, 'opened.dat'));
  const page = await openPage(served.browser, served.server.url, { language: 'ja', filePickers: false, downloads: folder });
  try {
    const driver = new ScenarioDriver(page, folder);
    await driver.start();
    await driver.play(`file opened.dat\nmenu mnuLoad\nmenu mnuPnewFreeP\npress 3 -2\nkey 27\nfile saved\nmenu mnuSave\nmenu ${kReportMenu}`);
    const report = await reportWindowText(page);
    const saved = path.join(folder, 'saved.dat');
    for (let waited = 0; !fs.existsSync(saved) && waited < 5000; waited += 50) await new Promise((r) => setTimeout(r, 50));
    assert.deepEqual(page.errors, []);
    assert.ok(fs.existsSync(saved), 'the figure was downloaded as saved.dat');
    const transcript = playTool(folder, `file saved.dat\nmenu mnuLoad\nmenu ${kReportMenu}\nprint report-window\n`, 640, 480);
    assert.equal(report.trimEnd(), printed(transcript, 'print report-window').trimEnd());
    assert.match(report, /作図手続き数/);
  } finally {
    await page.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// The canvas as the stage's whole pixels at the screen's ratio, one device
// pixel to one, before and after the browser window changes size.
for (const ratio of [1, 1.5, 2]) {
  test(`the canvas follows the window at device pixel ratio ${ratio}`, async () => {
    const page = await openPage(served.browser, served.server.url, { language: 'ja', width: 640, height: 480, ratio });
    try {
      const sizes = async () => page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const stage = document.getElementById('stage').getBoundingClientRect();
        const shown = canvas.getBoundingClientRect();
        return { stage: [Math.floor(stage.width), Math.floor(stage.height)], shown: [shown.width, shown.height],
          device: [canvas.width, canvas.height], core: [window.zuzever.core.number('zv_device_width'), window.zuzever.core.number('zv_device_height')] };
      });
      for (const viewport of [{ width: 640, height: 480 }, { width: 500, height: 700 }]) {
        await page.setViewport({ ...viewport, deviceScaleFactor: ratio });
        await page.waitForFunction((r) => {
          const stage = document.getElementById('stage').getBoundingClientRect();
          return document.getElementById('canvas').width === Math.ceil(Math.floor(stage.width) * r - 1e-9);
        }, { timeout: 5000 }, ratio);
        const { stage, shown, device, core } = await sizes();
        assert.deepEqual(device, core);
        assert.deepEqual(device, stage.map((side) => Math.ceil(side * ratio - 1e-9)));
        assert.deepEqual(shown, device.map((side) => side / ratio));
      }
    } finally {
      await page.close();
    }
  });
}

test('a figure file dropped on the page opens as the load command opens it', async () => {
  const folder = scratchFolder('dropped');
  const bytes = fs.readFileSync(path.join(kRepository, 'examples/intersections.dat'));
  fs.writeFileSync(path.join(folder, 'intersections.dat'), bytes);
  const page = await openPage(served.browser, served.server.url, { language: 'ja', filePickers: false });
  try {
    await page.evaluate(async (content) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(content)], 'intersections.dat'));
      const over = new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true });
      document.getElementById('canvas').dispatchEvent(over);
      if (!over.defaultPrevented) throw new Error('the page refused the file');
      document.getElementById('canvas').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, [...bytes]);
    const driver = new ScenarioDriver(page, folder);
    await driver.start();
    await page.waitForFunction(() => document.querySelector('.panel[data-panel="2"]').textContent === 'intersections.dat');
    await driver.play(`menu ${kReportMenu}`);
    const transcript = playTool(folder, `file intersections.dat\nmenu mnuLoad\nmenu ${kReportMenu}\nprint report-window\n`, 640, 480);
    assert.equal((await reportWindowText(page)).trimEnd(), printed(transcript, 'print report-window').trimEnd());
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// Two fingers: the first one's touch ends where the second comes down,
// and the pair zooms the view about the point between them.
test('two fingers pinch the view about the point between them', async () => {
  const page = await openPage(served.browser, served.server.url, { language: 'ja', filePickers: false });
  try {
    const driver = new ScenarioDriver(page, os.tmpdir());
    await driver.start();
    const worldOf = (x) => page.evaluate((px) => window.zuzever.core.read('zv_world_of', ['number', 'number'], [px, 200]).split(String.fromCharCode(31)).map(Number)[0], x);
    const box = await page.$eval('#canvas', (canvas) => { const b = canvas.getBoundingClientRect(); return { left: b.left, top: b.top }; });
    const fingers = (...xs) => xs.map((x, id) => ({ x: box.left + x + 0.5, y: box.top + 200.5, id }));
    const [middle, right] = [await worldOf(350), await worldOf(450)];
    await driver.play('menu mnuODirect');
    for (const [type, points] of [['touchStart', fingers(300)], ['touchStart', fingers(300, 400)], ['touchMove', fingers(250, 400)],
      ['touchMove', fingers(250, 450)], ['touchEnd', []]]) {
      await driver.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
      await driver.settle();
    }
    assert.ok(Math.abs(await worldOf(350) - middle) < 0.05, 'the point between the fingers stays');
    assert.ok(Math.abs((await worldOf(450) - middle) - (right - middle) / 2) < 0.05, 'the view is twice as large');
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
