// Replays every scenario of tests/scenarios with the WebAssembly player
// under node, each in a scratch folder holding a copy of figures/, against
// its transcript (NAME.out, NAME.err, the exit status and NAME.saved/), as
// the native tests do; then plays the figure scenarios in English, which
// must build the same figures.
//   node tests/wasm/replay-scenarios.mjs PLAYER.js [NAME...]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const scenarios = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../scenarios');
// Pictures as PNG, SVG and PDF for the clipboard and the printer come from a
// drawing system, which the player under node does not have.
const needsDrawingSystem = new Set(['worksheet']);

const [player, ...chosen] = process.argv.slice(2);
if (!player) {
  console.error('usage: node tests/wasm/replay-scenarios.mjs PLAYER.js [NAME...]');
  process.exit(2);
}

const read = (file) => (fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '');
const names = chosen.length > 0 ? chosen
  : fs.readdirSync(scenarios).filter((f) => f.endsWith('.scn')).map((f) => f.slice(0, -4)).sort();

function play(name, language) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `zuzever-wasm-${name}-`));
  fs.cpSync(path.join(scenarios, 'figures'), path.join(folder, 'figures'), { recursive: true });
  const args = [path.resolve(player), path.join(scenarios, `${name}.scn`), '--language', language];
  return new Promise((resolve) => {
    const child = spawn(process.execPath, args, { cwd: folder });
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { err += d; });
    child.on('close', (status) => {
      const savedFolder = path.join(scenarios, `${name}.saved`);
      const unlikeSaved = fs.existsSync(savedFolder) ? fs.readdirSync(savedFolder).filter((file) =>
        !fs.existsSync(path.join(folder, file))
        || !fs.readFileSync(path.join(savedFolder, file)).equals(fs.readFileSync(path.join(folder, file))))
        : [];
      fs.rmSync(folder, { recursive: true, force: true });
      // The script's own name as the native tests give it.
      err = err.split(path.join(scenarios, `${name}.scn`)).join(`${name}.scn`);
      resolve({ status, out, err, unlikeSaved });
    });
  });
}

function firstDifference(want, got) {
  const a = want.split('\n');
  const b = got.split('\n');
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i += 1;
  return `line ${i + 1}:\n- ${a[i] ?? '(end)'}\n+ ${b[i] ?? '(end)'}`;
}

// What is figure data and so the same in every language.
function figureData(transcript) {
  const items = new Set(['print report', 'print report-window', 'print numlist']);
  let inData = false;
  return transcript.split('\n').filter((line) => {
    if (line.startsWith('> ')) inData = items.has(line.slice(2));
    return inData;
  }).join('\n');
}

function isFigureScenario(name) {
  const script = read(path.join(scenarios, `${name}.scn`));
  const showsFigure = script.includes('print report') || script.includes('print numlist')
    || fs.existsSync(path.join(scenarios, `${name}.saved`));
  return showsFigure && !script.includes('\nchoose ') && !name.endsWith('_en');
}

async function check(name) {
  const problems = [];
  const language = name.endsWith('_en') ? 'en' : 'ja';
  const run = await play(name, language);
  const wantOut = read(path.join(scenarios, `${name}.out`));
  const wantErr = read(path.join(scenarios, `${name}.err`));
  if (run.out !== wantOut) problems.push(`transcript differs at ${firstDifference(wantOut, run.out)}`);
  if (run.err !== wantErr) problems.push(`errors differ at ${firstDifference(wantErr, run.err)}`);
  if (run.status !== (wantErr ? 1 : 0)) problems.push(`exit status ${run.status}`);
  if (run.unlikeSaved.length > 0) problems.push(`saved files differ: ${run.unlikeSaved.join(' ')}`);
  if (isFigureScenario(name)) {
    const english = await play(name, 'en');
    if (figureData(english.out) !== figureData(wantOut)) {
      problems.push(`in English the figure differs at ${firstDifference(figureData(wantOut), figureData(english.out))}`);
    }
    if (english.err !== wantErr) problems.push('in English the errors differ');
    if (english.unlikeSaved.length > 0) problems.push(`in English saved files differ: ${english.unlikeSaved.join(' ')}`);
  }
  return problems;
}

const queue = names.filter((name) => !needsDrawingSystem.has(name));
let failed = 0;
async function worker() {
  while (queue.length > 0) {
    const name = queue.shift();
    const problems = await check(name);
    if (problems.length > 0) {
      failed += 1;
      console.log(`FAIL ${name}\n  ${problems.join('\n  ')}`);
    }
  }
}
const started = Date.now();
await Promise.all(Array.from({ length: os.availableParallelism?.() ?? os.cpus().length }, worker));
const skipped = names.filter((name) => needsDrawingSystem.has(name));
console.log(`${names.length - skipped.length - failed} of ${names.length - skipped.length} scenarios `
  + `replayed alike in ${((Date.now() - started) / 1000).toFixed(1)} s`
  + (skipped.length > 0 ? ` (not under node, needing a drawing system: ${skipped.join(' ')})` : ''));
process.exit(failed > 0 ? 1 : 0);
