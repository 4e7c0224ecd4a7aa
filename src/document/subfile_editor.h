// What a document needs of the window that shows a subfile.
#pragma once

#include <cstdint>
#include <string>

namespace kestrum {

class SubfileEditor {
 public:
  virtual ~SubfileEditor() = default;
  // 8-bit text, lines separated by CR LF.
  virtual std::string MemoText() const = 0;
  // Shows the text up to its first NUL.
  virtual void SetMemoText(const std::string& text) = 0;
  // -1 when no item is selected.
  virtual int32_t MoveTypeItem() const = 0;
  // Values outside 0..2 select nothing. Must not run the window's click handler.
  virtual void SetMoveTypeItem(int32_t item) = 0;
  virtual void SetNextEnabled(bool enabled) = 0;
  virtual void SetPreviousEnabled(bool enabled) = 0;
  virtual void SetAddNewEnabled(bool enabled) = 0;
  virtual void SetSubfileNumber(const std::string& text) = 0;
  // The document's display name, which the window puts in its caption.
  virtual void SetDocumentName(const std::string& name) = 0;
};

}  // namespace kestrum
