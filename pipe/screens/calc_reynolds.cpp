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
  using namespace rey;
  Screen_Spec s = Catalogue_Spec("CalcReynolds");
  s.input_decimals_max = 5;
  s.result_decimals_max = 101;
  s.frames = {{Data_Frame, "Flow Data..."}, {Results_Frame, "Calculated Values..."}};
  s.fields = {
      {.dat = Size,
       .caption = "Diameter:",
       .calc = Size,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Data_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{Pipe_Button, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Data_Button, "i", "Click To Display Pipe Data"}}},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh", .frame = Data_Frame,
       .refusal = "Unacceptable Flow Value..."},
      {.dat = Pressure, .caption = "Pressure:", .lbl = Pressure, .unit_list = "PUS+PUS_ABS", .sorted_units = true,
       .unit = "Psi", .frame = Data_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Data_Frame, .kind = Value_Kind::Elevation},
      {.dat = Temperature, .caption = "Flowing Temp:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Data_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Reynolds, .caption = "Reynolds Number:", .calc = Reynolds, .frame = Data_Frame},
      {.dat = Velocity, .caption = "Velocity:", .lbl = Velocity, .unit_list = "VELUS", .unit = "Ft/sec",
       .frame = Results_Frame},
      {.dat = Critical, .caption = "Critical Reynolds Number:", .lbl = Critical_Label, .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {17, Command::Help}};
  s.solve_for = {Size, Flow, Reynolds};
  s.default_solve_for = Size;
  // After the values: the five input units (the elevation's once the atmospheric-pressure
  // method has refilled its list), the velocity unit, the diameter text and the mode.
  for (int dat : {Flow, Pressure, Elevation, Temperature, Reynolds})
    s.file_lines.push_back({File_Line::Kind::Value_Single, Role::DAT, dat});
  for (int u : {Size, Flow, Pressure, Elevation, Temperature})
    s.file_lines.push_back(Saved_Text_Line(Role::UNIT_LST, u, u == Elevation));
  s.file_lines.push_back(Saved_Text_Line(Role::UNIT_LST, Velocity));
  s.file_lines.push_back(Saved_Text_Line(Role::DAT_LST, Size));
  s.file_lines.push_back(Solve_For_Line());
  s.revision_line = false;
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  std::vector<Share_Link> links = Flow_Data_Links();
  links.push_back(Share_Value("Velocity_Units", {Role::UNIT_LST, Velocity}));
  s.share = Share_Links("CalcReynolds", std::move(links));
  s.sample = {"Reynolds Number Of A 12 Inch Main",
              {{{Role::UNIT_LST, Size}, "Inches"},
               {{Role::DAT_LST, Size}, "12"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "1000000"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "100"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::UNIT_LST, Velocity}, "Ft/sec"}},
              Reynolds};
  s.help = {"The Reynolds number of a gas flow from the flow at base conditions, the inside diameter and "
            "the gas properties, or the flow or inside diameter that give a Reynolds number; with the gas "
            "velocity at flowing conditions against the velocity limit and the critical Reynolds number at "
            "which fully turbulent flow begins for the pipe's roughness.",
            {"Reynolds Number Calculation - Re = 0.01146 G Pb Q / (mu D Tb); critical Reynolds number "
             "20.912 (D / R) log10(3.7 D / R); American Gas Association, GEOP Series, Book D-1, 1990."}};
  s.report = Reynolds_Report();
  s.report.solved_sentences = {{Size, "Pipe Diameter"}, {Flow, "Flow Rate"}, {Reynolds, "Reynolds Number"}};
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
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcReynolds() { return Create_Screen<CalcReynolds>(); }

void CalcReynolds::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  atm_pressure = Last_Run_Of<Reynolds_Run>(*this).Atm_Pressure;
  compressibility = 1;
}

}  // namespace kx
