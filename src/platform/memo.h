// A multi-line edit whose text is 8-bit Windows-1252 with CR LF line breaks.
// A text file dropped on it puts its text where it is dropped, as pasting
// that text would.
#pragma once

#include <QPlainTextEdit>

#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

class Memo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit Memo(QWidget* parent = nullptr);

  // Lines separated by CR LF, whatever the editor holds inside.
  std::string Text() const;
  // Shows the bytes up to the first NUL; CR LF, a lone CR and a lone LF each
  // start a new line.
  void SetText(std::string_view bytes);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 signals:
  // The user changed the text; SetText emits nothing.
  void Edited();
  // A text file was dropped on it; its bytes, of which the text up to the
  // first NUL went in.
  void TextFileDropped(const std::string& bytes);

 private:
  bool setting_text_ = false;
};

}  // namespace kestrum
