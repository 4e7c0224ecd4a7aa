#pragma once

#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"

namespace kestrum {

// Start-up after the application object: title, the three windows in order,
// then the event loop until the main window closes. An exception that
// escapes start-up or the event loop is shown in the error box. A document
// given is opened as File > Open opens it, once the main window is shown.
void RunProgram(Application& application, MessageBox& messages, FileDialogs& dialogs,
                const std::optional<std::string>& document = std::nullopt);

}  // namespace kestrum
