// What the page's scripts see of the module. Strings are 8-bit texts, one
// character per byte.
#include <emscripten/bind.h>

#include <string>

#include "document/adp_input.h"
#include "files/shown_name.h"
#include "kestrum/version.h"
#include "scan/data_text_flaw.h"
#include "web_document.h"
#include "web_fit.h"

namespace kestrum::web {
namespace {

std::string ProgramTitle() { return std::string(kProgramTitle); }

// A double holds it exactly: JavaScript has no 64-bit integers of its own.
double DocumentSizeLimit() { return static_cast<double>(kAdpSizeLimit); }

// The wrapper gives embind a plain std::string signature to bind, and the string converted from
// the script lives until the call returns.
DataTextFlaw FlawOf(const std::string& bytes) { return FindDataTextFlaw(bytes); }

std::string ShownName(const std::string& name) { return ShownFileName(name); }

}  // namespace

// The registrations run while the module starts, before a script can call it. The quoted names are
// what scripts use, so a C++ member can be renamed freely, but changing a quoted name breaks its
// callers.
EMSCRIPTEN_BINDINGS(kestrum) {
  using emscripten::class_;
  using emscripten::function;
  using emscripten::value_object;

  function("programTitle", &ProgramTitle);
  function("documentSizeLimit", &DocumentSizeLimit);
  // Scripts get enum objects, not numbers, and compare them with the entries under DataTextFlaw.
  // An enumerator without an entry here would arrive as undefined.
  emscripten::enum_<DataTextFlaw>("DataTextFlaw")
      .value("none", DataTextFlaw::kNone)
      .value("nulByte", DataTextFlaw::kNulByte)
      .value("utf16", DataTextFlaw::kUtf16);
  function("dataTextFlaw", &FlawOf);
  function("shownFileName", &ShownName);

  // A value_object is copied field by field from a plain script object. Embind throws a TypeError
  // when a field listed here is absent, so the defaults in FitRequest do not fill gaps for the
  // page: it has to pass all nine fields, even those it leaves at their usual value.
  value_object<FitRequest>("FitRequest")
      .field("moveType", &FitRequest::move_type)
      .field("closestMove", &FitRequest::closest_move)
      .field("axis", &FitRequest::axis)
      .field("decimals", &FitRequest::decimals)
      .field("method", &FitRequest::method)
      .field("recorded", &FitRequest::recorded)
      .field("trigger", &FitRequest::trigger)
      .field("separator", &FitRequest::separator)
      .field("plot", &FitRequest::plot);
  // Results travel the other way as plain copies, which the script need not free. Each field is
  // present even when enough is false, then holding its default unless the picture was drawn.
  value_object<FitView>("FitView")
      .field("enough", &FitView::enough)
      .field("moveType", &FitView::move_type)
      .field("velocity", &FitView::velocity)
      .field("friction", &FitView::friction)
      .field("accel", &FitView::accel)
      .field("deviation", &FitView::deviation)
      .field("best", &FitView::best)
      .field("steps", &FitView::steps)
      .field("stepsReproduced", &FitView::steps_reproduced)
      .field("title", &FitView::title)
      .field("code", &FitView::code)
      .field("cells", &FitView::cells)
      .field("svg", &FitView::svg);
  function("fit", &Fit);
  function("chooseMove", &ChooseMove);
  function("boxesCode", &BoxesCode);
  value_object<CommandLineOutputs>("CommandLineOutputs")
      .field("code", &CommandLineOutputs::code)
      .field("table", &CommandLineOutputs::table)
      .field("json", &CommandLineOutputs::json)
      .field("svg", &CommandLineOutputs::svg);
  function("commandLineOutput", &CommandLineOutput);

  // Unlike the value objects, a Document is a handle to a C++ object that keeps its state between
  // calls, and the script has to call the handle's delete() to free it. Embind provides that
  // method itself, which is why removing a subfile is bound as deleteSubfile.
  class_<WebDocument>("Document")
      .constructor<>()
      .function("text", &WebDocument::Text)
      .function("moveType", &WebDocument::MoveTypeValue)
      .function("currentIndex", &WebDocument::CurrentIndex)
      .function("canGoNext", &WebDocument::CanGoNext)
      .function("canGoPrevious", &WebDocument::CanGoPrevious)
      .function("displayName", &WebDocument::DisplayName)
      .function("hasChanges", &WebDocument::HasChanges)
      .function("hasFileName", &WebDocument::HasFileName)
      .function("store", &WebDocument::Store)
      .function("noteTextEdited", &WebDocument::NoteTextEdited)
      .function("setMoveType", &WebDocument::SetMoveType)
      .function("next", &WebDocument::Next)
      .function("previous", &WebDocument::Previous)
      .function("addNew", &WebDocument::AddNew)
      .function("deleteSubfile", &WebDocument::Delete)
      .function("open", &WebDocument::Open)
      .function("saveAs", &WebDocument::SaveAs)
      .function("save", &WebDocument::Save)
      .function("savedName", &WebDocument::SavedName)
      .function("savedBytes", &WebDocument::SavedBytes);
}

}  // namespace kestrum::web
