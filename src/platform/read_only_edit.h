// A single-line edit the user cannot change, holding 8-bit text.
#pragma once

#include <QLineEdit>

#include <string>
#include <string_view>

namespace kestrum {

class ReadOnlyEdit : public QLineEdit {
 public:
  explicit ReadOnlyEdit(QWidget* parent = nullptr);

  std::string Text() const;
  // Shows the start of a text too long for the box, and the whole text as
  // the tooltip.
  void SetText(std::string_view text);
};

}  // namespace kestrum
