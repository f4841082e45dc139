// "最近使ったファイル" of the page: the files last opened or saved in place,
// the latest first, as file handles kept in the browser's storage. Only a
// browser with the File System Access API has handles; elsewhere the list
// stays empty.

const kKey = 'recent-files';
// As many as the desktop lists.
export const kRecentFileCount = 8;

export class RecentFiles {
  constructor(store) {
    this.store = store;
  }

  // [{name, handle}], the latest first.
  async List() {
    const list = await this.store.get(kKey);
    return Array.isArray(list) ? list.filter((entry) => entry && entry.handle) : [];
  }

  // `handle` goes first, once; the oldest beyond the count drop out.
  async Remember(handle) {
    const kept = await this.Without(handle);
    kept.unshift({ name: handle.name, handle });
    await this.store.put(kKey, kept.slice(0, kRecentFileCount));
  }

  async Forget(handle) {
    await this.store.put(kKey, await this.Without(handle));
  }

  async Without(handle) {
    const kept = [];
    for (const entry of await this.List()) {
      if (!(await SameFile(entry.handle, handle))) kept.push(entry);
    }
    return kept;
  }

  // The file of an entry, asking for leave to read it again where the
  // browser wants that; null when it can no longer be read (moved,
  // deleted, leave refused), and the entry is then dropped.
  async Open(entry) {
    try {
      if (entry.handle.queryPermission && (await entry.handle.queryPermission()) !== 'granted') {
        if ((await entry.handle.requestPermission()) !== 'granted') throw new Error('refused');
      }
      return await entry.handle.getFile();
    } catch {
      await this.Forget(entry.handle);
      return null;
    }
  }
}

async function SameFile(a, b) {
  try {
    return await a.isSameEntry(b);
  } catch {
    return false;
  }
}
