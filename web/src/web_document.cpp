#include "web_document.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <utility>

#include "document/adp_input.h"
#include "files/input_file.h"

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

// The picked file in the memory file system, for the core to open as any
// other.
bool Upload(const std::string& name, const std::string& bytes) {
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

}  // namespace

WebDocument::WebDocument() { EnterDocumentsFolder(); }

std::string WebDocument::Text() const {
  const std::string& text = document_.Current().text;
  return text.substr(0, text.find('\0'));
}

void WebDocument::SetMoveType(int32_t item) { document_.SetMoveType(static_cast<MoveType>(item)); }

// The memory file system holds the file of the document shown, no other:
// the one it was opened from or last saved to.
bool WebDocument::Open(const std::string& name, const std::string& bytes) {
  const std::string old_name = document_.SavedFileName();
  const bool opened = Upload(name, bytes) && document_.Open(name);
  const std::string& unused = opened ? old_name : name;
  if (unused != document_.SavedFileName()) unlink(unused.c_str());
  return opened;
}

bool WebDocument::SaveAs(const std::string& chosen, std::string shown_text) {
  const std::string old_name = document_.SavedFileName();
  if (!document_.SaveAs(chosen, std::move(shown_text))) return false;
  if (old_name != document_.SavedFileName()) unlink(old_name.c_str());
  return true;
}

std::string WebDocument::SavedBytes() const {
  return ReadRegularFile(document_.SavedFileName(), kAdpSizeLimit).value_or("");
}

}  // namespace kestrum::web
