// Files saved in place, where the browser has the File System Access API
// (Chromium): a file opened or saved keeps its handle for this visit, so
// that 上書き保存 writes back into it and 保存 asks where to save. Where the
// browser has no such API, the page downloads as before.

export class FilesInPlace {
  constructor(window) {
    this.window = window;
    // The handle of each file by the name the core knows it by.
    this.handles = new Map();
    // Told of each file the user chose.
    this.chosen = () => {};
  }

  get available() {
    return typeof this.window.showOpenFilePicker === 'function' &&
      typeof this.window.showSaveFilePicker === 'function';
  }

  // The chosen file as {name, bytes}; null when the user cancelled.
  async Pick() {
    const [handle] = await Chosen(this.window.showOpenFilePicker());
    if (!handle) return null;
    const file = await handle.getFile();
    this.handles.set(handle.name, handle);
    this.chosen(handle);
    return { name: handle.name, bytes: new Uint8Array(await file.arrayBuffer()) };
  }

  // Asks where to save, suggesting `suggested`: the chosen file's name, or
  // null when the user cancelled.
  async AskName(suggested) {
    const [handle] = await Chosen(this.window.showSaveFilePicker({ suggestedName: suggested }));
    if (!handle) return null;
    this.handles.set(handle.name, handle);
    this.chosen(handle);
    return handle.name;
  }

  // Writes `bytes` into the file the name stands for: false when there is
  // none or it cannot be written (leave refused, file gone), for the page
  // to download them instead. The browser writes a scratch file and swaps
  // it in when closed, so a failure leaves the old content.
  async Write(name, bytes) {
    const handle = this.handles.get(name);
    if (!handle) return false;
    try {
      if ((await handle.queryPermission({ mode: 'readwrite' })) !== 'granted' &&
          (await handle.requestPermission({ mode: 'readwrite' })) !== 'granted') {
        return false;
      }
      const writable = await handle.createWritable();
      await writable.write(bytes);
      await writable.close();
      return true;
    } catch {
      return false;
    }
  }
}

// What a picker chose; nothing when the user cancelled it.
async function Chosen(picking) {
  try {
    const chosen = await picking;
    return Array.isArray(chosen) ? chosen : [chosen];
  } catch (error) {
    if (error.name === 'AbortError') return [];
    throw error;
  }
}
