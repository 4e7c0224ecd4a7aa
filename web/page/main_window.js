// The main window: its controls, menus and shortcuts, each command running
// the core's document and fit through the module and showing what they give.

import {byteStringOf, cp1252ToText, memoBytes, nameOf, textOfBytes, textToCp1252}
  from './bytes.js';
import {Dialogs} from './dialogs.js';
import {FileCommands} from './file_commands.js';
import {MenuBar} from './menus.js';
import {OptionsMenu} from './options_menu.js';
import {PlotWindow} from './plot_window.js';
import {shortcutCommand} from './shortcuts.js';
import {StepGrid} from './step_grid.js';

const byId = (id) => document.getElementById(id);
const kMoreDataNeeded = 'more data needed';

// The locale's, when the code page holds it in one byte, as the window has it.
function decimalSeparator() {
  const part = new Intl.NumberFormat().formatToParts(1.5).find(({type}) => type === 'decimal');
  const separator = textToCp1252(part?.value ?? '.');
  return separator.length === 1 && separator !== '?' ? separator : '.';
}

export class MainWindow {
  constructor(kestrum, readme) {
    this.kestrum = kestrum;
    this.readme = readme;
    this.doc = new kestrum.Document();
    this.dialogs = new Dialogs(kestrum.programTitle());
    this.grid = new StepGrid(byId('step-grid'));
    this.plot = new PlotWindow(this.dialogs);
    this.memo = byId('data-memo');
    this.boxes = ['velocity', 'friction', 'accel'].map((name) => byId(`${name}-box`));
    this.separator = decimalSeparator();
    this.status = byId('fit-status');
    this.options = new OptionsMenu(byId('options-items'));
    this.files = new FileCommands(this);
    this.flawMessages = new Map([
      [kestrum.DataTextFlaw.nulByte, 'The data text ends at its first NUL byte'],
      [kestrum.DataTextFlaw.utf16,
        'The data text is UTF-16; it is read as 8-bit text up to its first NUL byte'],
    ]);
    this.flawedTextTold = null;  // the last text tellFlaw spoke of
    this.commands = {
      open: () => this.files.open(),
      save: () => this.files.save(),
      saveAs: () => this.files.saveAs(),
      calculate: () => this.calculate(),
      viewCode: () => this.viewCode(),
      chooseMoveType: () => this.chooseMoveType(),
      plot: () => this.showPlot(),
      addNew: () => this.runStoring('addNew'),
      delete: () => this.deleteSubfile(),
      next: () => this.runStoring('next'),
      previous: () => this.runStoring('previous'),
      readme: () => this.dialogs.showText('readme-window', this.readme),
      about: () => this.dialogs.showMessage(`${kestrum.programTitle()}: finds the velocity, ` +
          'acceleration and friction that reproduce a motion, and writes them as state ' +
          'controllers'),
    };
    this.connect();
    this.showSubfile();
  }

  connect() {
    new MenuBar(document.querySelector('.menu-bar'), (item) => {
      if (!this.options.choose(item)) this.run(item.dataset.command);
    });
    for (const button of byId('client').querySelectorAll('button[data-command]')) {
      button.addEventListener('click', () => this.run(button.dataset.command));
    }
    // Only the user's choice is stored at once; a subfile shown selects its
    // own without storing.
    for (const radio of document.querySelectorAll('input[name=move-type]')) {
      radio.addEventListener('change', () => this.doc.setMoveType(Number(radio.value)));
    }
    this.memo.addEventListener('input', () => this.doc.noteTextEdited());
    byId('open-input').addEventListener('change', (event) => {
      const [file] = event.target.files;
      event.target.value = '';
      if (file !== undefined) this.files.openFile(file);
    });
    document.addEventListener('keydown', (event) => this.onKey(event));
    document.addEventListener('dragover', (event) => {
      if (event.dataTransfer.types.includes('Files')) event.preventDefault();
    });
    document.addEventListener('drop', (event) => this.onDrop(event));
    byId('step-grid').addEventListener('keydown', (event) => {
      if (!(event.ctrlKey && event.key === 'c') || String(getSelection()) !== '') return;
      event.preventDefault();
      navigator.clipboard.writeText(this.grid.text()).catch(() => {});
    });
    window.addEventListener('beforeunload', (event) => {
      if (!this.doc.hasChanges()) return;
      event.preventDefault();
      event.returnValue = '';
    });
  }

  // Commands wait while a modal box is open, as the desktop's do.
  run(command) {
    if (document.querySelector('dialog:modal') !== null) return;
    this.commands[command]();
  }

  enabled(command) {
    const item = document.querySelector(`.menu-items [data-command=${command}]`);
    return item === null || !item.disabled;
  }

  // A shortcut works exactly while its command is enabled.
  onKey(event) {
    if (document.querySelector('dialog:modal') !== null) return;
    const command = shortcutCommand(event);
    if (command !== undefined) {
      event.preventDefault();
      if (this.enabled(command)) this.run(command);
      return;
    }
    // Enter starts a new line in the memo and presses a focused button;
    // anywhere else in the window it calculates.
    const target = event.target;
    if (event.key === 'Enter' && !event.ctrlKey && !event.shiftKey && !event.altKey &&
        (target === document.body ||
         (byId('client').contains(target) && !target.matches('textarea, button')))) {
      event.preventDefault();
      this.run('calculate');
    }
  }

  // One document dropped anywhere opens, after the question about unsaved
  // changes; one text file dropped on the data box puts its text at the
  // cursor, as pasting it would. Other files are not data.
  async onDrop(event) {
    const {files} = event.dataTransfer;
    if (files.length === 0) return;
    event.preventDefault();
    if (files.length !== 1) return;
    const [file] = files;
    if (file.name.toLowerCase().endsWith('.adp')) {
      if (await this.files.settleChanges()) this.files.openFile(file);
    } else if (event.target === this.memo && file.type.startsWith('text/')) {
      await this.insertText(file);
    }
  }

  // The bytes are text of the code page, up to the first NUL, as the memo
  // holds it; what that loses is told.
  async insertText(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const text = textOfBytes(bytes).replace(/\r\n?/g, '\n');
    this.memo.setRangeText(text, this.memo.selectionStart, this.memo.selectionEnd, 'end');
    this.memo.focus();
    this.doc.noteTextEdited();
    await this.tellFlaw(byteStringOf(bytes));
  }

  // The memo's text for the document, which cuts it at a NUL: said once for
  // each text so cut.
  async shownText() {
    const text = this.memoText();
    if (text !== this.flawedTextTold) {
      this.flawedTextTold = null;
      if (await this.tellFlaw(text)) this.flawedTextTold = text;
    }
    return text;
  }

  // What a data text read as 8-bit text loses, told; false when nothing.
  async tellFlaw(bytes) {
    const message = this.flawMessages.get(this.kestrum.dataTextFlaw(bytes));
    if (message === undefined) return false;
    await this.dialogs.showMessage(message);
    return true;
  }

  // Values outside the items select none.
  setMoveItem(item) {
    for (const radio of document.querySelectorAll('input[name=move-type]')) {
      radio.checked = Number(radio.value) === item;
    }
  }

  axis() {
    return document.querySelector('input[name=axis]:checked').value;
  }

  memoText() {
    return memoBytes(this.memo.value);
  }

  // The memo's text as the fit reads it: with Decimal positions, a locale's
  // separator between two digits is a decimal point, so that under a comma
  // locale "0,5" is a half while "1, 5" and "1,,5" keep their commas.
  positionsText(memo) {
    if (!this.options.isOn('decimal_positions') || this.separator === '.') return memo;
    const separator = this.separator.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&');
    return memo.replace(new RegExp(`(?<=[0-9])${separator}(?=[0-9])`, 'g'), '.');
  }

  // The shown subfile's own move type, fitted as the command line fits it.
  fitRequest() {
    return {
      moveType: this.doc.moveType(),
      closestMove: false,
      axis: this.axis(),
      decimals: this.options.isOn('decimal_positions'),
      method: this.options.isOn('best_fit') ? 'best' : 'classic',
      recorded: this.options.recording(),
      trigger: this.trigger(),
      separator: this.separator,
      plot: this.plot.isShown,
    };
  }

  trigger() {
    return this.options.isOn('time_trigger') ? 'time' : 'animelemtime';
  }

  documentName() {
    return nameOf(this.doc.displayName());
  }

  // As messages show it, control characters escaped.
  shownName() {
    return nameOf(this.kestrum.shownFileName(this.doc.displayName()));
  }

  // Add New is never disabled.
  showSubfile() {
    this.memo.value = cp1252ToText(this.doc.text());
    this.setMoveItem(this.doc.moveType());
    for (const [command, enabled] of [['next', this.doc.canGoNext()],
      ['previous', this.doc.canGoPrevious()]]) {
      for (const control of document.querySelectorAll(`[data-command=${command}]`)) {
        control.disabled = !enabled;
      }
    }
    byId('subfile-number-box').value = String(this.doc.currentIndex());
    const caption = `${this.kestrum.programTitle()} : ${this.documentName()}`;
    byId('caption').textContent = caption;
    document.title = caption;
  }

  // Next, Previous and Add New store the shown subfile first.
  async runStoring(command) {
    this.doc[command](await this.shownText());
    this.showSubfile();
  }

  // Unstored edits of the deleted subfile go with it.
  deleteSubfile() {
    this.doc.deleteSubfile();
    this.showSubfile();
  }

  // A box shows its whole value as a tooltip too.
  setBox(box, text) {
    box.value = text;
    box.title = text;
  }

  // The state-controller text, or null after the message about too few
  // positions; the boxes, the grid and an open plot show the fit.
  async calculate() {
    const memo = await this.shownText();
    this.doc.store(memo);
    for (const box of this.boxes) this.setBox(box, kMoreDataNeeded);
    this.status.value = '';
    const fit = this.kestrum.fit(this.positionsText(memo), this.fitRequest());
    // Too few positions still show the ones there are and how many the move needs.
    if (this.plot.isShown) this.plot.showMotion(fit.svg, cp1252ToText(fit.title));
    if (!fit.enough) {
      await this.dialogs.showMessage('more data needed for this kind of move');
      return null;
    }
    [fit.velocity, fit.friction, fit.accel].forEach((text, i) => {
      this.setBox(this.boxes[i], cp1252ToText(text));
    });
    this.grid.show(cp1252ToText(fit.cells));
    if (fit.best) this.status.value = `reproduces ${fit.stepsReproduced} of ${fit.steps} steps`;
    return fit.code;
  }

  // After too few positions the boxes' texts go into the code as they stand.
  async viewCode() {
    const fitted = await this.calculate();
    const [velocity, friction, accel] = this.boxes.map((box) => textToCp1252(box.value));
    const code = fitted ?? this.kestrum.boxesCode(this.axis(), velocity, accel, friction,
                                                  this.trigger());
    await this.dialogs.showText('code-window', code);
  }

  // The choice changes the document as the user's own would. With too few
  // positions for every move type the selection stays, and Calculate says so.
  async chooseMoveType() {
    const move = this.kestrum.chooseMove(this.positionsText(this.memoText()), this.fitRequest());
    if (move >= 0) {
      this.doc.setMoveType(move);
      this.setMoveItem(move);
    }
    await this.calculate();
  }

  async showPlot() {
    this.plot.show();
    await this.calculate();
  }
}
