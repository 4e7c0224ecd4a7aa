// Open, Save and Save As. The core's document reads and writes the files in
// the module's memory; the page hands it the file the user picked, and
// downloads what it saved.

import {bytesOf, nameBytes, nameOf} from './bytes.js';
import {download} from './downloads.js';

const byId = (id) => document.getElementById(id);

export class FileCommands {
  constructor(mainWindow) {
    this.main = mainWindow;
    this.chosenName = '';  // the Save As box offers the name last chosen in it
  }

  // With changes, asks whether to save them; false when the command is to
  // stop: Cancel, or a save that failed or was cancelled.
  async settleChanges() {
    if (!this.main.doc.hasChanges()) return true;
    const answer = await this.main.dialogs.ask(`Save changes to ${this.main.shownName()}?`);
    if (answer === 'yes') {
      await this.save();
      return !this.main.doc.hasChanges();
    }
    return answer === 'no';
  }

  async open() {
    if (await this.settleChanges()) byId('open-input').click();
  }

  // The window is not stored first: unsaved edits of the shown subfile go.
  // A file above the size a document may have is refused before it is read.
  async openFile(file) {
    if (file.size > this.main.kestrum.documentSizeLimit() ||
        !this.main.doc.open(nameBytes(file.name), new Uint8Array(await file.arrayBuffer()))) {
      await this.main.dialogs.showMessage("Can't open file");
      return;
    }
    this.main.showSubfile();
  }

  async save() {
    const doc = this.main.doc;
    doc.store(await this.main.shownText());
    if (!doc.hasFileName()) {
      await this.saveAs();
    } else if (!doc.save()) {
      await this.main.dialogs.showMessage("Can't Save to file");
    } else {
      this.downloadSaved();
    }
  }

  async saveAs() {
    const chosen = await this.main.dialogs.askName('Save As', this.chosenName);
    if (chosen === null) return;
    this.chosenName = chosen.name;
    if (!this.main.doc.saveAs(nameBytes(chosen.name), await this.main.shownText())) {
      await this.main.dialogs.showMessage("Can't save to file");
      return;
    }
    this.downloadSaved();
  }

  downloadSaved() {
    const bytes = bytesOf(this.main.doc.savedBytes());
    download(nameOf(this.main.doc.savedName()),
             new Blob([bytes], {type: 'application/octet-stream'}));
    this.main.showSubfile();
  }
}
