#include "pipe/screens/calc_tap.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "pipe/engine/tap_calc.h"
#include "pipe/screens/select_pipe.h"

namespace kx {

namespace {

// The current layout, and the older one that names the equation by its short name.
std::vector<File_Line> Tap_Lines(bool equation_by_name) {
  std::vector<File_Line> lines;
  for (int i = 0; i <= 6; ++i) lines.push_back({.kind = File_Line::Kind::Value_Double, .index = i, .read_single = true});
  for (int i : {0, 1, 2}) lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i});
  // The elevation unit's list is refilled by the gas block's atmospheric-pressure method.
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = 4, .late = true});
  for (int i : {5, 6, 101, 102})
    lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i});
  File_Line equation{.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = 1, .no_code = -1};
  if (equation_by_name) equation.code_of_name = &Pipe_Eq_Code;
  lines.push_back(equation);
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::LST, .index = 2});
  lines.push_back({.kind = File_Line::Kind::Solve_For});
  return lines;
}

Screen_Spec Tap_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcTap");
  s.input_decimals_max = 6;
  s.result_decimals_max = 102;
  s.frames = {{0, "Tap Data..."}, {1, "Calculated Values..."}, {2, "Equivalent Pipe..."}};
  s.fields = {
      {.dat = 0, .caption = "Tap Diameter:", .calc = 0, .unit_list = "DUS", .unit_entry = 5, .frame = 0},
      {.dat = 1, .caption = "Flow Rate:", .calc = 1, .unit_list = "QUS", .unit_entry = 1, .frame = 0},
      {.dat = 2, .caption = "Line Pressure:", .lbl = 2, .unit_list = "PUS+PUS_ABS", .sorted_units = true,
       .unit_entry = 27, .frame = 0},
      {.dat = 3, .caption = "Pressure Drop:", .calc = 3, .units_of = 2, .frame = 0, .kind = Value_Kind::Not_Negative},
      {.dat = 4, .caption = "Elevation:", .lbl = 4, .unit_list = "LUS", .unit_entry = 3, .frame = 0,
       .kind = Value_Kind::Elevation},
      {.dat = 5, .caption = "Flowing Temp:", .lbl = 5, .unit_list = "TUS", .unit_entry = 3, .frame = 0,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = 6, .caption = "Shape Factor:", .calc = 6, .unit_list = "EUS", .unit_entry = 0, .frame = 0},
      {.dat = 100, .caption = "Flow Mode:", .lbl = 100, .frame = 1, .whole_text = true},
      {.dat = 101, .caption = "Tap Velocity:", .lbl = 101, .unit_list = "VELUS", .unit_entry = 0, .frame = 1},
      {.dat = 102, .caption = "Pipe Length:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 2},
  };
  s.lists = {{.index = 1, .caption = "Flow Equation:", .lbl = 0, .keyword = "EQ", .default_entry = -1, .frame = 2,
              .tooltip = "Select An Equation From The List"},
             {.index = 2, .caption = "Pipe Size:", .lbl = 7, .keyword = "PIPE", .default_entry = -1, .frame = 2,
              .tooltip = "Select A Pipe Size/Type From The List"}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  s.solve_for = {0, 1, 3, 6};
  s.file_lines = Tap_Lines(false);
  Calc_File_Layout older{"KX50_TAP", s.input_decimals_max, s.result_decimals_max, Tap_Lines(true), false};
  older.gas_record = true;
  s.older_layouts = {older};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcTap")) s.share = map->links;
  s.sample = {"Flow Through A Half Inch Tap",
              {{{Role::UNIT_LST, 0}, "Inches"},
               {{Role::DAT, 0}, "0.5"},
               {{Role::UNIT_LST, 1}, "Cfh"},
               {{Role::UNIT_LST, 2}, "Psi"},
               {{Role::DAT, 2}, "60"},
               {{Role::DAT, 3}, "3"},  // a drop of 10 psi ran the gas through the tap past the velocity limit
               {{Role::UNIT_LST, 4}, "Feet"},
               {{Role::DAT, 4}, "0"},
               {{Role::UNIT_LST, 5}, "Fahrenheit"},
               {{Role::DAT, 5}, "60"},
               {{Role::UNIT_LST, 6}, "Decimal"},
               {{Role::DAT, 6}, "0.9"},
               {{Role::UNIT_LST, 101}, "Ft/sec"},
               {{Role::UNIT_LST, 102}, "Feet"},
               {{Role::LST, 1}, "Weymouth"},
               {{Role::LST, 2}, "2 STL SCH40"}},
              1};
  s.help = {"The gas flow through a tap drilled into a main, from the line pressure, the pressure drop across the "
            "tap, the flowing temperature and the tap's shape factor; any one of tap diameter, flow, pressure drop "
            "and shape factor is solved from the others. The screen also shows whether the flow is choked, the "
            "gas velocity in the tap bore against the velocity limit of the preferences, and the length of a "
            "chosen pipe that passes the same flow with the same pressure drop, with the shape factor as its "
            "efficiency.",
            {"Tap Calculation - Derived From American Gas Association, Report No 3, Orifice Metering of Natrual "
             "Gas, 3rd Ed, 1992."}};
  s.report = Tap_Report();
  s.report.solved_sentences = {
      {0, "Tap Diameter"}, {1, "Flow Rate"}, {3, "Pressure Drop"}, {6, "Shape Factor / Flow Efficiency"}};
  s.report.violation.holds = Violation_Ignored_Of<CalcTap>();
  return s;
}

}  // namespace

CalcTap::CalcTap() : Small_Pipe_Screen(Tap_Spec()) {}

void CalcTap::Set_Up() {
  Add_Pipe_List_Buttons(this, 2, LST(2));
  if (QPushButton* clear = CMD(8)) {
    disconnect(clear, &QPushButton::clicked, this, nullptr);
    connect(clear, &QPushButton::clicked, this, Guarded([this] { Clear_Tap(); }));
  }
}

// Clear empties every input and starts both equivalent-pipe lists at their first entries,
// though the screen opens with none chosen.
void CalcTap::Clear_Tap() {
  Clear_All();
  for (QComboBox* list : {LST(1), LST(2)})
    if (list && list->count() > 0) {
      const QSignalBlocker block(list);
      list->setCurrentIndex(0);
    }
  Clear_Form();
}

void CalcTap::Set_Patm(int code) { Adapt_Elevation(code, 4); }

void CalcTap::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  Violation_Ignored = 0;
  const Tap_Run run = Run_Tap(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Compressibility = run.Compressibility;
  Violation_Ignored = run.Violation_Ignored;
  Show_Outcome(run, report);
}

QWidget* Create_CalcTap() { return Create_Screen<CalcTap>(); }

}  // namespace kx
