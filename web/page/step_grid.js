// The step table below its header row: Pos, Vel, Accel, Moment, Mul. Only
// the rows in view and a few around them are in the page, between two
// spacer rows that keep the scroll bar true: laying out a table of 1,250
// rows takes longer than the whole fit.

const kColumns = 5;
const kInitialRows = 4;  // the desktop grid's five rows, headers included
const kOverscan = 10;
const kEmptyLine = '\t'.repeat(kColumns - 1);

const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');

// A cell shows its whole value as a tooltip: the columns are narrow.
const cellHtml = (cell) =>
  (cell === '' ? '<td></td>' : `<td title="${escape(cell)}">${escape(cell)}</td>`);

export class StepGrid {
  constructor(view) {
    this.view = view;
    this.table = view.querySelector('table');
    this.body = view.querySelector('tbody');
    this.lines = Array(kInitialRows).fill(kEmptyLine);
    this.rowHeight = 0;
    this.shown = null;  // the first and last rows in the page
    view.addEventListener('scroll', () => this.render());
    this.render();
  }

  // The binding's cells: one LF-ended line per row, tab-separated cells.
  // Nothing of a longer earlier table remains.
  show(cells) {
    this.lines = cells.split('\n').slice(0, -1);
    this.view.scrollTop = 0;
    this.shown = null;
    this.render();
  }

  render() {
    const height = this.rowHeight || 16;
    const first = Math.max(0, Math.floor(this.view.scrollTop / height) - kOverscan);
    const last = Math.min(this.lines.length,
                          first + Math.ceil(this.view.clientHeight / height) + 2 * kOverscan);
    if (this.shown?.[0] === first && this.shown?.[1] === last) return;
    this.shown = [first, last];
    // A row without cells takes no height.
    const spacer = (rows) => (rows === 0 ? ''
      : `<tr class="spacer" aria-hidden="true"><td colspan="${kColumns}" ` +
        `style="height: ${rows * height}px"></td></tr>`);
    this.body.innerHTML = spacer(first) +
        this.lines.slice(first, last).map((line, i) =>
          `<tr aria-rowindex="${first + i + 2}">${line.split('\t').map(cellHtml).join('')}</tr>`)
            .join('') +
        spacer(this.lines.length - last);
    this.table.setAttribute('aria-rowcount', String(this.lines.length + 1));
    // Measured once a data row is laid out, so the spacers match the rows.
    if (this.rowHeight === 0) {
      const row = this.body.querySelector('tr:not(.spacer)');
      this.rowHeight = row?.getBoundingClientRect().height ?? 0;
      if (this.rowHeight !== 0 && this.rowHeight !== height) {
        this.shown = null;
        this.render();
      }
    }
  }

  // Tab-separated lines, headers first, for a spreadsheet.
  text() {
    const headers = [...this.table.tHead.rows[0].cells].map((cell) => cell.textContent);
    return [headers.join('\t'), ...this.lines].join('\n') + '\n';
  }
}
