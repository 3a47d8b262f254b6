// A piping-component list on a declared screen: COMP(index) with its Add, Delete, Insert and
// Clear buttons at the end of a frame. Every change makes the results stale; a double click
// edits an entry.
#pragma once

#include <functional>

class QListWidget;

namespace kx {

class Calc_Screen;

struct Component_Box_Spec {
  int index = 0;  // COMP(index)
  int frame = 0;  // the FRM it is placed in
  int add = 0, del = 0, insert = 0, clear = 0;  // CMD indices of its buttons
  int segments = 1;  // the editor offers pipe segments
  int fittings = 0;  // 0 no fittings, 1 fittings, 2 fittings and relief-branch markers
};

// Builds the list and its buttons; `changed` runs after every change (after Clear_Form).
QListWidget* Build_Component_Box(Calc_Screen& screen, const Component_Box_Spec& spec,
                                 std::function<void()> changed = {});
QListWidget* Component_Box(const Calc_Screen& screen, int index);

}  // namespace kx
