// Calculate for the page: a data text and the window's choices to what the
// window shows, and the same fit as the command line prints it.
#pragma once

#include <cstdint>
#include <string>

#include "motion/move_type.h"

namespace kestrum::web {

struct FitRequest {
  MoveType move_type = kFrictioned;  // the item chosen; values other than 0 and 1 fit as constant
  bool closest_move = false;         // the move type whose replay lands closest instead
  std::string axis = "X";
  bool best_fit = false;
  bool decimal_positions = false;
  bool time_trigger = false;
  std::string separator = ".";  // the locale's; "." unless it is one byte
  bool plot = false;            // also draw the picture
};

// Texts in the general real format with the request's separator, but the
// code, which always has ".".
struct FitView {
  bool enough = false;  // false: "more data needed for this kind of move", nothing else set
  std::string velocity;
  std::string friction;
  std::string accel;
  std::string deviation;
  std::string title;  // move type, method and deviation, as the plot is captioned
  std::string code;
  // The step table below its headers: one LF-ended line per position, five
  // tab-separated cells each, empty where a series is shorter.
  std::string cells;
  std::string svg;  // the command line's picture, when asked for
};

FitView Fit(const std::string& text, const FitRequest& request);

struct MoveChoice {
  bool found = false;  // false when no move type has enough positions
  MoveType move_type = kFrictioned;
};

// Choose move type: the move type whose replay lands closest.
MoveChoice ChooseMove(const std::string& text, const FitRequest& request);

// View mugen code after too few positions: the code of the result boxes'
// texts as they stand.
std::string BoxesCode(const std::string& axis, const std::string& velocity,
                      const std::string& accel, const std::string& friction, bool time_trigger);

// What `kestrum-cli fit` prints for the text with the same choices, one text
// per --output; all empty when there is not enough data, where it prints
// nothing.
struct CommandLineOutputs {
  std::string code;
  std::string table;
  std::string json;
  std::string svg;  // when the request asks for the picture
};

CommandLineOutputs CommandLineOutput(const std::string& text, const FitRequest& request);

}  // namespace kestrum::web
