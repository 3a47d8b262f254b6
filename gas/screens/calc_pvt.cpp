/*
 * Relates two states of one quantity of gas through P V / (Z T), solving for one of six values and
 * also giving the first volume at base conditions. PVT_Spec describes the screen and its current
 * file format, and PVT_Older adds two earlier formats so that their files still open.
 * Run_Calculation passes a snapshot and the full gas record to the engine and keeps the run. The
 * report's violation test and Gas_Block_Values depend on that kept run and allow for there being
 * none.
 */
#include "gas/screens/calc_pvt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/pvt_calc.h"

namespace kx {

Report_Spec PVT_Report();  // calc_pvt_report.cpp

namespace {

// The versions before the gas record: the values and units of today's lines, no atmospheric
// pressure or compressibility (it becomes None, the rest of the record stays), and only the
// title and notes (version 4) or no notes at all (version 2, which carries an item nothing uses).
std::vector<Calc_File_Layout> PVT_Older() {
  using namespace pvt;
  using K = File_Line::Kind;
  // Both older formats begin with the same values and unit texts, so these lines are built once
  // and copied into each layout. What is pushed onto one layout afterwards does not reach the
  // other.
  std::vector<File_Line> lines;
  // The older values are read as single precision, where today's lines use Value_Double.
  for (int i = Pressure1; i <= Elevation2; ++i) lines.push_back({K::Value_Single, Role::DAT, i});
  // Elevation 1's unit needs no late selection here, unlike in today's lines: these files hold no
  // gas record whose method would refill the list first.
  for (int i = Pressure1; i <= Temperature2; ++i)
    lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true});
  Calc_File_Layout kx40{"KX40_PVT", 7, 100, lines, false};
  kx40.decimals_bounds = false;
  kx40.lines.push_back({.kind = K::Solve_For});
  kx40.title_only = true;
  kx40.zf_method = 0;
  Calc_File_Layout kx20{"KX20_PVT", -1, 99, lines, false};
  kx20.decimals_bounds = false;
  // The unused item stands between the unit texts and the solve-for choice. Without this skip, the
  // choice would be read from the wrong item.
  kx20.lines.push_back({.kind = K::Skip});
  kx20.lines.push_back({.kind = K::Solve_For});
  kx20.no_notes = true;
  kx20.zf_method = 0;
  return {kx40, kx20};
}

Screen_Spec PVT_Spec() {
  using namespace pvt;
  Screen_Spec s = Catalogue_Spec("CalcPVT");
  s.input_decimals_max = 7;
  s.result_decimals_max = 100;
  s.frames = {{First_Frame, "First Conditions..."}, {Second_Frame, "Second Conditions..."},
              {Results_Frame, "Calculated Values..."}};
  // The six state values have .calc and can be solved for. The elevations and the base volume have
  // only labels. Unlike the second elevation, Temperature 2 has its own unit list, so the two
  // temperatures may be in different units.
  s.fields = {
      {.dat = Pressure1, .caption = "Pressure 1:", .calc = Pressure1, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = First_Frame},
      {.dat = Volume1, .caption = "Volume 1:", .calc = Volume1, .unit_list = "VOLUS", .unit = "Mcf", .frame = First_Frame},
      {.dat = Temperature1, .caption = "Temperature 1:", .calc = Temperature1, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = First_Frame},
      {.dat = Elevation1, .caption = "Elevation 1:", .lbl = Elevation1, .unit_list = "LUS", .unit = "Feet", .frame = First_Frame,
       .atm = {.caption = "Atm Pressure 1:", .pressure_list = Pressure1}},
      {.dat = Pressure2, .caption = "Pressure 2:", .calc = Pressure2, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Second_Frame},
      {.dat = Volume2, .caption = "Volume 2:", .calc = Volume2, .unit_list = "VOLUS", .unit = "Mcf", .frame = Second_Frame},
      {.dat = Temperature2, .caption = "Temperature 2:", .calc = Temperature2, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Second_Frame},
      {.dat = Elevation2, .caption = "Elevation 2:", .lbl = Elevation2, .units_of = Elevation1, .frame = Second_Frame,
       .atm = {.caption = "Atm Pressure 2:"}},
      {.dat = Base_Volume, .caption = "Volume At Base Conditions:", .lbl = Base_Volume, .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  // Each value offered here also needs .calc in its field and an entry in solved_sentences below.
  s.solve_for = {Pressure1, Volume1, Temperature1, Pressure2, Volume2, Temperature2};
  s.default_solve_for = Volume2;
  s.file_lines = {};
  // The loop ends at Elevation2, so the base volume, a result, is not saved. The field constants
  // set the order of the lines, and renumbering them would break the reading of existing files.
  for (int i = Pressure1; i <= Elevation2; ++i) s.file_lines.push_back({File_Line::Kind::Value_Double, Role::DAT, i});
  // The unit texts (one a list lacks selects its first entry); Elevation 1's only once the gas
  // record's method has refilled its list, and an empty one leaves it as the method set it.
  for (int i = Pressure1; i <= Temperature2; ++i)
    s.file_lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i,
                            .first_when_missing = true, .keep_when_empty = i == Elevation1, .late = i == Elevation1});
  s.file_lines.push_back({.kind = File_Line::Kind::Solve_For});
  s.gas_record = true;
  s.older_layouts = PVT_Older();
  s.base_cond_screen = true;
  // No share group of its own: it trades its two pressures with the pipe-data block.
  if (const Share_Map_Entry* map = Share_Map("CalcPVT")) {
    // The part and block are set only when the map knows this screen; otherwise they keep their
    // defaults.
    s.share_part = map->part;
    s.share_block = map->block;
  }
  // The two pressures have separate unit lists, yet both are linked to the single name
  // Pressure_Units.
  s.share = Share_Links("CalcPVT", {Share_Value("Inlet_Pressure", {Role::DAT, Pressure1}),
                                    Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure1}),
                                    Share_Value("Outlet_Pressure", {Role::DAT, Pressure2}),
                                    Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure2})});
  // Volume 2 is missing because it is the value solved for. With equal temperatures, 14.7 psia of
  // atmosphere and equal compressibilities, it would be 1000 x 214.7 / 114.7, about 1872 Mcf; the
  // compressibility at each pressure then shifts that figure.
  s.sample = {"Volume Of A Charge At A Lower Pressure",
              {{{Role::UNIT_LST, Pressure1}, "Psi"},
               {{Role::UNIT_LST, Volume1}, "Mcf"},
               {{Role::UNIT_LST, Temperature1}, "Fahrenheit"},
               {{Role::UNIT_LST, Pressure2}, "Psi"},
               {{Role::UNIT_LST, Volume2}, "Mcf"},
               {{Role::UNIT_LST, Temperature2}, "Fahrenheit"},
               {{Role::DAT, Pressure1}, "200"},
               {{Role::DAT, Volume1}, "1000"},
               {{Role::DAT, Temperature1}, "60"},
               {{Role::DAT, Elevation1}, "0"},
               {{Role::DAT, Pressure2}, "100"},
               {{Role::DAT, Temperature2}, "60"},
               {{Role::DAT, Elevation2}, "0"}},
              5};
  s.help = {"Two states of one quantity of gas by the real-gas law (P V / (Z T) is the same in both): any one "
            "of the six state values from the other five, and the first state's volume at base conditions.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993; the compressibility by the "
             "method of the base conditions."}};
  // This assignment replaces the complete report, so the sentences and the violation test must be
  // added after it.
  s.report = PVT_Report();
  s.report.solved_sentences = {{Pressure1, "First Pressure"},
                               {Volume1, "First Volume"},
                               {Temperature1, "First Temperature"},
                               {Pressure2, "Second Pressure"},
                               {Volume2, "The Second Volume was calculated."},
                               {Temperature2, "Second Temperature"}};
  // Before the first calculation there is no run, and the null check makes the answer false.
  s.report.violation.holds = [](const Calc_Print_Data& s) {
    const PVT_Run* run = s.Kept_Run<PVT_Run>();
    return run && run->Violation_Ignored != 0;
  };
  return s;
}

}  // namespace

CalcPVT::CalcPVT() : Calc_Screen(PVT_Spec()) {}

void CalcPVT::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  // The full gas record is passed, not just its atmospheric method, because the compressibility
  // method of the base conditions enters the calculation as well.
  const PVT_Run run = Run_PVT(Snapshot(report), Screen_Gas_Record, dialogue);
  // The run is kept before its outcome is shown and without testing it, so later readers see the
  // last attempt.
  Keep_Run(run);
  Show_Outcome(run, report);
}

// The atmospheric pressure is that of the first condition, or 0 while no run is kept. The
// compressibility is a fixed 0 and is not taken from the run.
void CalcPVT::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  const PVT_Run* run = Kept_Run<PVT_Run>();
  atm_pressure = run ? run->Atm_Pressure1 : 0;
  compressibility = 0;
}

QWidget* Create_CalcPVT() { return Create_Screen<CalcPVT>(); }

}  // namespace kx
