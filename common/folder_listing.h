// Listing the files of a folder for the file-name lists (property tables, sizing tables,
// specification documents, gas-property files). Qt-free, on std::filesystem.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx {

// The names (without folder) of the normal, not hidden files of a folder whose names end
// with the extension (".ppf"; compared exactly), in alphabetical order. When the folder
// cannot be listed the result is empty and *failed (when given) is set.
std::vector<std::string> List_Folder_Files(const std::string& folder, std::string_view extension,
                                           bool* failed = nullptr);

}  // namespace kx
