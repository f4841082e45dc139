// The page's storage over stand-ins for the browser's: a map for
// IndexedDB, a plain object for localStorage, a table of held names for
// the Web Locks API.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { MemoryKeyValueStore } from '../../../web/storage/key_value_store.js';
import { KeepSettings, ReadSettings } from '../../../web/storage/kept_settings.js';
import { RecentFiles, kRecentFileCount } from '../../../web/storage/recent_files.js';
import { RecoveryCopies } from '../../../web/storage/recovery_copies.js';

function FakeStorage(initial = {}) {
  const items = new Map(Object.entries(initial));
  return {
    full: false,
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem(key, value) {
      if (this.full) throw new Error('QuotaExceededError');
      items.set(key, String(value));
    },
  };
}

// Locks held until their tab is closed.
function FakeLocks() {
  const held = new Map();
  return {
    async request(name, callback) {
      held.set(name, callback({ name }));
    },
    async query() {
      return { held: [...held.keys()].map((name) => ({ name })) };
    },
    Close(name) {
      held.delete(name);
    },
  };
}

function FakeHandle(name, file = { text: async () => `${name} contents` }) {
  const handle = {
    name,
    isSameEntry: async (other) => other.name === name,
    queryPermission: async () => handle.permission,
    requestPermission: async () => handle.answer,
    getFile: async () => {
      if (handle.gone) throw new Error('NotFoundError');
      return file;
    },
    permission: 'granted',
    answer: 'granted',
    gone: false,
  };
  return handle;
}

test('settings keep what fits and leave out what does not', () => {
  const cases = [
    { stored: null, read: {} },
    { stored: 'not json', read: {} },
    { stored: '[1,2]', read: {} },
    {
      stored: JSON.stringify({ labels: false, penWidth: 3, fontSize: 12.5, digits: 2, language: 'en' }),
      read: { labels: false, penWidth: 3, fontSize: 12.5, digits: 2, language: 'en' },
    },
    {
      stored: JSON.stringify({ penWidth: 11, digits: 2.5, fontSize: '9', language: 'fr', axes: 1, other: 1 }),
      read: {},
    },
    { stored: JSON.stringify({ direct: true, numberListCorner: 2, largePoints: true }),
      read: { direct: true, numberListCorner: 2, largePoints: true } },
  ];
  for (const c of cases) {
    const storage = FakeStorage(c.stored === null ? {} : { 'zuzever.settings': c.stored });
    assert.deepEqual(ReadSettings(storage), c.read, String(c.stored));
  }
});

test('settings kept beside the earlier ones; a full storage keeps the old', () => {
  const storage = FakeStorage();
  assert.equal(KeepSettings(storage, { axes: true, digits: 3 }), true);
  assert.equal(KeepSettings(storage, { digits: 4, penWidth: 0 }), true);
  assert.deepEqual(ReadSettings(storage), { axes: true, digits: 4 });
  storage.full = true;
  assert.equal(KeepSettings(storage, { digits: 5 }), false);
  assert.deepEqual(ReadSettings(storage), { axes: true, digits: 4 });
});

test('recent files: the latest first, once each, no more than the count', async () => {
  const recent = new RecentFiles(MemoryKeyValueStore());
  for (let i = 1; i <= kRecentFileCount + 2; ++i) await recent.Remember(FakeHandle(`f${i}.dat`));
  await recent.Remember(FakeHandle('f5.dat'));
  const names = (await recent.List()).map((e) => e.name);
  assert.equal(names.length, kRecentFileCount);
  assert.deepEqual(names.slice(0, 3), ['f5.dat', 'f10.dat', 'f9.dat']);
  assert.equal(names.filter((n) => n === 'f5.dat').length, 1);
  assert.ok(!names.includes('f1.dat') && !names.includes('f2.dat'));
});

test('a recent file that cannot be read any more is dropped', async () => {
  const recent = new RecentFiles(MemoryKeyValueStore());
  const cases = [
    { what: 'readable', change: () => {}, opens: true },
    { what: 'deleted', change: (h) => { h.gone = true; }, opens: false },
    { what: 'leave refused', change: (h) => { h.permission = 'prompt'; h.answer = 'denied'; }, opens: false },
    { what: 'leave asked and given', change: (h) => { h.permission = 'prompt'; }, opens: true },
  ];
  for (const c of cases) {
    const handle = FakeHandle(`${c.what}.dat`);
    await recent.Remember(handle);
    c.change(handle);
    const [entry] = await recent.List();
    const file = await recent.Open(entry);
    assert.equal(file !== null, c.opens, c.what);
    const listed = (await recent.List()).some((e) => e.name === `${c.what}.dat`);
    assert.equal(listed, c.opens, c.what);
  }
});

test('recovery: a closed tab leaves its copy, a living one does not, newest first', async () => {
  const store = MemoryKeyValueStore();
  const locks = FakeLocks();
  const first = new RecoveryCopies(store, locks);
  const second = new RecoveryCopies(store, locks);
  await first.Start();
  await second.Start();
  await first.Keep('a.dat', 'figure a');
  await new Promise((resolve) => setTimeout(resolve, 2));
  await second.Keep('', 'figure b');
  const third = new RecoveryCopies(store, locks);
  await third.Start();
  assert.deepEqual(await third.LeftCopies(), []);

  locks.Close(`zuzever-tab-${first.tab}`);
  locks.Close(`zuzever-tab-${second.tab}`);
  const left = await third.LeftCopies();
  assert.deepEqual(left.map((c) => [c.name, c.figure]), [['', 'figure b'], ['a.dat', 'figure a']]);

  await third.Discard(left[0]);
  assert.deepEqual((await third.LeftCopies()).map((c) => c.name), ['a.dat']);
});

test('recovery: a saved figure leaves nothing; each tab keeps only its latest copy', async () => {
  const store = MemoryKeyValueStore();
  const locks = FakeLocks();
  const tab = new RecoveryCopies(store, locks);
  await tab.Start();
  await tab.Keep('a.dat', 'one');
  await tab.Keep('a.dat', 'two');
  assert.equal((await store.keys()).length, 1);
  await tab.Drop();
  locks.Close(`zuzever-tab-${tab.tab}`);
  assert.deepEqual(await new RecoveryCopies(store, locks).LeftCopies(), []);
});
