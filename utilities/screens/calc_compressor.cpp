#include "utilities/screens/calc_compressor.h"

#include "common/file_line_as_stored.h"
#include "utilities/engine/compressor_calc.h"

namespace kx {

namespace {

Screen_Spec Compressor_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcCompressor");  // 51, "Compressor Values...", "cmp", "KX50_CMP"
  s.input_decimals_max = 10;
  s.result_decimals_max = 102;
  s.frames = {{1, "Operating Data..."}, {2, "Calculated Values..."}};
  s.lists = {{.index = 0,
              .caption = "Calculation Method:",
              .lbl = 20,
              .entries = {{"Rule of Thumb", 1}, {"Theoretic (Adiabatic)", 0}, {"Theoretic (Polytropic)", 3}},
              .default_entry = 0,
              .frame = 1,
              .tooltip = "Select A Calculation Method From The List"}};
  s.fields = {
      {.dat = 0, .caption = "Flow Rate:", .calc = 0, .unit_list = "QUS", .unit_entry = 11, .frame = 1},
      {.dat = 1, .caption = "Suction Pressure:", .calc = 1, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 1},
      {.dat = 2, .caption = "Discharge Pressure:", .calc = 2, .units_of = 1, .frame = 1},
      {.dat = 3, .caption = "Inlet Temperature:", .lbl = 3, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = 4, .caption = "Elevation:", .lbl = 4, .unit_list = "ZUS", .unit_entry = 1, .frame = 1,
       .atm = {.caption = "Atm Pressure:", .pressure_list = 1}},
      {.dat = 5, .caption = "Efficiency:", .calc = 5, .unit_list = "EUS", .unit_entry = 0, .frame = 1},
      {.dat = 6, .caption = "Power:", .calc = 6, .unit_list = "POWER", .unit_entry = 0, .frame = 1},
      {.dat = 7, .caption = "Fuel Rate:", .lbl = 7, .unit_list = "FUEL", .unit_entry = 0, .frame = 1},
      {.dat = 100, .caption = "Compression Ratio:", .lbl = 100, .frame = 2},
      {.dat = 101, .caption = "Fuel Consumption:", .lbl = 101, .frame = 2},
      {.dat = 102, .caption = "Outlet Temperature:", .lbl = 102, .frame = 2},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {17, Command::Help}};
  s.solve_for = {0, 1, 2, 5, 6};
  s.default_solve_for = 0;
  for (int i = 0; i <= 7; ++i)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = i, .read_single = true});
  // After the eight values: three constants no method uses, kept from the file they came in,
  // the seven units (the discharge pressure has the suction pressure's), the quantity solved
  // for and the method code.
  for (int i = 11; i <= 13; ++i)
    s.file_lines.push_back(
        {.kind = File_Line::Kind::Value_Single, .role = Role::DAT, .index = i, .decimals = File_Line_As_Stored, .kept = true});
  for (const File_Line& l : Duty_File_Lines({0, 1, 3, 4, 5, 6, 7}, 4)) s.file_lines.push_back(l);
  s.revision_line = false;
  s.gas_record = true;
  s.base_cond_screen = true;
  s.sample = {"Compressor Power For 3500 Mcfd",
              {{{Role::LST, 0}, "Theoretic (Adiabatic)"},
               {{Role::UNIT_LST, 0}, "Mcfd"},
               {{Role::UNIT_LST, 1}, "Psi"},
               {{Role::UNIT_LST, 3}, "Fahrenheit"},
               {{Role::UNIT_LST, 4}, "Feet"},
               {{Role::UNIT_LST, 5}, "Decimal"},
               {{Role::UNIT_LST, 6}, "Hp"},
               {{Role::UNIT_LST, 7}, "Cfh/hp"},
               {{Role::DAT, 0}, "3500"},
               {{Role::DAT, 1}, "150"},
               {{Role::DAT, 2}, "300"},
               {{Role::DAT, 3}, "50"},
               {{Role::DAT, 4}, "0"},
               {{Role::DAT, 5}, "0.75"},
               {{Role::DAT, 7}, "10"}},
              6};
  s.help = {"The duty of a single-stage gas compressor: any one of flow rate, suction pressure, discharge "
            "pressure, efficiency and power is solved from the others, with the compression ratio, the fuel "
            "consumption at the entered fuel rate and the outlet temperature.",
            {"Rule of Thumb - HP = 2.4E-5 Q Pb Tf / (Tb 14.73) r / (r d + r) (124 log r + 5.16) / (0.97 - 0.03 r) "
             "/ E; " + std::string(Comp_Rule_Of_Thumb_Reference),
             "Theoretic (Adiabatic) and (Polytropic) - HP = C 1E-5 Q Tf Pb Z / (Tb E) N (r^(1/N) - 1); " +
                 std::string(Comp_Theoretic_Reference)}};
  s.report = Compressor_Report();
  s.report.solved_sentences = {
      {0, "Flow Rate"}, {1, "Suction Pressure"}, {2, "Discharge Pressure"}, {5, "Efficiency"}, {6, "Power"}};
  return s;
}

}  // namespace

CalcCompressor::CalcCompressor() : Duty_Screen(Compressor_Spec()) {}

void CalcCompressor::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Compressor_Run run = Run_Compressor(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Compressibility = run.Compressibility;
  Show_Outcome(run, report);
}

QWidget* Create_CalcCompressor() { return Create_Screen<CalcCompressor>(); }

}  // namespace kx
