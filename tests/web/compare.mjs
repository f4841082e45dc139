// What the page shows against what the tool gives: the report text, and
// the canvas pixels, the texts' apart from the rest, since the browser's
// font rasteriser sets other pixels than the desktop's.
import fs from 'node:fs';

// A binary PPM (P6) as rows of RGB bytes.
export function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.subarray(0, 64).toString('latin1').match(/^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  if (!header) throw new Error(`${file}: not a binary PPM`);
  return { width: Number(header[1]), height: Number(header[2]), rgb: bytes.subarray(header[0].length) };
}

// The text of one `print` in a transcript: the lines after its echo up to
// the next echo.
export function printed(transcript, command) {
  const lines = transcript.split('\n');
  const start = lines.indexOf(`> ${command}`);
  if (start < 0) return null;
  const end = lines.findIndex((line, i) => i > start && line.startsWith('> '));
  return lines.slice(start + 1, end < 0 ? undefined : end).join('\n');
}

// Differing pixels are put into groups of those near each other. A text
// drawn by another rasteriser differs in a short band as tall as its line;
// a shape drawn wrongly differs along the shape.
const kNear = 6;
const kMostTextHeight = 40;

export function compareCanvas(expected, rgba, width, height) {
  if (expected.width !== width || expected.height !== height) {
    return { sameSize: false, differing: -1, groups: [] };
  }
  const cell = (x, y) => `${Math.floor(x / kNear)},${Math.floor(y / kNear)}`;
  const cells = new Map();
  let differing = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const e = (y * width + x) * 3;
      const g = (y * width + x) * 4;
      if (expected.rgb[e] === rgba[g] && expected.rgb[e + 1] === rgba[g + 1] && expected.rgb[e + 2] === rgba[g + 2]) continue;
      differing++;
      const key = cell(x, y);
      const box = cells.get(key) || { left: x, right: x, top: y, bottom: y };
      cells.set(key, { left: Math.min(box.left, x), right: Math.max(box.right, x), top: Math.min(box.top, y), bottom: Math.max(box.bottom, y) });
    }
  }
  // Cells that touch form a group.
  const groups = [];
  const seen = new Set();
  for (const key of cells.keys()) {
    if (seen.has(key)) continue;
    const group = { left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity };
    const todo = [key];
    seen.add(key);
    while (todo.length > 0) {
      const [cx, cy] = todo.pop().split(',').map(Number);
      const box = cells.get(`${cx},${cy}`);
      group.left = Math.min(group.left, box.left);
      group.right = Math.max(group.right, box.right);
      group.top = Math.min(group.top, box.top);
      group.bottom = Math.max(group.bottom, box.bottom);
      for (let dy = -1; dy <= 1; dy++) {
        for (let dx = -1; dx <= 1; dx++) {
          const next = `${cx + dx},${cy + dy}`;
          if (cells.has(next) && !seen.has(next)) {
            seen.add(next);
            todo.push(next);
          }
        }
      }
    }
    groups.push(group);
  }
  const notText = groups.filter((group) => group.bottom - group.top + 1 > kMostTextHeight);
  return { sameSize: true, differing, groups, notText };
}
