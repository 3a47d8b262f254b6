/*
 * Averages two pressures of a gas line, linearly or hydraulically, and gives the result as
 * absolute, gauge and atmospheric pressure. PAve_Spec describes the screen, its file lines, its
 * shared values and its sample, and attaches the report, which is built by a function defined
 * elsewhere. Run_Calculation sends a snapshot of the inputs and the atmospheric method to the
 * engine and keeps the run. Gas_Block_Values and the report read their atmospheric pressures from
 * that kept run, not from the screen.
 */
#include "gas/screens/calc_pave.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/base/combo_lists.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "gas/engine/pave_calc.h"

namespace kx {

Report_Spec PAve_Report();  // calc_pave_report.cpp

namespace {

Screen_Spec PAve_Spec() {
  using namespace pave;
  Screen_Spec s = Catalogue_Spec("CalcPAve");
  s.input_decimals_max = 4;  // entry 4 is stored but belongs to no field
  s.result_decimals_max = 102;
  s.frames = {{Method_Frame, "Calculation Method..."}, {Data_Frame, "Data Values..."},
              {Results_Frame, "Calculated Values..."}};
  // The codes 1 and 2 are more than list positions: the file stores the code, and the report
  // chooses its citation by it. Renumbering them would change the meaning of saved files.
  s.lists = {{.index = Method, .entries = {{"Linear (Arithmetic) Average", 1}, {"Hydraulic Average", 2}},
              .default_entry = 1, .frame = Method_Frame, .tooltip = "Calculation Method - Select One From The List"}};
  // An elevation field also serves for an entered atmospheric pressure, under the caption in .atm.
  // The three averages have a label but no unit list and no .calc, as they are results and cannot
  // be chosen as the unknown.
  s.fields = {
      {.dat = Pressure1, .caption = "Pressure 1:", .lbl = Pressure1_Label, .unit_list = "PUS+PUS_ABS", .unit = "Psi", .frame = Data_Frame},
      {.dat = Elevation1, .caption = "Elevation 1:", .lbl = Elevation1, .unit_list = "LUS", .unit = "ft", .frame = Data_Frame,
       .atm = {.caption = "Atm Press 1:", .units = "PUS"}},
      {.dat = Pressure2, .caption = "Pressure 2:", .lbl = Pressure2_Label, .unit_list = "PUS+PUS_ABS", .unit = "Psi", .frame = Data_Frame,
       .initial = " "},
      {.dat = Elevation2, .caption = "Elevation 2:", .lbl = Elevation2, .units_of = Elevation1, .frame = Data_Frame,
       .initial = " ", .atm = {.caption = "Atm Press 2:"}},
      {.dat = Average_Absolute, .caption = "Average Absolute Pressure:", .lbl = Average_Absolute, .frame = Results_Frame},
      {.dat = Average_Gauge, .caption = "Average Gauge Pressure:", .lbl = Average_Gauge, .frame = Results_Frame},
      {.dat = Average_Atmospheric, .caption = "Average Atmospheric Pressure:", .lbl = Average_Atmospheric_Label, .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  // The order here is the order in the file. Only the four inputs have value lines; the averages
  // are not saved and come from a new calculation.
  s.file_lines = {{File_Line::Kind::Value_Double, Role::DAT, Pressure1},
                  {File_Line::Kind::Value_Double, Role::DAT, Elevation1},
                  {File_Line::Kind::Value_Double, Role::DAT, Pressure2},
                  {File_Line::Kind::Value_Double, Role::DAT, Elevation2}};
  // The unit texts (one a list lacks selects its first entry), Elevation 1's selected again
  // once the gas record's method has set its list; the method's code, bare.
  for (int i : {Pressure1, Elevation1, Pressure2})
    s.file_lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i,
                            .first_when_missing = true, .late = i == Elevation1});
  // The method code follows the unit texts. The value -1 for no code cannot be confused with the
  // two codes in use.
  s.file_lines.push_back(
      {.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = Method, .bare = true, .no_code = -1});
  s.gas_record = true;
  s.base_cond_screen = true;
  // No share group of its own: it trades its two pressures with the pipe-data block.
  if (const Share_Map_Entry* map = Share_Map("CalcPAve")) {
    // Without a map entry for this screen, the part and block keep their defaults.
    s.share_part = map->part;
    s.share_block = map->block;
  }
  // Both unit lists are linked to the one name Pressure_Units, each listed directly after the
  // pressure it belongs to.
  s.share = Share_Links("CalcPAve", {Share_Value("Inlet_Pressure", {Role::DAT, Pressure1}),
                                     Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure1}),
                                     Share_Value("Outlet_Pressure", {Role::DAT, Pressure2}),
                                     Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure2})});
  s.sample = {"Hydraulic Average Of Two Pressures",
              {{{Role::LST, Method}, "Hydraulic Average"},
               {{Role::UNIT_LST, Pressure1}, "Psi"},
               {{Role::UNIT_LST, Pressure2}, "Psi"},
               {{Role::DAT, Pressure1}, "100"},
               {{Role::DAT, Elevation1}, "0"},
               {{Role::DAT, Pressure2}, "50"},
               {{Role::DAT, Elevation2}, "0"}}};
  // For absolute pressures of 100 and 50 the linear average is 75. The hydraulic one is two thirds
  // of (150 - 5000 / 150), or 77.8, which lies nearer the higher pressure.
  s.help = {"The average absolute, gauge and atmospheric pressure between two conditions of a gas line, each "
            "a pressure at an elevation or with its atmospheric pressure entered.",
            {"Linear (Arithmetic) Average: the mean of the two absolute pressures.",
             "Hydraulic Average: two thirds of (P1 + P2 - P1 P2 / (P1 + P2)), Gas Processors Suppliers "
             "Association, Engineering Data Book, 1998."}};
  s.report = PAve_Report();
  return s;
}

}  // namespace

CalcPAve::CalcPAve() : Calc_Screen(PAve_Spec()) {}


void CalcPAve::Run_Calculation(bool report) {
  // Only the atmospheric method is taken from the gas record; the average needs no other property
  // of the gas.
  const PAve_Run run = Run_PAve(Snapshot(report), Screen_Gas_Record.Patm_Method);
  // Keeping the run does not depend on its outcome, so the gas block describes the latest attempt
  // even if that failed.
  Keep_Run(run);
  Show_Outcome(run, report);
}


QWidget* Create_CalcPAve() { return Create_Screen<CalcPAve>(); }

void CalcPAve::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  // The block's atmospheric-pressure line: the average of the two shown above.
  // The last calculation attempt's, 0 psia before the first.
  const PAve_Run* run = Kept_Run<PAve_Run>();
  const PAve_Run last = run ? *run : PAve_Run{};
  atm_pressure = Calc_Avg_Pressure(last.Atm_Pressure1, last.Atm_Pressure2);
  // The report asks its gas block only for the atmospheric pressure and its method, so this 0
  // merely fills the second output.
  compressibility = 0;
}

}  // namespace kx
