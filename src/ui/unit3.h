// The code window: the state-controller text, for the user to copy.
#pragma once

#include "platform/memo.h"
#include "platform/modal_window.h"

namespace kestrum {

class TForm3 : public TModalWindow {
 public:
  TForm3();

  TMemo* Memo1;
};

}  // namespace kestrum
