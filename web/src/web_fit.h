// Calculate for the page: a data text and the window's choices to what the
// window shows, and the same fit as the command line prints it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrum::web {

// Choices by the command line's names, so that the page and its tests speak
// as `kestrum-cli fit` does.
struct FitRequest {
  int32_t move_type = 0;      // as a subfile stores it: other values than 0 to 2 fit as constant
  bool closest_move = false;  // `--move auto`: the move type FitAndDescribeClosestMove picks
  std::string axis = "X";
  bool decimals = false;                 // `--decimals`
  std::string method = "classic";        // `--method`
  std::string recorded = "rounded";      // `--recorded`
  std::string trigger = "animelemtime";  // `--trigger`
  std::string separator = ".";           // the locale's; "." unless it is one byte
  bool plot = false;                     // also the picture
};

// Texts in the general real format with the request's separator, but the
// code and the picture, which always have ".".
struct FitView {
  // false: "more data needed for this kind of move"; only the picture is set,
  // of the positions there are and how many the move type needs.
  bool enough = false;
  int32_t move_type = 0;  // the move type fitted
  std::string velocity;
  std::string friction;
  std::string accel;
  std::string deviation;
  bool best = false;  // the best method, which says how many steps it reproduces
  std::size_t steps = 0;
  std::size_t steps_reproduced = 0;
  std::string code;
  // The step table below its headers: one LF-ended line per position, five
  // tab-separated cells each, empty where a series is shorter.
  std::string cells;
  // When asked for: `kestrum-cli fit --output svg` and its title.
  std::string svg;
  std::string title;
};

// An unknown name in the request throws a TypeError in the page.
FitView Fit(const std::string& text, const FitRequest& request);

// Choose move type: the move type FitAndDescribeClosestMove picks; -1 when
// no move type has enough positions.
int32_t ChooseMove(const std::string& text, const FitRequest& request);

// View mugen code after too few positions: the code of the result boxes'
// texts as they stand.
std::string BoxesCode(const std::string& axis, const std::string& velocity,
                      const std::string& accel, const std::string& friction,
                      const std::string& trigger);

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
