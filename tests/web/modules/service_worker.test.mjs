// The service worker made for a folder of the page: it lists every file,
// changes with any of them, keeps them all at install, serves them with no
// network, and a new version removes the old one's files.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';

import { ServiceWorkerText } from '../../../web/offline/make_service_worker.js';

function PageFolder(files) {
  const folder = mkdtempSync(join(tmpdir(), 'zuzever-page-'));
  for (const [name, text] of Object.entries(files)) {
    mkdirSync(join(folder, name, '..'), { recursive: true });
    writeFileSync(join(folder, name), text);
  }
  return folder;
}

// The browser around one worker: its events, the caches shared by all
// workers of the page, and a network that can be cut.
function RunWorker(text, caches, network) {
  const listeners = {};
  const self = {
    addEventListener: (type, listener) => { listeners[type] = listener; },
    skipWaiting: async () => {},
    clients: { claim: async () => {} },
  };
  vm.runInNewContext(text, { self, caches, fetch: network, Request: class { constructor(url) { this.url = url; } }, URL });
  const dispatch = async (type, event = {}) => {
    let work = Promise.resolve();
    let answer;
    listeners[type]({ ...event, waitUntil: (p) => { work = p; }, respondWith: (p) => { answer = p; } });
    await work;
    return answer;
  };
  return {
    Install: () => dispatch('install'),
    Activate: () => dispatch('activate'),
    Fetch: (url, mode = 'no-cors') => dispatch('fetch', { request: { method: 'GET', url, mode } }),
  };
}

function FakeCaches() {
  const all = new Map();
  return {
    all,
    open: async (name) => {
      if (!all.has(name)) all.set(name, new Map());
      const entries = all.get(name);
      const key = (r) => (typeof r === 'string' ? r : r.url);
      return {
        addAll: async (requests) => {
          for (const r of requests) entries.set(key(r), `kept ${key(r)}`);
        },
        match: async (r) => entries.get(key(r)),
      };
    },
    keys: async () => [...all.keys()],
    delete: async (name) => all.delete(name),
  };
}

test('the worker lists every file but itself, and any change is a new version', () => {
  const folder = PageFolder({ 'index.html': 'page', 'app/main.js': 'code', 'service_worker.js': 'old' });
  try {
    const text = ServiceWorkerText(folder);
    const files = JSON.parse(text.match(/const kFiles = (\[[^\]]*\]);/)[1]);
    assert.deepEqual(files, ['./', 'app/main.js', 'index.html']);
    writeFileSync(join(folder, 'service_worker.js'), text);
    assert.equal(ServiceWorkerText(folder), text);
    writeFileSync(join(folder, 'app/main.js'), 'new code');
    assert.notEqual(ServiceWorkerText(folder), text);
  } finally {
    rmSync(folder, { recursive: true });
  }
});

test('kept files are served with the network cut; a new version replaces the old', async () => {
  const folder = PageFolder({ 'index.html': 'page', 'zuzever.wasm': 'core' });
  try {
    const caches = FakeCaches();
    const cut = async () => { throw new TypeError('network cut'); };
    const first = RunWorker(ServiceWorkerText(folder), caches, cut);
    await first.Install();
    await first.Activate();
    assert.equal(await first.Fetch('zuzever.wasm'), 'kept zuzever.wasm');
    assert.equal(await first.Fetch('https://school.example/zuzever/?fresh', 'navigate'), 'kept ./');
    await assert.rejects(first.Fetch('elsewhere.js'), /network cut/);

    writeFileSync(join(folder, 'zuzever.wasm'), 'core 2');
    const second = RunWorker(ServiceWorkerText(folder), caches, cut);
    await second.Install();
    assert.equal(caches.all.size, 2);
    await second.Activate();
    assert.equal(caches.all.size, 1);
    assert.equal(await second.Fetch('index.html'), 'kept index.html');
  } finally {
    rmSync(folder, { recursive: true });
  }
});
