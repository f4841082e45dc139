// The canvas: the core's device pixels put on a <canvas> one to one, its
// size following the page's, and the pointer, the wheel and the keys
// passed to the core as the desktop's canvas passes them.
import { Fingers } from './fingers.js';
import { kOtherKey, keyCode } from './keys.js';

// Pointer buttons as the core numbers them, by the browser's button index;
// the browser's `buttons` bits are the core's already.
const kButtonBits = [1, 4, 2];
const kLeftButton = 1;
// A wheel notch as browsers report it, by the event's deltaMode (pixels,
// lines, pages); a touchpad's smaller steps zoom in proportion.
const kDeltaPerNotch = [100, 3, 1];
// A touchpad's pinch comes as wheel events with Ctrl: this many pixels of
// them scale the view by e.
const kPinchPixels = 100;

const kPointerTypes = ['number', 'number', 'number', 'number'];
const kZoomTypes = ['number', 'number', 'number'];

export class CanvasView {
  constructor(core, element, stage) {
    this.core = core;
    this.element = element;
    this.context = element.getContext('2d', { alpha: false });
    this.stage = stage;
    this.fingers = new Fingers();
    this.pinching = false;
    [this.width, this.height, this.ratio] = this.size();
    core.afterEach.push(() => this.present());
    element.addEventListener('pointerdown', (event) => this.press(event));
    element.addEventListener('pointermove', (event) => this.move(event));
    element.addEventListener('pointerup', (event) => this.release(event));
    element.addEventListener('pointercancel', (event) => this.release(event));
    element.addEventListener('wheel', (event) => this.wheel(event), { passive: false });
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

  // What the core takes of a pointer event: its pixel, the buttons, and
  // whether a finger made it (a finger reaches farther).
  pointer(event, buttons) {
    return [...this.pixelOf(event), buttons, event.pointerType === 'touch' ? 1 : 0];
  }

  press(event) {
    this.element.focus();
    this.element.setPointerCapture(event.pointerId);
    if (event.pointerType === 'touch') {
      this.fingers.down(event.pointerId, event.offsetX, event.offsetY);
      if (this.fingers.count === 2) {
        // A second finger turns the touch into a pinch until every finger
        // has left: the first one's touch ends where it was.
        this.pinching = true;
        this.core.send('zv_release', kPointerTypes, this.lastTouch);
      }
      if (this.pinching) return;
    }
    const pressed = this.pointer(event, this.buttonOf(event));
    if (event.pointerType === 'touch') this.lastTouch = pressed;
    this.core.send('zv_press', kPointerTypes, pressed);
  }

  // Moves that come while the core is busy are joined into the last of
  // them: only where the pointer is now matters.
  move(event) {
    if (event.pointerType === 'touch') {
      const step = this.fingers.move(event.pointerId, event.offsetX, event.offsetY);
      if (this.pinching) return this.pinch(step);
    } else if (event.button >= 0) {
      // Another button pressed or let go while one is held.
      const bit = kButtonBits[event.button] ?? 0;
      return this.core.send(event.buttons & bit ? 'zv_press' : 'zv_release', kPointerTypes, this.pointer(event, bit));
    }
    this.latestMove = this.pointer(event, event.pointerType === 'touch' ? kLeftButton : event.buttons);
    if (event.pointerType === 'touch') this.lastTouch = this.latestMove;
    if (this.moveWaiting) return undefined;
    this.moveWaiting = true;
    return this.core.send('zv_move', kPointerTypes, () => {
      this.moveWaiting = false;
      return this.latestMove;
    });
  }

  release(event) {
    if (event.pointerType === 'touch') {
      this.fingers.up(event.pointerId);
      if (this.pinching) {
        this.pinching = this.fingers.count > 0;
        return;
      }
    }
    this.core.send('zv_release', kPointerTypes, this.pointer(event, this.buttonOf(event)));
  }

  buttonOf(event) {
    return event.pointerType === 'mouse' ? kButtonBits[event.button] ?? 0 : kLeftButton;
  }

  pinch(step) {
    if (!step) return;
    if (step.factor !== 1) this.core.send('zv_pinch', kZoomTypes, [Math.floor(step.x), Math.floor(step.y), step.factor]);
    if (step.dx !== 0 || step.dy !== 0) this.core.send('zv_pan', ['number', 'number'], [step.dx, step.dy]);
  }

  wheel(event) {
    event.preventDefault();
    // A wheel event's offset is not the pointer's: Chromium gives it whole
    // pixels, one off.
    const box = this.element.getBoundingClientRect();
    const [x, y] = [Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top)];
    if (event.ctrlKey) {
      this.core.send('zv_pinch', kZoomTypes, [x, y, Math.exp(-event.deltaY / kPinchPixels)]);
      return;
    }
    const notches = -event.deltaY / (kDeltaPerNotch[event.deltaMode] ?? 1);
    if (notches !== 0) this.core.send('zv_wheel', kZoomTypes, [x, y, notches]);
  }

  key(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const code = keyCode(event);
    if (code !== kOtherKey) event.preventDefault();
    this.core.send('zv_key', ['number'], [code]);
  }
}
