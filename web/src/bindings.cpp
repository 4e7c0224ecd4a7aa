// What the page's scripts see of the module. Strings are 8-bit texts, one
// character per byte.
#include <emscripten/bind.h>

#include "kestrum/version.h"
#include "web_document.h"
#include "web_fit.h"

namespace kestrum::web {
namespace {

std::string ProgramTitle() { return std::string(kProgramTitle); }

}  // namespace

EMSCRIPTEN_BINDINGS(kestrum) {
  using emscripten::class_;
  using emscripten::function;
  using emscripten::value_object;

  function("programTitle", &ProgramTitle);

  value_object<FitRequest>("FitRequest")
      .field("moveType", &FitRequest::move_type)
      .field("closestMove", &FitRequest::closest_move)
      .field("axis", &FitRequest::axis)
      .field("bestFit", &FitRequest::best_fit)
      .field("decimalPositions", &FitRequest::decimal_positions)
      .field("timeTrigger", &FitRequest::time_trigger)
      .field("separator", &FitRequest::separator)
      .field("plot", &FitRequest::plot);
  value_object<FitView>("FitView")
      .field("enough", &FitView::enough)
      .field("velocity", &FitView::velocity)
      .field("friction", &FitView::friction)
      .field("accel", &FitView::accel)
      .field("deviation", &FitView::deviation)
      .field("title", &FitView::title)
      .field("code", &FitView::code)
      .field("cells", &FitView::cells)
      .field("svg", &FitView::svg);
  value_object<MoveChoice>("MoveChoice")
      .field("found", &MoveChoice::found)
      .field("moveType", &MoveChoice::move_type);
  function("fit", &Fit);
  function("chooseMove", &ChooseMove);
  function("boxesCode", &BoxesCode);
  value_object<CommandLineOutputs>("CommandLineOutputs")
      .field("code", &CommandLineOutputs::code)
      .field("table", &CommandLineOutputs::table)
      .field("json", &CommandLineOutputs::json)
      .field("svg", &CommandLineOutputs::svg);
  function("commandLineOutput", &CommandLineOutput);

  value_object<PageView>("PageView")
      .field("memo", &PageView::memo)
      .field("moveType", &PageView::move_type)
      .field("nextEnabled", &PageView::next_enabled)
      .field("previousEnabled", &PageView::previous_enabled)
      .field("addNewEnabled", &PageView::add_new_enabled)
      .field("subfileNumber", &PageView::subfile_number)
      .field("documentName", &PageView::document_name);
  emscripten::enum_<SaveOutcome>("SaveOutcome")
      .value("saved", SaveOutcome::kSaved)
      .value("needsName", SaveOutcome::kNeedsName)
      .value("failed", SaveOutcome::kFailed);
  class_<WebDocument>("Document")
      .constructor<>()
      .function("view", &WebDocument::View)
      .function("caption", &WebDocument::Caption)
      .function("hasChanges", &WebDocument::HasChanges)
      .function("store", &WebDocument::Store)
      .function("next", &WebDocument::Next)
      .function("previous", &WebDocument::Previous)
      .function("addNew", &WebDocument::AddNew)
      .function("deleteSubfile", &WebDocument::Delete)
      .function("selectMoveType", &WebDocument::SelectMoveType)
      .function("edit", &WebDocument::Edit)
      .function("open", &WebDocument::Open)
      .function("save", &WebDocument::Save)
      .function("saveAs", &WebDocument::SaveAs)
      .function("savedName", &WebDocument::SavedName)
      .function("savedBytes", &WebDocument::SavedBytes);
}

}  // namespace kestrum::web
