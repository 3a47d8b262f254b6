// What the files of the frame's Calc_Screen share among themselves (calc_screen.cpp, the
// building of the window, the Calculate path, the fields, the reports and the files): not for
// screens, which see calc_screen.h.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "app/frame/calc_screen.h"
#include "common/calc_file_layout.h"

class QKeyEvent;
class QWidget;

namespace kx {

// Calculate's caption while the results are current, and while they are stale.
extern const char* const Calc_Caption;
extern const char* const Stale_Caption;
// The general calculation-error message.
extern const std::string& Calc_Error_Text;
constexpr int Max_Decimals = File_Max_Decimals;

// The digits after the decimal point of a number written plainly ("0.0000062" 7, "20" 0); an
// exponent form or a text that is no plain number (a pipe code) says nothing of its decimals.
int Decimals_Shown(const std::string& text);
bool Is_Enter(const QKeyEvent* k);
// The screen a widget lies in, nullptr outside every screen.
Calc_Screen* Screen_Of(QWidget* w);
// The screen that has the focus.
extern QPointer<Calc_Screen> active_screen;

// The dialogs and services the Qt layer installs (Set_Print_Settings_Dialog and the others).
extern std::function<void()> print_settings_dialog;
extern std::function<void(Gas_Record&)> base_cond_dialog;
extern std::function<void(QComboBox*, const std::string&)> unit_list_filler;
extern std::function<void(const std::string&)> help_opener;
extern std::function<void(const Show_Device_Request&)> device_view;
extern Component_Editor component_editor;

// An input's colours, lock and tooltip: the field's own entry tooltip where it has one.
void Style_Field_Input(QWidget* control, int style, const Field_Spec& f);

// A command button's caption and tooltip where its declaration gives none.
struct Command_Text {
  const char* caption;
  const char* tooltip;
};
Command_Text Text_Of(Command c);

// The Print command's report (calc_screen_report.cpp).
void Print_As_Calculated(Calc_Screen& s);

}  // namespace kx
