#include "motion/state_code.h"

namespace kestrum {
namespace {

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

void AppendValueLine(std::string& out, std::string_view axis, std::string_view value) {
  out += axis;
  out += " = ";
  out += value;
  out += "\r\n";
}

void AppendEveryStepBlock(std::string& out, std::string_view header, std::string_view type,
                          std::string_view axis, std::string_view value) {
  AppendLine(out, "");
  AppendLine(out, header);
  AppendLine(out, type);
  AppendLine(out, "trigger1 = 1");
  AppendValueLine(out, axis, value);
}

}  // namespace

std::string BuildStateCode(std::string_view axis, std::string_view velocity, std::string_view accel,
                           std::string_view friction, InitTrigger trigger) {
  std::string out;
  out.reserve(320);  // all three blocks with 15-digit values
  AppendLine(out, "[State InitVel]");
  AppendLine(out, "type = VelAdd ");
  // Engines differ on !animelemtime(0); Time = 0 is true on the first tick alone.
  AppendLine(out, trigger == InitTrigger::kTimeZero ? "trigger1 = Time = 0"
                                                    : "trigger1 = !animelemtime(0)");
  AppendValueLine(out, axis, velocity);
  // Byte-exact: only the texts the real format gives for 0 and 1 are neutral.
  if (accel != "0") AppendEveryStepBlock(out, "[State Accel]", "type = VelAdd ", axis, accel);
  if (friction != "1") {
    AppendEveryStepBlock(out, "[State Friction]", "type = VelMul ", axis, friction);
  }
  return out;
}

}  // namespace kestrum
