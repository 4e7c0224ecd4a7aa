#include "motion/state_code.h"

namespace kestrum {
namespace {

// The fixed lines of each block, written as whole pieces: a document's code
// is thousands of blocks, and each append costs about as much as its bytes.
constexpr std::string_view kInitVelHead = "[State InitVel]\r\ntype = VelAdd \r\n";
constexpr std::string_view kAccelHead = "\r\n[State Accel]\r\ntype = VelAdd \r\ntrigger1 = 1\r\n";
constexpr std::string_view kFrictionHead =
    "\r\n[State Friction]\r\ntype = VelMul \r\ntrigger1 = 1\r\n";

void AppendValueLine(std::string& out, std::string_view axis, std::string_view value) {
  out.append(axis).append(" = ").append(value).append("\r\n");
}

}  // namespace

std::string BuildStateCode(std::string_view axis, std::string_view velocity, std::string_view accel,
                           std::string_view friction, InitTrigger trigger) {
  std::string out;
  out.reserve(320);  // all three blocks with 15-digit values
  out += kInitVelHead;
  // Engines differ on !animelemtime(0); Time = 0 is true on the first tick alone.
  out += trigger == InitTrigger::kTimeZero ? "trigger1 = Time = 0\r\n"
                                           : "trigger1 = !animelemtime(0)\r\n";
  AppendValueLine(out, axis, velocity);
  // Byte-exact: only the texts the real format gives for 0 and 1 are neutral.
  if (accel != "0") {
    out += kAccelHead;
    AppendValueLine(out, axis, accel);
  }
  if (friction != "1") {
    out += kFrictionHead;
    AppendValueLine(out, axis, friction);
  }
  return out;
}

}  // namespace kestrum
