// The pixels of a text in the canvas font, cut at half coverage into runs
// of set pixels: the canvas draws texts aliased, so that drawing a text
// again in the background colour erases it exactly.
export const kCanvasFont = 'IPAGothic';
const kCoverage = 128;

const scratch = document.createElement('canvas').getContext('2d', { willReadFrequently: true });

// [x, y, length, ...] with the text's top-left corner at (0, 0) and its
// baseline the font's ascent below it.
export function textRuns(text, pixelSize) {
  scratch.font = `${pixelSize}px "${kCanvasFont}"`;
  const metrics = scratch.measureText(text);
  const ascent = Math.round(metrics.fontBoundingBoxAscent);
  const top = Math.max(ascent, Math.ceil(metrics.actualBoundingBoxAscent)) + 1;
  const bottom = Math.max(Math.round(metrics.fontBoundingBoxDescent),
    Math.ceil(metrics.actualBoundingBoxDescent)) + 1;
  const left = Math.max(0, Math.ceil(metrics.actualBoundingBoxLeft)) + 1;
  const width = left + Math.max(Math.ceil(metrics.width), Math.ceil(metrics.actualBoundingBoxRight)) + 1;
  const height = top + bottom;
  scratch.canvas.width = width;
  scratch.canvas.height = height;
  scratch.font = `${pixelSize}px "${kCanvasFont}"`;
  scratch.fillStyle = '#000';
  scratch.fillText(text, left, top);
  const alpha = scratch.getImageData(0, 0, width, height).data;
  const runs = [];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width;) {
      if (alpha[(y * width + x) * 4 + 3] < kCoverage) {
        x++;
        continue;
      }
      const start = x;
      while (x < width && alpha[(y * width + x) * 4 + 3] >= kCoverage) x++;
      runs.push(start - left, y - top + ascent, x - start);
    }
  }
  return runs;
}
