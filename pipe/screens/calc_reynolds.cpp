#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "pipe/engine/reynolds_calc.h"
#include "pipe/screens/small_pipe_screens.h"

namespace kx {

namespace {

Screen_Spec Reynolds_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcReynolds");
  s.input_decimals_max = 5;
  s.result_decimals_max = 101;
  s.frames = {{1, "Flow Data..."}, {2, "Calculated Values..."}};
  s.fields = {
      {.dat = 0,
       .caption = "Diameter:",
       .calc = 0,
       .unit_list = "DUS",
       .unit_entry = 5,
       .frame = 1,
       .tooltip_kind = 4,
       .code_list = "PIPE",
       .buttons = {{14, "?", "Click To Display Pipe Selection Screen"}, {15, "i", "Click To Display Pipe Data"}}},
      {.dat = 1, .caption = "Flow Rate:", .calc = 1, .unit_list = "QUS", .unit_entry = 1, .frame = 1,
       .refusal = "Unacceptable Flow Value..."},
      {.dat = 2, .caption = "Pressure:", .lbl = 2, .unit_list = "PUS+PUS_ABS", .sorted_units = true, .unit_entry = 27,
       .frame = 1},
      {.dat = 3, .caption = "Elevation:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 1,
       .kind = Value_Kind::Elevation},
      {.dat = 4, .caption = "Flowing Temp:", .lbl = 4, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = 5, .caption = "Reynolds Number:", .calc = 5, .frame = 1},
      {.dat = 100, .caption = "Velocity:", .lbl = 100, .unit_list = "VELUS", .unit_entry = 2, .frame = 2},
      {.dat = 101, .caption = "Critical Reynolds Number:", .lbl = 0, .frame = 2},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {17, Command::Help}};
  s.solve_for = {0, 1, 5};
  s.default_solve_for = 0;
  // After the values: the five input units (the elevation's once the atmospheric-pressure
  // method has refilled its list), the velocity unit, the diameter text and the mode.
  for (int i = 1; i <= 5; ++i) s.file_lines.push_back({File_Line::Kind::Value_Single, Role::DAT, i});
  for (int i = 0; i <= 4; ++i) s.file_lines.push_back(Saved_Text_Line(Role::UNIT_LST, i, i == 3));
  s.file_lines.push_back(Saved_Text_Line(Role::UNIT_LST, 100));
  s.file_lines.push_back(Saved_Text_Line(Role::DAT_LST, 0));
  s.file_lines.push_back(Solve_For_Line());
  s.revision_line = false;
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcReynolds")) s.share = map->links;
  s.sample = {"Reynolds Number Of A 12 Inch Main",
              {{{Role::UNIT_LST, 0}, "Inches"},
               {{Role::DAT_LST, 0}, "12"},
               {{Role::UNIT_LST, 1}, "Cfh"},
               {{Role::DAT, 1}, "1000000"},
               {{Role::UNIT_LST, 2}, "Psi"},
               {{Role::DAT, 2}, "100"},
               {{Role::UNIT_LST, 3}, "Feet"},
               {{Role::DAT, 3}, "0"},
               {{Role::UNIT_LST, 4}, "Fahrenheit"},
               {{Role::DAT, 4}, "60"},
               {{Role::UNIT_LST, 100}, "Ft/sec"}},
              5};
  s.help = {"The Reynolds number of a gas flow from the flow at base conditions, the inside diameter and "
            "the gas properties, or the flow or inside diameter that give a Reynolds number; with the gas "
            "velocity at flowing conditions against the velocity limit and the critical Reynolds number at "
            "which fully turbulent flow begins for the pipe's roughness.",
            {"Reynolds Number Calculation - Re = 0.01146 G Pb Q / (mu D Tb); critical Reynolds number "
             "20.912 (D / R) log10(3.7 D / R); American Gas Association, GEOP Series, Book D-1, 1990."}};
  s.report = Reynolds_Report();
  s.report.solved_sentences = {{0, "Pipe Diameter"}, {1, "Flow Rate"}, {5, "Reynolds Number"}};
  return s;
}

}  // namespace

CalcReynolds::CalcReynolds() : Small_Pipe_Screen(Reynolds_Spec()) {}

void CalcReynolds::Set_Up() {
  Connect_Pipe_Buttons();
}

void CalcReynolds::Set_Patm(int code) { Adapt_Elevation(code); }

void CalcReynolds::Run_Calculation(bool report) {
  const Reynolds_Run run = Run_Reynolds(Snapshot(report), Screen_Gas_Record);
  Atm_Pressure = run.Atm_Pressure;
  Velocity_Limit = run.Velocity_Limit;
  Show_Outcome(run, report);
}

QWidget* Create_CalcReynolds() { return Create_Screen<CalcReynolds>(); }

}  // namespace kx
