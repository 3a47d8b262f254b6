#include "gas/screens/average_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/units.h"
#include "gas/screens/gas_report.h"

namespace kx {

Screen_Spec Average_Spec(const std::string& window_name, List_Spec method_list) {
  Screen_Spec s = Catalogue_Spec(window_name);
  s.input_decimals_max = 2;
  s.frames = {{2, "Conditions..."}, {1, "Calculation Method..."}, {0, "Calculated Values..."}};
  method_list.index = 3;
  method_list.frame = 1;
  method_list.data_list = true;
  method_list.default_entry = -1;  // a new screen has no method until a file or a share gives one
  method_list.tooltip = "Calculation Method - Select One From The List";
  s.lists = {method_list};
  s.fields = {
      {.dat = 0, .caption = "Average Pressure:", .lbl = 0, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 2,
       .refusal = "Unacceptable Pressure Value..."},
      {.dat = 1, .caption = "Average Temp:", .lbl = 1, .unit_list = "TUS", .unit_entry = 3, .frame = 2,
       .refusal = "Unacceptable Temperature Value..."},
      {.dat = 2, .caption = "Elevation:", .lbl = 2, .unit_list = "LUS", .unit_entry = 3, .frame = 2, .initial = " ",
       .atm = {.caption = "Atm Press:", .pressure_list = 0}},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  s.file_lines = {{File_Line::Kind::Value_Double, Role::DAT, 0},
                  {File_Line::Kind::Value_Double, Role::DAT, 1},
                  {File_Line::Kind::Value_Double, Role::DAT, 2}};
  s.gas_record = true;
  s.base_cond_screen = true;
  if (const Share_Map_Entry* map = Share_Map(window_name)) {
    s.share_part = map->part;
    s.share = map->links;
  }
  return s;
}

File_Line Unit_Line(int list) {
  return {.kind = File_Line::Kind::List_Text,
          .role = Role::UNIT_LST,
          .index = list,
          .first_when_missing = true,
          .keep_when_empty = true,
          .late = list == 2};
}

File_Line Method_Code_Line() {
  return {.kind = File_Line::Kind::List_Code, .role = Role::DAT_LST, .index = 3, .no_code = -1};
}

std::string Average_Screen::Text(int dat) const {
  const QLineEdit* e = DAT(dat);
  return e ? e->text().toStdString() : "";
}

std::string Average_Screen::Unit(int list) const {
  const QComboBox* u = UNIT_LST(list);
  return u ? u->currentText().toStdString() : "";
}

void Average_Screen::Print_Conditions(Gas_Report& report) const {
  report.Field("Average Pressure", Text(0) + " " + Unit(0));
  report.Field("Average Temperature", Text(1) + " " + Unit(1));
  if (LBL(2)->isEnabled()) {
    std::string caption = LBL(2)->text().toStdString();
    if (!caption.empty()) caption.pop_back();
    report.Field(caption, Text(2) + " " + Unit(2));
  }
}

}  // namespace kx
