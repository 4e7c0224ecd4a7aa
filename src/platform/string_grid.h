// A grid of text cells addressed by column and row; row 0 is the fixed
// header row. Every cell shows its whole text as a tooltip, and Ctrl+C or the
// context menu's "Copy table" puts the whole table on the clipboard.
#pragma once

#include <QTableWidget>

#include <string>
#include <string_view>

namespace kestrum {

class StringGrid : public QTableWidget {
 public:
  StringGrid(int column_count, int row_count, QWidget* parent = nullptr);

  // Counts the fixed row: n + 1 rows are n data rows.
  int RowCount() const;
  void SetRowCount(int rows);

  std::string Cell(int column, int row) const;
  void SetCell(int column, int row, std::string_view text);

  // Every row, the header row first, each line ending in "\n", the cells
  // separated by tabs: spreadsheets paste it as columns.
  QString TableText() const;
  void CopyTable() const;
};

}  // namespace kestrum
