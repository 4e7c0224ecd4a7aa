#pragma once

#include "platform/application.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"

namespace kestrum {

// Start-up after the application object: title, the three windows in order,
// then the event loop until the main window closes. An exception that
// escapes start-up or the event loop is shown in the error box.
void RunProgram(Application& application, MessageBox& messages, FileDialogs& dialogs);

}  // namespace kestrum
