// The canvas: the core's device pixels put on a <canvas> one to one, its
// size following the page's, and the pointer and the keys passed to the
// core as the desktop's canvas passes them.
import { kOtherKey, keyCode } from './keys.js';

// Pointer buttons as the core numbers them, by the browser's button index.
const kButtonBits = [1, 4, 2];

export class CanvasView {
  constructor(core, element, stage) {
    this.core = core;
    this.element = element;
    this.context = element.getContext('2d', { alpha: false });
    this.stage = stage;
    [this.width, this.height, this.ratio] = this.size();
    core.afterEach.push(() => this.present());
    element.addEventListener('pointerdown', (event) => this.press(event));
    element.addEventListener('pointermove', (event) => this.move(event));
    element.addEventListener('pointerup', (event) => this.release(event));
    element.addEventListener('contextmenu', (event) => event.preventDefault());
    element.addEventListener('keydown', (event) => this.key(event));
  }

  // The pixels and the ratio the core is to draw at.
  size() {
    const box = this.stage.getBoundingClientRect();
    return [Math.max(1, Math.floor(box.width)), Math.max(1, Math.floor(box.height)), window.devicePixelRatio || 1];
  }

  followSize() {
    const [width, height, ratio] = this.size();
    if (width === this.width && height === this.height && ratio === this.ratio) return;
    this.width = width;
    this.height = height;
    this.ratio = ratio;
    this.core.send('zv_resize', ['number', 'number', 'number'], [width, height, ratio]);
  }

  watchSize() {
    new ResizeObserver(() => this.followSize()).observe(this.stage);
    // A move to a screen of another ratio draws anew.
    const watchRatio = () => {
      matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
        this.followSize();
        watchRatio();
      }, { once: true });
    };
    watchRatio();
  }

  present() {
    const { width, height, bytes } = this.core.pixels();
    if (width === 0 || height === 0) return;
    if (this.element.width !== width || this.element.height !== height || this.shownRatio !== this.ratio) {
      this.element.width = width;
      this.element.height = height;
      // One device pixel of the canvas to one of the screen.
      this.element.style.width = `${width / this.ratio}px`;
      this.element.style.height = `${height / this.ratio}px`;
      this.shownRatio = this.ratio;
    }
    this.context.putImageData(new ImageData(bytes, width, height), 0, 0);
  }

  pixelOf(event) {
    return [Math.floor(event.offsetX), Math.floor(event.offsetY)];
  }

  press(event) {
    this.element.focus();
    this.element.setPointerCapture(event.pointerId);
    const bits = event.pointerType === 'mouse' ? kButtonBits[event.button] ?? 0 : 1;
    this.core.send('zv_press', ['number', 'number', 'number'], [...this.pixelOf(event), bits]);
  }

  // Moves that come while the core is busy are joined into the last of
  // them: only where the pointer is now matters.
  move(event) {
    this.latestMove = [...this.pixelOf(event), event.buttons];
    if (this.moveWaiting) return;
    this.moveWaiting = true;
    this.core.send('zv_move', ['number', 'number', 'number'], () => {
      this.moveWaiting = false;
      return this.latestMove;
    });
  }

  // A finger or a pen that leaves the screen holds no button any more; a
  // mouse says so with its next move.
  release(event) {
    if (event.pointerType === 'mouse') return;
    this.core.send('zv_move', ['number', 'number', 'number'], [...this.pixelOf(event), 0]);
  }

  key(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const code = keyCode(event);
    if (code !== kOtherKey) event.preventDefault();
    this.core.send('zv_key', ['number'], [code]);
  }
}
