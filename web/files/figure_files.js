// Figure files through the browser: where it has the File System Access
// API (Chromium), a figure opened from a file is saved back into that file
// (上書き保存) and 保存 asks where to save; elsewhere both download.

const kFigureTypes = [{ description: 'Zuzever', accept: { 'application/octet-stream': ['.dat'] } }];

export function CanSaveInPlace(window) {
  return typeof window.showSaveFilePicker === 'function' && typeof window.showOpenFilePicker === 'function';
}

// A chosen file as {name, bytes, handle}; null when the user cancelled.
// `handle` is null where the browser has none.
export async function ChooseFigureFile(window) {
  if (CanSaveInPlace(window)) {
    try {
      const [handle] = await window.showOpenFilePicker({ types: kFigureTypes, excludeAcceptAllOption: false });
      const file = await handle.getFile();
      return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()), handle };
    } catch (error) {
      if (error.name === 'AbortError') return null;
      throw error;
    }
  }
  return ChooseByInput(window.document);
}

function ChooseByInput(document) {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.addEventListener('change', async () => {
      const file = input.files[0];
      resolve(file ? { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()), handle: null } : null);
    });
    input.addEventListener('cancel', () => resolve(null));
    input.click();
  });
}

// Writes `bytes` into the file of `handle`: the browser writes a scratch
// file and swaps it in when closed, so a failure leaves the old content.
export async function WriteInPlace(handle, bytes) {
  if ((await handle.queryPermission({ mode: 'readwrite' })) !== 'granted' &&
      (await handle.requestPermission({ mode: 'readwrite' })) !== 'granted') {
    throw new DOMException('leave to write was refused', 'NotAllowedError');
  }
  const writable = await handle.createWritable();
  try {
    await writable.write(bytes);
    await writable.close();
  } catch (error) {
    await writable.abort().catch(() => {});
    throw error;
  }
}

// Asks where to save `bytes`, suggesting `name`, and writes them there:
// the handle of the file written, null when the user cancelled. Without
// the API the browser downloads them and there is no handle.
export async function SaveAs(window, name, bytes, type = 'application/octet-stream') {
  if (!CanSaveInPlace(window)) {
    Download(window.document, name, bytes, type);
    return null;
  }
  let handle;
  try {
    handle = await window.showSaveFilePicker({ suggestedName: name });
  } catch (error) {
    if (error.name === 'AbortError') return null;
    throw error;
  }
  await WriteInPlace(handle, bytes);
  return handle;
}

export function Download(document, name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}
