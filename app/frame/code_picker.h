// A picker behind a "?" button: opened on the current code, true with the picked code left in
// it, false when cancelled. The frame's equipment pickers and the piping-component dialog's
// take one.
#pragma once

#include <functional>
#include <string>

namespace kx {

using Code_Picker = std::function<bool(std::string& code)>;

}  // namespace kx
