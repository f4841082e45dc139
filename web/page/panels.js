// The four status panels; a click on one goes to the core.
export class Panels {
  constructor(core, footer) {
    this.panels = [...footer.querySelectorAll('.panel')];
    this.panels.forEach((panel, i) => panel.addEventListener('click', () => core.send('zv_panel', ['number'], [i + 1])));
  }

  set(panel, text) {
    this.panels[panel - 1].textContent = text;
  }

  setRaised(panel, raised) {
    this.panels[panel - 1].classList.toggle('raised', raised);
  }
}
