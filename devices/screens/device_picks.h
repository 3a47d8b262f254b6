// What the regulator and relief-valve screens share besides the frame's device pick: their
// selection screen as a picker, the source screens whose device they take, and the reading of
// their unit texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/frame/share.h"

class QComboBox;

namespace kx {

// The device picker "Device Selection..." of a kind (Select_Device_Kind: 0 regulators without
// the table-sized ones in the full list, 1 relief valves, 2 all regulators) as a device pick's
// selection screen: true with the picked code.
std::function<bool(std::string& code)> Device_Selector(int select_kind);

// A share link's taking condition: the block comes from a screen of one of these source kinds.
std::function<bool(const Shared_Block&)> From_Source_Kinds(std::vector<std::string> kinds);

// A unit text read from a file, trimmed: selected when the list has it; an empty text leaves
// the list without a selection.
void Select_Read_Unit(QComboBox* list, const std::string& text);

}  // namespace kx
