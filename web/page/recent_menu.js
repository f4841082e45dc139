// "最近使ったファイル" under ﾌｧｲﾙ, where the browser can open files again by
// their handles (File System Access API): the files last opened or saved,
// the latest first, kept between visits. A file that can no longer be read
// is dropped with the desktop's message.
import { RecentFiles } from './storage/recent_files.js';

const kGoneMessage = 'このファイルは見つからないので,最近使ったファイルの一覧から外します: ';

export class RecentMenu {
  constructor(core, menus, files, dialogs, store) {
    this.core = core;
    this.menus = menus;
    this.files = files;
    this.dialogs = dialogs;
    this.recent = new RecentFiles(store);
    const load = document.querySelector('[data-name="mnuLoad"]');
    this.item = Object.assign(document.createElement('button'), { type: 'button', className: 'menu-item' });
    this.item.setAttribute('role', 'menuitem');
    this.item.setAttribute('aria-haspopup', 'menu');
    this.item.innerHTML = '<span class="mark"></span><span class="label"></span><span class="keys">▸</span>';
    this.item.querySelector('.label').textContent = core.caption('Menu', '最近使ったファイル');
    this.item.popup = Object.assign(document.createElement('div'), { className: 'menu-popup' });
    this.item.popup.setAttribute('role', 'menu');
    this.item.popup.owner = this.item;
    document.body.append(this.item.popup);
    load.after(this.item);
    this.item.addEventListener('click', () => menus.choose(this.item));
    this.item.addEventListener('pointerenter', () => menus.hover(this.item));
    files.inPlace.chosen = (handle) => this.Remember(handle);
  }

  async Remember(handle) {
    await this.recent.Remember(handle);
    await this.Show();
  }

  async Show() {
    const list = await this.recent.List();
    this.item.popup.replaceChildren(...list.map((entry) => {
      const button = Object.assign(document.createElement('button'), { type: 'button', className: 'menu-item' });
      button.setAttribute('role', 'menuitem');
      button.innerHTML = '<span class="mark"></span><span class="label"></span><span class="keys"></span>';
      button.querySelector('.label').textContent = entry.name;
      button.addEventListener('click', () => {
        this.menus.close();
        this.Open(entry);
      });
      return button;
    }));
    this.item.disabled = list.length === 0;
  }

  async Open(entry) {
    const file = await this.recent.Open(entry);
    if (!file) {
      await this.Show();
      await this.dialogs.message(this.core.text('Message', kGoneMessage) + entry.name);
      return;
    }
    this.core.files.writeFile(entry.name, new Uint8Array(await file.arrayBuffer()));
    this.files.inPlace.handles.set(entry.name, entry.handle);
    await this.core.send('zv_open', ['string'], [entry.name]);
    await this.Remember(entry.handle);
  }
}
