// Two fingers scale the view by the change of their distance about the
// point that was between them, and move it to where it is between them
// now; a single finger and a third one make no step.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Fingers } from '../../../web/page/fingers.js';

test('two fingers scale and move the view', () => {
  const fingers = new Fingers();
  fingers.down(1, 0, 0);
  assert.equal(fingers.move(1, 10, 0), null, 'one finger');
  fingers.down(2, 30, 0);
  assert.deepEqual(fingers.move(2, 50, 0), { x: 20, y: 0, factor: 2, dx: 10, dy: 0 });
  assert.deepEqual(fingers.move(1, 30, 0), { x: 30, y: 0, factor: 0.5, dx: 10, dy: 0 });
  assert.deepEqual(fingers.move(1, 30, 6), { x: 40, y: 0, factor: Math.hypot(20, 6) / 20, dx: 0, dy: 3 });
  assert.equal(fingers.move(1, 30, 6), null, 'no change');
  fingers.down(3, 0, 100);
  assert.equal(fingers.move(3, 0, 200), null, 'a third finger');
  assert.equal(fingers.move(7, 0, 0), null, 'a finger never down');
  fingers.up(2);
  fingers.up(3);
  assert.equal(fingers.count, 1);
  assert.equal(fingers.move(1, 0, 0), null);
});

test('fingers on one spot make no step', () => {
  const fingers = new Fingers();
  fingers.down(1, 5, 5);
  fingers.down(2, 5, 5);
  assert.equal(fingers.move(2, 9, 8), null);
});
