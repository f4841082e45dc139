// Files between the browser and the core's own file system: a picked or
// dropped figure file is copied in; a file the core saved is downloaded;
// pictures go to the browser's print dialog and the clipboard.
import { FilesInPlace } from './files/figure_files.js';
import { PrintSvg } from './pictures/worksheet_pictures.js';

const kFigureEnding = /\.dat$/i;

function baseName(path) {
  return path.slice(path.lastIndexOf('/') + 1);
}

export class Files {
  constructor(core) {
    this.core = core;
    this.inPlace = new FilesInPlace(window);
  }

  // Where to save: the browser's own save dialog where files can be
  // written in place, else the page's dialog `ask`.
  saveName(suggested, ask) {
    return this.inPlace.available ? this.inPlace.AskName(suggested) : ask(suggested);
  }

  // The file copied into the core's current folder, by its own name.
  async copyIn(file) {
    const name = baseName(file.name);
    this.core.files.writeFile(name, new Uint8Array(await file.arrayBuffer()));
    return name;
  }

  // Resolves with the path of the picked file, or null when none was.
  async pick() {
    if (this.inPlace.available) {
      const chosen = await this.inPlace.Pick();
      if (!chosen) return null;
      this.core.files.writeFile(chosen.name, chosen.bytes);
      return chosen.name;
    }
    return new Promise((resolve) => {
      const input = Object.assign(document.createElement('input'), { type: 'file', accept: '.dat' });
      input.addEventListener('change', async () => resolve(input.files[0] ? await this.copyIn(input.files[0]) : null));
      input.addEventListener('cancel', () => resolve(null));
      input.click();
    });
  }

  // Into the file it came from or was saved as, where the browser lets
  // the page write it; else downloaded.
  async download(path) {
    const bytes = this.core.files.readFile(path);
    if (await this.inPlace.Write(baseName(path), bytes)) return;
    this.offer(new Blob([bytes]), baseName(path));
  }

  offer(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = Object.assign(document.createElement('a'), { href: url, download: name });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  imageUrl(path) {
    return URL.createObjectURL(new Blob([this.core.files.readFile(path)], { type: 'image/png' }));
  }

  // The white-paper SVG alone, fitted to the printed page.
  printImage(path) {
    PrintSvg(window, new TextDecoder().decode(this.core.files.readFile(path)));
  }

  copyImage(path) {
    const blob = new Blob([this.core.files.readFile(path)], { type: 'image/png' });
    navigator.clipboard?.write([new ClipboardItem({ 'image/png': blob })]).catch(() => {});
  }

  // A figure file dropped on the page opens as the load command opens it.
  acceptDrops(target) {
    target.addEventListener('dragover', (event) => {
      if ([...event.dataTransfer.items].some((item) => item.kind === 'file')) event.preventDefault();
    });
    target.addEventListener('drop', async (event) => {
      const file = [...event.dataTransfer.files].find((dropped) => kFigureEnding.test(dropped.name));
      if (!file) return;
      event.preventDefault();
      const path = await this.copyIn(file);
      this.core.send('zv_open', ['string'], [path]);
    });
  }

  // The browser's own question before leaving a page with unsaved changes.
  guardUnsaved() {
    window.addEventListener('beforeunload', (event) => {
      if (this.core.number('zv_modified') === 0) return;
      event.preventDefault();
      event.returnValue = '';
    });
  }
}
