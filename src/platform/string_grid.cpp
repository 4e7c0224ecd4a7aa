#include "platform/string_grid.h"

#include <QHeaderView>

#include "platform/cp1252.h"

namespace kestrum {
namespace {

constexpr int DefaultColumnWidth = 32;
constexpr int DefaultRowHeight = 16;

void SetUpHeader(QHeaderView& header, int sectionSize) {
  header.setMinimumSectionSize(0);
  header.setDefaultSectionSize(sectionSize);
  header.setSectionResizeMode(QHeaderView::Fixed);
  header.setStretchLastSection(false);
  header.setSectionsClickable(false);
  header.setHighlightSections(false);
}

}  // namespace

TStringGrid::TStringGrid(int columnCount, int rowCount, QWidget* parent)
    : QTableWidget(rowCount - 1, columnCount, parent) {
  // Row 0 is the horizontal header; there is no fixed column.
  verticalHeader()->hide();
  SetUpHeader(*verticalHeader(), DefaultRowHeight);
  SetUpHeader(*horizontalHeader(), DefaultColumnWidth);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setFixedHeight(DefaultRowHeight);
  for (int column = 0; column < columnCount; ++column) {
    setHorizontalHeaderItem(column, new QTableWidgetItem());
  }
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // Tab leaves the grid instead of moving between its cells.
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int TStringGrid::RowCount() const { return rowCount() + 1; }

void TStringGrid::SetRowCount(int rows) { setRowCount(rows - 1); }

std::string TStringGrid::Cell(int column, int row) const {
  const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
  return cell != nullptr ? QStringToCp1252(cell->text()) : std::string();
}

void TStringGrid::SetCell(int column, int row, std::string_view text) {
  if (row == 0) {
    horizontalHeaderItem(column)->setText(Cp1252ToQString(text));
  } else if (QTableWidgetItem* cell = item(row - 1, column)) {
    cell->setText(Cp1252ToQString(text));
  } else if (!text.empty()) {
    setItem(row - 1, column, new QTableWidgetItem(Cp1252ToQString(text)));
  }
}

}  // namespace kestrum
