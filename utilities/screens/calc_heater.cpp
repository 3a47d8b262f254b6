#include "utilities/screens/calc_heater.h"

#include "utilities/engine/line_heater_calc.h"

namespace kx {

namespace {

Screen_Spec Heater_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcHeater");  // 105, "Line Heater Values...", "htr", "KX50_LH"
  s.input_decimals_max = 10;
  s.result_decimals_max = 102;
  s.frames = {{1, "Operating Data..."}, {2, "Calculated Values..."}};
  s.lists = {{.index = 0,
              .caption = "Calculation Method:",
              .lbl = 0,
              .entries = {{"Theoretic (Entered Enthalpy)", 1},
                          {"Theoretic (Calculated Enthalpy)", 0},
                          {"Theoretic (Entered Specific Heat)", 2}},
              .default_entry = 1,
              .frame = 1,
              .tooltip = "Select A Calculation Method From The List"}};
  s.fields = {
      {.dat = 0, .caption = "Volumetric Flow Rate:", .calc = 0, .unit_list = "QUS", .unit_entry = 1, .frame = 1,
       .refusal = "Unacceptable Flow Rate Value..."},
      {.dat = 1, .caption = "Station Inlet Pressure:", .lbl = 1, .unit_list = "PUS", .unit_entry = 23, .frame = 1,
       .refusal = "Unacceptable Inlet Pressure Value..."},
      {.dat = 2, .caption = "Station Outlet Pressure:", .lbl = 2, .units_of = 1, .frame = 1,
       .refusal = "Unacceptable Outlet Pressure Value..."},
      {.dat = 3, .caption = "Current Inlet Temperature:", .lbl = 3, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Inlet Temperature Value..."},
      {.dat = 4, .caption = "Required Outlet Temperature:", .lbl = 4, .units_of = 3, .frame = 1,
       .refusal = "Unacceptable Outlet Temperature Value..."},
      {.dat = 5, .caption = "Elevation:", .lbl = 5, .unit_list = "ZUS", .unit_entry = 1, .frame = 1,
       .atm = {.caption = "Atm Pressure:", .pressure_list = 1}},
      {.dat = 6, .caption = "Heater Rating:", .calc = 6, .unit_list = "ENERGY_RATE", .unit_entry = 0, .frame = 1},
      {.dat = 7, .caption = "Efficiency:", .calc = 7, .unit_list = "EUS", .unit_entry = 0, .frame = 1},
      {.dat = 8, .caption = "Enthalpy In:", .lbl = 8, .unit_list = "ENTHALPY", .unit_entry = 0, .frame = 1},
      {.dat = 9, .caption = "Enthalpy Out:", .lbl = 9, .units_of = 8, .frame = 1},
      {.dat = 10, .caption = "Joule-Thomson:", .lbl = 10, .unit_list = "JTUS", .unit_entry = 0, .frame = 1},
      {.dat = 100, .caption = "Heat Required:", .lbl = 100, .frame = 2},
      {.dat = 101, .caption = "Fuel Consumption:", .lbl = 101, .frame = 2},
      {.dat = 102, .caption = "Heater Outlet Temperature:", .lbl = 102, .frame = 2},
  };
  // The calculated-enthalpy method (0) takes the enthalpies and the Joule-Thomson coefficient
  // from the gas composition and shows none of these rows.
  s.variants = {
      {0,
       {1},
       {{.dat = 8, .caption = "Enthalpy In:", .unit_list = "ENTHALPY", .keep_unit = true},
        {.dat = 9, .caption = "Enthalpy Out:", .units_of = 8},
        {.dat = 10, .caption = "Joule-Thomson:"}}},
      {0,
       {2},
       {{.dat = 8, .caption = "Specific Heat:", .unit_list = "ENTROPY", .keep_unit = true},
        {.dat = 10, .caption = "Joule-Thomson:"}}},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {17, Command::Help}};
  s.solve_for = {0, 6, 7};
  s.default_solve_for = 0;
  for (int i = 0; i <= 10; ++i)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = i, .read_single = true});
  // After the eleven values: the eight units, the quantity solved for and the method code. The
  // method refills the unit list of field 8 with its class before the file's unit is chosen.
  for (const File_Line& l : Duty_File_Lines({0, 1, 3, 5, 6, 7, 8, 10}, 5, {8})) s.file_lines.push_back(l);
  s.revision_line = false;
  s.gas_record = true;
  s.base_cond_screen = true;
  s.sample = {"Line Heater For 1 MMcfh",
              {{{Role::LST, 0}, "Theoretic (Entered Specific Heat)"},
               {{Role::UNIT_LST, 0}, "Cfh"},
               {{Role::UNIT_LST, 1}, "Psi"},
               {{Role::UNIT_LST, 3}, "Fahrenheit"},
               {{Role::UNIT_LST, 5}, "Feet"},
               {{Role::UNIT_LST, 6}, "Btu/hr"},
               {{Role::UNIT_LST, 7}, "Decimal"},
               {{Role::UNIT_LST, 8}, "Btu/Lbm-F"},
               {{Role::UNIT_LST, 10}, "F/Psi"},
               {{Role::DAT, 0}, "1000000"},
               {{Role::DAT, 1}, "800"},
               {{Role::DAT, 2}, "200"},
               {{Role::DAT, 3}, "40"},
               {{Role::DAT, 4}, "40"},
               {{Role::DAT, 5}, "0"},
               {{Role::DAT, 7}, "0.7"},
               {{Role::DAT, 8}, "0.55"},
               {{Role::DAT, 10}, "0.07"}},
              6};
  s.help = {"The line heater ahead of a pressure-reducing station: the heat that brings the gas to the "
            "required outlet temperature after the Joule-Thomson cooling of the pressure drop. Any one of "
            "flow rate, heater rating and efficiency is solved; the heat required, the heater's fuel gas and "
            "the temperature the heater raises the gas to follow.",
            {"Theoretic (Calculated Enthalpy) - enthalpies and the Joule-Thomson coefficient of the gas "
             "composition: American Gas Association, Report No 10, Speed Of Sound, 2003.",
             "Theoretic (Entered Enthalpy) and (Entered Specific Heat) - HR = m dH / E with the mass flow at the "
             "inlet state. Derived. No Reference Available."}};
  s.report = Heater_Report();
  s.report.solved_sentences = {{0, "Volumetric Flow Rate"}, {6, "Heater Rating"}, {7, "Efficiency"}};
  return s;
}

}  // namespace

CalcHeater::CalcHeater() : Duty_Screen(Heater_Spec()) {}

void CalcHeater::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Heater_Run run = Run_Line_Heater(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Compressibility = run.Compressibility;
  Show_Outcome(run, report);
}

QWidget* Create_CalcHeater() { return Create_Screen<CalcHeater>(); }

}  // namespace kx
