// The plot window: the command line's picture of the recorded positions and
// the replay of the fitted values, or of the positions alone when they are too
// few. It stays open beside the main window and follows every Calculate.

import {download} from './downloads.js';

const kImageTypes = [['png', 'PNG image (*.png)'], ['svg', 'SVG image (*.svg)']];

function pngOf(svg) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => {
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      canvas.getContext('2d').drawImage(image, 0, 0);
      canvas.toBlob((png) => (png ? resolve(png) : reject(new Error('no image'))), 'image/png');
    };
    image.onerror = () => reject(new Error('no image'));
    image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  });
}

export class PlotWindow {
  constructor(dialogs) {
    this.dialogs = dialogs;
    this.window = document.getElementById('plot-window');
    this.view = document.getElementById('plot-view');
    this.saveButton = document.getElementById('save-image-button');
    this.svg = null;
    this.name = 'plot.png';
    this.saveButton.addEventListener('click', () => this.saveImage());
    // Esc closes it, as Esc closes a modal box.
    this.window.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && !event.ctrlKey && !event.altKey && !event.shiftKey) {
        this.window.close();
      }
    });
  }

  get isShown() {
    return this.window.open;
  }

  // Below the main window where the page is narrow, so brought into view.
  show() {
    if (!this.isShown) this.window.show();
    this.window.scrollIntoView({block: 'nearest'});
    this.saveButton.focus();
  }

  showMotion(svg, title) {
    this.svg = svg;
    this.view.innerHTML = svg;
    this.view.setAttribute('aria-label', title);
    this.saveButton.disabled = false;
  }

  // A name without an extension gets the chosen type's; one ending in
  // ".svg" is written as SVG, any other as PNG.
  async saveImage() {
    const svg = this.svg;
    const chosen = await this.dialogs.askName('Save image', this.name, kImageTypes);
    if (chosen === null || svg === null) return;
    const name = /\.[^./\\]*$/.test(chosen.name) ? chosen.name : `${chosen.name}.${chosen.type}`;
    this.name = name;
    try {
      const image = name.toLowerCase().endsWith('.svg')
        ? new Blob([svg], {type: 'image/svg+xml'})
        : await pngOf(svg);
      download(name, image);
    } catch {
      await this.dialogs.showMessage("Can't save to file");
    }
  }
}
