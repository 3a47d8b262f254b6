/*
 * Declares the compressor screen as data and runs its calculation. Compressor_Spec fills one
 * Screen_Spec with the lists, fields, buttons, file lines, sample, help and report, and the
 * constructor hands it to Duty_Screen. On a calculation the inputs travel as a snapshot to
 * Run_Compressor in the engine, and the run that comes back is kept and then shown. The comp_duty
 * indices tie the parts together: the same number names a field, its unit list, its line in the
 * file and its row in the report, so a change to one has to be carried through the others.
 */
#include "utilities/screens/calc_compressor.h"
#include "utilities/screens/calc_compressor_report.h"

#include "common/file_line_as_stored.h"
#include "utilities/engine/compressor_calc.h"

namespace kx {

namespace {

Screen_Spec Compressor_Spec() {
  using namespace comp_duty;
  Screen_Spec s = Catalogue_Spec("CalcCompressor");  // 51, "Compressor Values...", "cmp", "KX50_CMP"
  s.input_decimals_max = 10;
  s.result_decimals_max = 102;
  s.frames = {{Operating_Frame, "Operating Data..."}, {Results_Frame, "Calculated Values..."}};
  // The number in each entry is the method's code, not its position: the rule of thumb is shown
  // first but has code 1, adiabatic has 0 and polytropic 3. The report picks its references by
  // these codes, so entries may be reordered but not renumbered on their own.
  s.lists = {{.index = Method,
              .caption = "Calculation Method:",
              .lbl = Method_Label,
              .entries = {{"Rule of Thumb", 1}, {"Theoretic (Adiabatic)", 0}, {"Theoretic (Polytropic)", 3}},
              .default_entry = 0,
              .frame = Operating_Frame,
              .tooltip = "Select A Calculation Method From The List"}};
  // The five fields with .calc are the ones that can be solved for; the others carry .lbl instead.
  // The discharge pressure has no unit list and follows the suction pressure's, so the file lines,
  // the sample and the report name Suction wherever its unit is needed.
  s.fields = {
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Mcfd",
       .frame = Operating_Frame},
      {.dat = Suction,
       .caption = "Suction Pressure:",
       .calc = Suction,
       .unit_list = "PUS+PUS_ABS",
       .unit = "Psi",
       .frame = Operating_Frame},
      {.dat = Discharge, .caption = "Discharge Pressure:", .calc = Discharge, .units_of = Suction,
       .frame = Operating_Frame},
      {.dat = Temperature,
       .caption = "Inlet Temperature:",
       .lbl = Temperature,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Operating_Frame,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Elevation,
       .caption = "Elevation:",
       .lbl = Elevation,
       .unit_list = "ZUS",
       .unit = "Feet",
       .frame = Operating_Frame,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Suction}},
      {.dat = Efficiency,
       .caption = "Efficiency:",
       .calc = Efficiency,
       .unit_list = "EUS",
       .unit = "Decimal",
       .frame = Operating_Frame},
      {.dat = Power, .caption = "Power:", .calc = Power, .unit_list = "POWER", .unit = "Hp",
       .frame = Operating_Frame},
      {.dat = Fuel_Rate, .caption = "Fuel Rate:", .lbl = Fuel_Rate, .unit_list = "FUEL", .unit = "Cfh/hp",
       .frame = Operating_Frame},
      {.dat = Ratio, .caption = "Compression Ratio:", .lbl = Ratio, .frame = Results_Frame},
      {.dat = Fuel_Consumption, .caption = "Fuel Consumption:", .lbl = Fuel_Consumption, .frame = Results_Frame},
      {.dat = Outlet_Temperature, .caption = "Outlet Temperature:", .lbl = Outlet_Temperature, .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {17, Command::Help}};
  // These are the same five quantities that have .calc above and a sentence in solved_sentences
  // below. A new one needs an entry in all three places.
  s.solve_for = {Flow, Suction, Discharge, Efficiency, Power};
  s.default_solve_for = Flow;
  // Counts on Flow to Fuel_Rate being consecutive indices in file order. An index inserted between
  // them would add a line here and move the lines after it, so files already saved would no longer
  // match.
  for (int i = Flow; i <= Fuel_Rate; ++i)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = i, .read_single = true});
  // After the eight values: three constants no method uses, kept from the file they came in,
  // the seven units (the discharge pressure has the suction pressure's), the quantity solved
  // for and the method code.
  for (int i = First_Kept; i <= Last_Kept; ++i)
    s.file_lines.push_back(
        {.kind = File_Line::Kind::Value_Single, .role = Role::DAT, .index = i, .decimals = File_Line_As_Stored, .kept = true});
  for (const File_Line& l :
       Duty_File_Lines({Flow, Suction, Temperature, Elevation, Efficiency, Power, Fuel_Rate}, Elevation))
    s.file_lines.push_back(l);
  s.revision_line = false;
  s.gas_record = true;
  s.base_cond_screen = true;
  // Power is named at the end as the quantity to solve for, which is why it has a unit but no
  // value among the inputs. The discharge pressure of 300 has no unit entry because it shares the
  // suction pressure's Psi.
  s.sample = {"Compressor Power For 3500 Mcfd",
              {{{Role::LST, Method}, "Theoretic (Adiabatic)"},
               {{Role::UNIT_LST, Flow}, "Mcfd"},
               {{Role::UNIT_LST, Suction}, "Psi"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::UNIT_LST, Efficiency}, "Decimal"},
               {{Role::UNIT_LST, Power}, "Hp"},
               {{Role::UNIT_LST, Fuel_Rate}, "Cfh/hp"},
               {{Role::DAT, Flow}, "3500"},
               {{Role::DAT, Suction}, "150"},
               {{Role::DAT, Discharge}, "300"},
               {{Role::DAT, Temperature}, "50"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::DAT, Efficiency}, "0.75"},
               {{Role::DAT, Fuel_Rate}, "10"}},
              Power};
  // The references come from the same constants the report prints, so help and report cite the
  // same source for a method.
  s.help = {"The duty of a single-stage gas compressor: any one of flow rate, suction pressure, discharge "
            "pressure, efficiency and power is solved from the others, with the compression ratio, the fuel "
            "consumption at the entered fuel rate and the outlet temperature.",
            {"Rule of Thumb - HP = 2.4E-5 Q Pb Tf / (Tb 14.73) r / (r d + r) (124 log r + 5.16) / (0.97 - 0.03 r) "
             "/ E; " + std::string(Comp_Rule_Of_Thumb_Reference),
             "Theoretic (Adiabatic) and (Polytropic) - HP = C 1E-5 Q Tf Pb Z / (Tb E) N (r^(1/N) - 1); " +
                 std::string(Comp_Theoretic_Reference)}};
  s.report = Compressor_Report();
  // Must come after the assignment of s.report, which replaces the whole report and would drop
  // sentences set earlier.
  s.report.solved_sentences = {{Flow, "Flow Rate"},
                               {Suction, "Suction Pressure"},
                               {Discharge, "Discharge Pressure"},
                               {Efficiency, "Efficiency"},
                               {Power, "Power"}};
  return s;
}

}  // namespace

CalcCompressor::CalcCompressor() : Duty_Screen(Compressor_Spec()) {}

// Gathers the inputs, lets the engine solve, and leaves the display to the base class. The report
// flag goes both into the snapshot and to Show_Outcome, so the two ends of one run agree on
// whether a report was asked for.
void CalcCompressor::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Compressor_Run run = Run_Compressor(Snapshot(report), Screen_Gas_Record, dialogue);
  // Kept before it is shown, so that whatever Show_Outcome sets off meets this run and not the one
  // before it.
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcCompressor() { return Create_Screen<CalcCompressor>(); }

}  // namespace kx
