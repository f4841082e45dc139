// The keyboard in the menu bar over a small tree: moving along the bar and
// through menus and submenus, passing over disabled items, choosing.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { MenuKey } from '../../../web/a11y/menu_navigation.js';

const kBar = {
  items: [
    { items: [{}, { enabled: false }, { items: [{}, {}] }] },  // 0: file, with a submenu at 2
    { enabled: false, items: [{}] },                          // 1: disabled menu
    { items: [{ enabled: false }, {}, {}] },                  // 2
  ],
};

test('keys move through the bar and its menus', () => {
  const cases = [
    { from: [], key: 'F10', to: [0] },
    { from: [], key: 'Alt', to: [0] },
    { from: [2, 1], key: 'F10', to: [] },
    { from: [], key: 'ArrowDown', to: [] },
    { from: [0], key: 'ArrowRight', to: [2] },
    { from: [2], key: 'ArrowRight', to: [0] },
    { from: [0], key: 'ArrowLeft', to: [2] },
    { from: [0], key: 'End', to: [2] },
    { from: [0], key: 'ArrowDown', to: [0, 0] },
    { from: [2], key: 'Enter', to: [2, 1] },
    { from: [2], key: 'ArrowUp', to: [2, 2] },
    { from: [0], key: 'Escape', to: [] },
    { from: [0, 0], key: 'ArrowDown', to: [0, 2] },
    { from: [0, 2], key: 'ArrowDown', to: [0, 0] },
    { from: [0, 0], key: 'ArrowUp', to: [0, 2] },
    { from: [2, 2], key: 'Home', to: [2, 1] },
    { from: [0, 2], key: 'ArrowRight', to: [0, 2, 0] },
    { from: [0, 2], key: 'Enter', to: [0, 2, 0] },
    { from: [0, 2, 1], key: 'ArrowLeft', to: [0, 2] },
    { from: [0, 2, 1], key: 'Escape', to: [0, 2] },
    { from: [0, 0], key: 'ArrowRight', to: [2, 1] },
    { from: [0, 2, 0], key: 'ArrowRight', to: [2, 1] },
    { from: [2, 1], key: 'ArrowLeft', to: [0, 0] },
    { from: [2, 1], key: 'Escape', to: [2] },
    { from: [2, 1], key: 'x', to: [2, 1] },
  ];
  for (const c of cases) {
    const { path, choose } = MenuKey(kBar, c.from, c.key);
    assert.deepEqual(path, c.to, `${JSON.stringify(c.from)} ${c.key}`);
    assert.equal(choose, null);
  }
});

test('Enter and Space choose an item and leave the bar', () => {
  for (const key of ['Enter', ' ']) {
    assert.deepEqual(MenuKey(kBar, [0, 2, 1], key), { path: [], choose: [0, 2, 1] });
    assert.deepEqual(MenuKey(kBar, [2, 1], key), { path: [], choose: [2, 1] });
  }
});

test('a bar whose menus are all disabled stays where it is', () => {
  const bar = { items: [{ enabled: false, items: [{}] }] };
  assert.deepEqual(MenuKey(bar, [], 'F10').path, []);
});
