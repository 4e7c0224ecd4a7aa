// The step table below its header row: Pos, Vel, Accel, Moment, Mul.

const kColumns = 5;
const kInitialRows = 4;  // the desktop grid's five rows, headers included

function rowsHtml(lines) {
  const escape = (cell) => cell.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  return lines.map((line) => `<tr><td>${line.split('\t').map(escape).join('</td><td>')}</td></tr>`)
      .join('');
}

export class StepGrid {
  constructor(body) {
    this.body = body;
    this.body.innerHTML = rowsHtml(Array(kInitialRows).fill('\t'.repeat(kColumns - 1)));
  }

  // The binding's cells: one LF-ended line per row, tab-separated cells.
  // Nothing of a longer earlier table remains.
  show(cells) {
    this.body.innerHTML = rowsHtml(cells.split('\n').slice(0, -1));
    this.body.closest('.step-grid').scrollTop = 0;
  }

  // Tab-separated lines, headers first, for a spreadsheet.
  text() {
    const rows = this.body.closest('table').rows;
    return [...rows].map((row) => [...row.cells].map((cell) => cell.textContent).join('\t'))
        .join('\n') + '\n';
  }
}
