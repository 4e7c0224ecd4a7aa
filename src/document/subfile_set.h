// The subfiles of a document and the commands that move through the set.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "document/subfile.h"
#include "document/subfile_editor.h"

namespace kestrum {

inline constexpr std::string_view CaptionPrefix = "Kestrum 1.5 : ";

class TSubfileSet {
 public:
  TSubfileSet();  // one default record

  std::vector<TSubfile> Subfiles;  // never empty
  int32_t CurrentSubfile = 0;
  int32_t SubfileCount() const { return static_cast<int32_t>(Subfiles.size()); }

  // Window -> current record: text, Length, MoveType, Index = CurrentSubfile.
  void StoreSubfile(const TSubfileEditor& editor);
  // Current record -> window, with the navigation state and the caption.
  void ShowSubfile(TSubfileEditor& editor, std::string_view documentName) const;

  void Next(TSubfileEditor& editor, std::string_view documentName);
  void Previous(TSubfileEditor& editor, std::string_view documentName);
  void AddNew(TSubfileEditor& editor, std::string_view documentName);
  void Delete(TSubfileEditor& editor, std::string_view documentName);
  void MoveTypeClick(int32_t item);

  // Replaces the whole set (non-empty) and makes subfile 0 current.
  void Replace(std::vector<TSubfile> subfiles);
};

}  // namespace kestrum
