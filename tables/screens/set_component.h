// The "Piping Components..." dialog, which builds one line of a piping-component list, and
// the list operations of the calculation screens (add, insert, change, remove a line).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/code_picker.h"

class QListWidget;

namespace kx {

inline constexpr int Set_Component_Form = 27;

// The line handed to the dialog (empty for a new one) and, after Add/Insert, the line built.
std::string& Component_Entry_Text();
// Non-zero: the fitting list offers the two relief-branch markers.
int& Relief_Branch_Mode();

// The pipe and fitting pickers behind the "?" buttons: given the current code, true with the
// chosen code when one was picked. The pipe picker is the pipe area's SelectPipe; the
// fitting picker is installed by the area that owns it (until then its button does nothing).
void Set_Component_Pipe_Picker(Code_Picker picker);
void Set_Component_Fitting_Picker(Code_Picker picker);

// Shows the dialog modally with the tabs allowed; Dialog_Flag 0 after Add/Insert (the line
// in Component_Entry_Text), -1 otherwise.
void Show_Set_Component(bool segment_tab, bool fitting_tab, bool editing);

// List operations: 0 when the list changed, -1 when it did not (cancelled, or nothing
// selected where a selection is needed; Edit_Component gives 0 with nothing selected).
// fittings_mode: 0 no fittings, 1 fittings, 2 fittings and relief-branch markers.
int Add_Component(QListWidget* list, int segments_flag, int fittings_mode);
int Insert_Component(QListWidget* list, int segments_flag, int fittings_mode);
int Edit_Component(QListWidget* list, int segments_flag, int fittings_flag);
int Delete_Component(QListWidget* list);

// The dialog's last inputs (SetComponent.ini), each item as far as the file held it:
// "KX50_COMP" (or the older "KX40_COMPONENT", which has no decimals header and no quantity),
// the decimals bounds and counts, length, quantity, the two list texts, the fitting list's
// display setting and selection, and the tab. Nothing for a file of another signature; the
// bytes written are of today's signature, a value left out written as a new dialog has it.
struct Component_Inputs {
  bool current = true;
  int decimals[2] = {0, 0};
  std::optional<double> length, quantity;
  std::optional<std::string> pipe, unit;
  std::optional<std::int32_t> setting, index;
  std::optional<std::int16_t> tab;
};
std::optional<Component_Inputs> Read_Component_Inputs(const std::string& path);
std::string Component_Inputs_Bytes(const Component_Inputs& inputs);

// The lines of a list box, for Sum_Component_List and the files.
std::vector<std::string> Component_Lines(const QListWidget* list);

}  // namespace kx
