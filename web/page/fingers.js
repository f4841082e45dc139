// The fingers on the canvas: one acts as the mouse, two pinch. A move of
// one of the two scales the view by how much farther apart they are than
// before, about the point that was between them, and moves that point to
// where it is between them now: what was under the fingers stays there.
export class Fingers {
  constructor() {
    this.at = new Map();  // pointer id -> [x, y]
  }

  get count() {
    return this.at.size;
  }

  down(id, x, y) {
    this.at.set(id, [x, y]);
  }

  up(id) {
    this.at.delete(id);
  }

  // The step of the view this move makes, or null when it makes none (one
  // finger, a finger not one of the first two, or no change).
  move(id, x, y) {
    if (!this.at.has(id)) return null;
    const pair = [...this.at.keys()].slice(0, 2);
    const [before, from] = [this.spread(), this.middle()];
    this.at.set(id, [x, y]);
    if (pair.length < 2 || !pair.includes(id)) return null;
    const [now, to] = [this.spread(), this.middle()];
    if (before === 0 || now === 0) return null;
    const step = { x: from[0], y: from[1], factor: now / before, dx: to[0] - from[0], dy: to[1] - from[1] };
    return step.factor === 1 && step.dx === 0 && step.dy === 0 ? null : step;
  }

  pair() {
    return [...this.at.values()].slice(0, 2);
  }

  spread() {
    const [a, b] = this.pair();
    return b ? Math.hypot(a[0] - b[0], a[1] - b[1]) : 0;
  }

  middle() {
    const [a, b] = this.pair();
    return b ? [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2] : a;
  }
}
