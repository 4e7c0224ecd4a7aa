#include "platform/string_grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

#include "platform/cp1252.h"

namespace kestrum {
namespace {

constexpr int kDefaultColumnWidth = 32;
constexpr int kDefaultRowHeight = 16;

// The 32-px columns cut most numbers: the tooltip is the text itself, so
// filling the grid stores nothing more.
class GridCell : public QTableWidgetItem {
 public:
  explicit GridCell(const QString& text = QString()) : QTableWidgetItem(text) {}

  QVariant data(int role) const override {
    return QTableWidgetItem::data(role == Qt::ToolTipRole ? Qt::DisplayRole : role);
  }
};

// Sections of the default sizes, whatever their texts: Qt would measure the
// texts in a bold face of the font, a face of its own to load at start-up.
class FixedHeader : public QHeaderView {
 public:
  FixedHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

 protected:
  QSize sectionSizeFromContents(int) const override {
    return {kDefaultColumnWidth, kDefaultRowHeight};
  }
};

void SetUpHeader(QHeaderView& header, int section_size) {
  header.setMinimumSectionSize(0);
  header.setDefaultSectionSize(section_size);
  header.setSectionResizeMode(QHeaderView::Fixed);
  header.setStretchLastSection(false);
  header.setSectionsClickable(false);
  header.setHighlightSections(false);
}

}  // namespace

// The headers are in place before there are rows and columns to size.
StringGrid::StringGrid(int column_count, int row_count, QWidget* parent) : QTableWidget(parent) {
  setHorizontalHeader(new FixedHeader(Qt::Horizontal, this));
  setVerticalHeader(new FixedHeader(Qt::Vertical, this));
  setColumnCount(column_count);
  setRowCount(row_count - 1);
  // Row 0 is the horizontal header; there is no fixed column.
  verticalHeader()->hide();
  SetUpHeader(*verticalHeader(), kDefaultRowHeight);
  SetUpHeader(*horizontalHeader(), kDefaultColumnWidth);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setFixedHeight(kDefaultRowHeight);
  for (int column = 0; column < column_count; ++column) {
    setHorizontalHeaderItem(column, new GridCell());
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

  auto* copy = new QAction(QStringLiteral("Copy table"), this);
  copy->setObjectName(QStringLiteral("copy_table_action"));
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, &StringGrid::CopyTable);
  addAction(copy);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

int StringGrid::RowCount() const { return rowCount() + 1; }

void StringGrid::SetRowCount(int rows) { setRowCount(rows - 1); }

std::string StringGrid::Cell(int column, int row) const {
  const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
  return cell != nullptr ? QStringToCp1252(cell->text()) : std::string();
}

void StringGrid::SetCell(int column, int row, std::string_view text) {
  if (row == 0) {
    horizontalHeaderItem(column)->setText(Cp1252ToQString(text));
  } else if (QTableWidgetItem* cell = item(row - 1, column)) {
    cell->setText(Cp1252ToQString(text));
  } else if (!text.empty()) {
    setItem(row - 1, column, new GridCell(Cp1252ToQString(text)));
  }
}

QString StringGrid::TableText() const {
  QString text;
  for (int row = -1; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      const QTableWidgetItem* cell = row < 0 ? horizontalHeaderItem(column) : item(row, column);
      if (column > 0) text += u'\t';
      if (cell != nullptr) text += cell->text();
    }
    text += u'\n';
  }
  return text;
}

void StringGrid::CopyTable() const { QGuiApplication::clipboard()->setText(TableText()); }

}  // namespace kestrum
