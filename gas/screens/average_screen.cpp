/*
 * Average_Spec fills one Screen_Spec with what the screens have in common, and the helpers beside
 * it give the pieces a screen adds or reads itself: file lines for units and method, the selected
 * method's code, and the head of its report. Nothing here keeps state; each function returns a
 * fresh value that its caller may extend. One index per quantity serves its value, caption and
 * unit list alike, so fields, file lines, share links and report rows must agree on it.
 */
#include "gas/screens/average_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/units.h"
#include "gas/engine/gas_props_calc.h"
#include "gas/screens/gas_report_rows.h"

namespace kx {

Screen_Spec Average_Spec(const std::string& window_name, List_Spec method_list) {
  using namespace avg;
  Screen_Spec s = Catalogue_Spec(window_name);
  s.input_decimals_max = 2;
  s.frames = {{Conditions_Frame, "Conditions..."}, {Method_Frame, "Calculation Method..."},
              {Results_Frame, "Calculated Values..."}};
  // The list arrives by value, so the caller's own copy stays as it was. Its entries or keyword
  // are kept, while the settings below replace whatever the caller gave for them.
  method_list.index = Method;
  method_list.frame = Method_Frame;
  method_list.data_list = true;
  method_list.default_entry = -1;  // a new screen has no method until a file or a share gives one
  method_list.tooltip = "Calculation Method - Select One From The List";
  s.lists = {method_list};
  s.fields = {
      {.dat = Pressure, .caption = "Average Pressure:", .lbl = Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Conditions_Frame, .refusal = "Unacceptable Pressure Value..."},
      {.dat = Temperature, .caption = "Average Temp:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Conditions_Frame, .refusal = "Unacceptable Temperature Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet", .frame = Conditions_Frame,
       .initial = " ", .atm = {.caption = "Atm Press:", .pressure_list = Pressure}},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  // Only the three values are listed; the lines for the units and the method come separately from
  // Unit_Line and Method_Code_Line.
  s.file_lines = {{File_Line::Kind::Value_Double, Role::DAT, Pressure},
                  {File_Line::Kind::Value_Double, Role::DAT, Temperature},
                  {File_Line::Kind::Value_Double, Role::DAT, Elevation}};
  s.gas_record = true;
  s.base_cond_screen = true;
  // A window without a share map entry keeps the share_part it already had.
  if (const Share_Map_Entry* map = Share_Map(window_name)) s.share_part = map->part;
  s.share = Share_Links(
      window_name,
      {Share_Value("ZF_Method", {Role::DAT_LST, Method}), Share_Value("Pressure", {Role::DAT, Pressure}),
       Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}), Share_Value("Temperature", {Role::DAT, Temperature}),
       Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
       Share_Value("Elevation", {Role::DAT, Elevation}), Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation})});
  return s;
}

File_Line Unit_Line(int list) {
  using namespace avg;
  return {.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = list, .first_when_missing = true,
          .keep_when_empty = true, .late = list == Elevation};
}

File_Line Method_Code_Line() {
  using namespace avg;
  // The line carries the method's code, not its text, so an entry can be reworded without touching
  // saved files, but its code must stay the same.
  return {.kind = File_Line::Kind::List_Code, .role = Role::DAT_LST, .index = Method, .no_code = -1};
}

int Average_Method_Code(const Calc_Print_Data& screen) {
  using namespace avg;
  return screen.Code(Role::DAT_LST, Method);
}

std::vector<Report_Row> Average_Condition_Rows() {
  using namespace avg;
  // This row is worked out from the print data when the report asks for it, because its caption
  // and its presence can change while the screen is in use. The other two rows are fixed.
  Report_Row third = Report_Expanded([](const Calc_Print_Data& s) -> std::vector<Report_Row> {
    if (!s.Enabled(Role::LBL, Elevation)) return {};
    std::string caption = s.Text(Role::LBL, Elevation);
    // Drops the last character whatever it is, so the caption must end in its colon: "Atm Press:"
    // gives "Atm Press". The test matters because pop_back on an empty string is undefined.
    if (!caption.empty()) caption.pop_back();  // the colon
    return {Report_Field(caption, {Role::DAT, Elevation}, Control_Ref{Role::UNIT_LST, Elevation})};
  });
  return {Report_Field("Average Pressure", {Role::DAT, Pressure}, Control_Ref{Role::UNIT_LST, Pressure}),
          Report_Field("Average Temperature", {Role::DAT, Temperature}, Control_Ref{Role::UNIT_LST, Temperature}),
          third};
}

Report_Spec Average_Method_Report(std::string kind) {
  using namespace avg;
  Report_Spec r;
  r.kind = std::move(kind);
  r.prompt = "Unknown Printer Error...";
  r.rows = Average_Condition_Rows();
  // The closing blank row separates the method from the result rows a screen appends after these.
  r.rows.insert(r.rows.end(),
                {Report_Blank(), Report_Field("Calculation Method", {Role::DAT_LST, Method}), Report_Blank()});
  // No sentence names what was calculated: the notes open with the status alone.
  r.notes = {Report_Status("*** Calculation Not Completed ***")};
  // The loop keeps the returned temporary alive, so its rows can be moved out instead of copied.
  for (Report_Row& row :
       Results_Comment_Rows("These values are only valid within the constraints of the specified calculation method."))
    r.notes.push_back(std::move(row));
  return r;
}

}  // namespace kx
