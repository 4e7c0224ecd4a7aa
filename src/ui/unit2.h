// The readme window.
#pragma once

#include "platform/memo.h"
#include "platform/modal_window.h"

namespace kestrum {

class TForm2 : public TModalWindow {
 public:
  TForm2();

  TMemo* Memo1;
};

}  // namespace kestrum
