#include "web_document.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <utility>

#include "document/file_io.h"
#include "kestrum/version.h"

namespace kestrum::web {
namespace {

// Names the page gives are bare file names, kept apart from the module's own
// folders.
void EnterDocumentsFolder() {
  static const bool entered = [] {
    mkdir("/documents", 0777);
    return chdir("/documents") == 0;
  }();
  (void)entered;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = WriteAllBytes(file, bytes);
  return std::fclose(file) == 0 && written;
}

}  // namespace

WebDocument::WebDocument() {
  EnterDocumentsFolder();
  document_.ShowSubfile(editor_);
}

std::string WebDocument::Caption() const {
  return std::string(kProgramTitle) + " : " + View().document_name;
}

void WebDocument::Store(std::string memo, int32_t move_type) {
  editor_.Take(std::move(memo), move_type);
  document_.StoreSubfile(editor_);
}

void WebDocument::Next(std::string memo, int32_t move_type) {
  editor_.Take(std::move(memo), move_type);
  document_.Next(editor_);
}

void WebDocument::Previous(std::string memo, int32_t move_type) {
  editor_.Take(std::move(memo), move_type);
  document_.Previous(editor_);
}

void WebDocument::AddNew(std::string memo, int32_t move_type) {
  editor_.Take(std::move(memo), move_type);
  document_.AddNew(editor_);
  has_changes_ = true;
}

void WebDocument::Delete() {
  document_.Delete(editor_);
  has_changes_ = true;
}

void WebDocument::SelectMoveType(int32_t item) {
  editor_.SetMoveTypeItem(item);
  document_.SetMoveType(item);
  has_changes_ = true;
}

bool WebDocument::Open(const std::string& name, const std::string& bytes) {
  if (!WriteFile(name, bytes) || !document_.Open(name, editor_)) return false;
  has_changes_ = false;
  return true;
}

SaveOutcome WebDocument::Save(std::string memo, int32_t move_type) {
  Store(std::move(memo), move_type);
  if (!document_.HasFileName()) return SaveOutcome::kNeedsName;
  if (!document_.Save(editor_)) return SaveOutcome::kFailed;
  has_changes_ = false;
  return SaveOutcome::kSaved;
}

bool WebDocument::SaveAs(const std::string& chosen, std::string memo, int32_t move_type) {
  editor_.Take(std::move(memo), move_type);
  if (!document_.SaveAs(chosen, editor_)) return false;
  has_changes_ = false;
  return true;
}

std::string WebDocument::SavedBytes() const {
  return ReadFileBytes(document_.SavedFileName()).value_or("");
}

}  // namespace kestrum::web
