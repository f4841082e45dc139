// Recovery copies of the page: the figure with unsaved changes, kept in
// the browser's storage after every completed change, so that a tab that
// is closed, crashes or is reloaded loses nothing. Each tab keeps its own
// copy under its own name and holds a lock of that name while it lives; a
// copy whose lock nobody holds was left behind and is offered back.

const kPrefix = 'recovery:';

const LockName = (tab) => `zuzever-tab-${tab}`;

export class RecoveryCopies {
  // `store`: a key-value store (key_value_store.js); `locks`: the Web Locks
  // API.
  constructor(store, locks) {
    this.store = store;
    this.locks = locks;
    // A new name for every load of the page: the copy of the tab before a
    // reload is then one left behind like any other.
    this.tab = globalThis.crypto.randomUUID();
  }

  // Holds this tab's lock until the tab goes.
  async Start() {
    await new Promise((resolve, reject) => {
      this.locks
        .request(LockName(this.tab), () => {
          resolve();
          return new Promise(() => {});
        })
        .catch(reject);
    });
  }

  // After a completed change: `figure` is the construction file's bytes,
  // `name` the figure's file name ('' for a new figure).
  async Keep(name, figure) {
    await this.store.put(kPrefix + this.tab, { name, figure, time: Date.now() });
  }

  // The figure has no unsaved changes: nothing to recover.
  async Drop() {
    await this.store.delete(kPrefix + this.tab);
  }

  // The copies no living tab holds, newest first: {tab, name, figure, time}.
  async LeftCopies() {
    const held = new Set();
    const state = await this.locks.query();
    for (const lock of state.held ?? []) held.add(lock.name);
    const copies = [];
    for (const key of await this.store.keys()) {
      if (typeof key !== 'string' || !key.startsWith(kPrefix)) continue;
      const tab = key.slice(kPrefix.length);
      if (held.has(LockName(tab))) continue;
      const copy = await this.store.get(key);
      if (copy && copy.figure !== undefined) copies.push({ tab, ...copy });
    }
    return copies.sort((a, b) => b.time - a.time);
  }

  async Discard(copy) {
    await this.store.delete(kPrefix + copy.tab);
  }
}
