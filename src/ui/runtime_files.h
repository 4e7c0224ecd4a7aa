// The run-time files kestrum.ini and readme.txt: a folder copy of the program
// keeps them beside it, an installed one in its data folder.
#pragma once

#include <optional>
#include <string>

namespace kestrum {

// The bytes of the file `name` from the working directory, else from
// data_folder; none when neither holds a readable file of that name. An empty
// data_folder is not searched.
std::optional<std::string> ReadRuntimeFile(const std::string& name, const std::string& data_folder);

}  // namespace kestrum
