/*
 * Declares the line heater screen as data and runs its calculation. Heater_Spec describes the
 * fields, the rows that change with the method, the file lines, the sample and the report, and the
 * constructor passes it to Duty_Screen. On a calculation a snapshot of the inputs goes to
 * Run_Line_Heater, and the run is kept and then shown. The method's code steers much of this: it
 * selects which enthalpy, specific-heat and Joule-Thomson rows appear, and the report reads the
 * same code for its references.
 */
#include "utilities/screens/calc_heater.h"
#include "utilities/screens/calc_heater_report.h"

#include "utilities/engine/line_heater_calc.h"

namespace kx {

namespace {

// Puts the whole screen together in one value. The line_heater indices are used for fields,
// labels, unit lists and file lines alike, so their numbering is part of the file layout as well
// as of the window.
Screen_Spec Heater_Spec() {
  using namespace line_heater;
  Screen_Spec s = Catalogue_Spec("CalcHeater");  // 105, "Line Heater Values...", "htr", "KX50_LH"
  s.input_decimals_max = 10;
  s.result_decimals_max = 102;
  s.frames = {{Operating_Frame, "Operating Data..."}, {Results_Frame, "Calculated Values..."}};
  // The number in each entry is the method's code and differs from its position: the
  // calculated-enthalpy method stands second but has code 0. The variants below and the report's
  // AGA 10 references test these codes.
  s.lists = {{.index = Method,
              .caption = "Calculation Method:",
              .lbl = Method,
              .entries = {{"Theoretic (Entered Enthalpy)", 1},
                          {"Theoretic (Calculated Enthalpy)", 0},
                          {"Theoretic (Entered Specific Heat)", 2}},
              .default_entry = 1,
              .frame = Operating_Frame,
              .tooltip = "Select A Calculation Method From The List"}};
  // There are eleven inputs but eight unit lists: the outlet pressure, the required temperature
  // and the enthalpy out borrow the list of their partner through units_of. Only the flow rate,
  // the rating and the efficiency have .calc, matching solve_for. The enthalpy and Joule-Thomson
  // fields are declared here in full, and the variants then relabel or show them by method.
  s.fields = {
      {.dat = Flow,
       .caption = "Volumetric Flow Rate:",
       .calc = Flow,
       .unit_list = "QUS",
       .unit = "Cfh",
       .frame = Operating_Frame,
       .refusal = "Unacceptable Flow Rate Value..."},
      {.dat = Inlet_Pressure,
       .caption = "Station Inlet Pressure:",
       .lbl = Inlet_Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Operating_Frame,
       .refusal = "Unacceptable Inlet Pressure Value..."},
      {.dat = Outlet_Pressure,
       .caption = "Station Outlet Pressure:",
       .lbl = Outlet_Pressure,
       .units_of = Inlet_Pressure,
       .frame = Operating_Frame,
       .refusal = "Unacceptable Outlet Pressure Value..."},
      {.dat = Inlet_Temperature,
       .caption = "Current Inlet Temperature:",
       .lbl = Inlet_Temperature,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Operating_Frame,
       .refusal = "Unacceptable Inlet Temperature Value..."},
      {.dat = Required_Temperature,
       .caption = "Required Outlet Temperature:",
       .lbl = Required_Temperature,
       .units_of = Inlet_Temperature,
       .frame = Operating_Frame,
       .refusal = "Unacceptable Outlet Temperature Value..."},
      {.dat = Elevation,
       .caption = "Elevation:",
       .lbl = Elevation,
       .unit_list = "ZUS",
       .unit = "Feet",
       .frame = Operating_Frame,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Inlet_Pressure}},
      {.dat = Rating,
       .caption = "Heater Rating:",
       .calc = Rating,
       .unit_list = "ENERGY_RATE",
       .unit = "Btu/hr",
       .frame = Operating_Frame},
      {.dat = Efficiency,
       .caption = "Efficiency:",
       .calc = Efficiency,
       .unit_list = "EUS",
       .unit = "Decimal",
       .frame = Operating_Frame},
      {.dat = Enthalpy_In,
       .caption = "Enthalpy In:",
       .lbl = Enthalpy_In,
       .unit_list = "ENTHALPY",
       .unit = "Btu/Lbm",
       .frame = Operating_Frame},
      {.dat = Enthalpy_Out, .caption = "Enthalpy Out:", .lbl = Enthalpy_Out, .units_of = Enthalpy_In,
       .frame = Operating_Frame},
      {.dat = Joule_Thomson,
       .caption = "Joule-Thomson:",
       .lbl = Joule_Thomson,
       .unit_list = "JTUS",
       .unit = "F/Psi",
       .frame = Operating_Frame},
      {.dat = Heat_Required, .caption = "Heat Required:", .lbl = Heat_Required, .frame = Results_Frame},
      {.dat = Fuel_Consumption, .caption = "Fuel Consumption:", .lbl = Fuel_Consumption, .frame = Results_Frame},
      {.dat = Heater_Outlet_Temperature,
       .caption = "Heater Outlet Temperature:",
       .lbl = Heater_Outlet_Temperature,
       .frame = Results_Frame},
  };
  // The calculated-enthalpy method (0) takes the enthalpies and the Joule-Thomson coefficient
  // from the gas composition and shows none of these rows; its enthalpy unit is the field's own
  // (a new screen's), whichever method was shown before.
  s.variants = {
      {.list = Method,
       .codes = {1},
       .rows = {{.dat = Enthalpy_In, .caption = "Enthalpy In:", .unit_list = "ENTHALPY", .keep_unit = true},
                {.dat = Enthalpy_Out, .caption = "Enthalpy Out:", .units_of = Enthalpy_In},
                {.dat = Joule_Thomson, .caption = "Joule-Thomson:"}},
       .own_units_elsewhere = true},
      {.list = Method,
       .codes = {2},
       .rows = {{.dat = Specific_Heat, .caption = "Specific Heat:", .unit_list = "ENTROPY", .keep_unit = true},
                {.dat = Joule_Thomson, .caption = "Joule-Thomson:"}},
       .own_units_elsewhere = true},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {17, Command::Help}};
  // The same three quantities carry .calc in the fields and a sentence in the report, so a change
  // here belongs in those places too.
  s.solve_for = {Flow, Rating, Efficiency};
  s.default_solve_for = Flow;
  // Relies on Flow to Joule_Thomson being eleven consecutive indices. Each gets a line in the file
  // whichever method is chosen, so the number of lines does not change with the rows on show.
  for (int i = Flow; i <= Joule_Thomson; ++i)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = i, .read_single = true});
  // After the eleven values: the eight units, the quantity solved for and the method code. The
  // method refills the unit list of field 8 with its class before the file's unit is chosen.
  for (const File_Line& l : Duty_File_Lines(
           {Flow, Inlet_Pressure, Inlet_Temperature, Elevation, Rating, Efficiency, Enthalpy_In, Joule_Thomson},
           Elevation, {Enthalpy_In}))
    s.file_lines.push_back(l);
  s.revision_line = false;
  s.gas_record = true;
  s.base_cond_screen = true;
  // The specific heat of 0.55 is entered through the Enthalpy_In field and its unit list, which
  // this method relabels; hence the unit Btu/Lbm-F there. The pressure falls by 800 - 200 = 600
  // psi, which at 0.07 F/psi cools the gas by 42 F. To leave at the required 40 F it has to be
  // heated from 40 F to about 82 F, or 0.55 x 42 = 23.1 Btu for each pound. Rating is solved for
  // and so has no value.
  s.sample = {"Line Heater For 1 MMcfh",
              {{{Role::LST, Method}, "Theoretic (Entered Specific Heat)"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::UNIT_LST, Inlet_Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::UNIT_LST, Rating}, "Btu/hr"},
               {{Role::UNIT_LST, Efficiency}, "Decimal"},
               {{Role::UNIT_LST, Enthalpy_In}, "Btu/Lbm-F"},
               {{Role::UNIT_LST, Joule_Thomson}, "F/Psi"},
               {{Role::DAT, Flow}, "1000000"},
               {{Role::DAT, Inlet_Pressure}, "800"},
               {{Role::DAT, Outlet_Pressure}, "200"},
               {{Role::DAT, Inlet_Temperature}, "40"},
               {{Role::DAT, Required_Temperature}, "40"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::DAT, Efficiency}, "0.7"},
               {{Role::DAT, Enthalpy_In}, "0.55"},
               {{Role::DAT, Joule_Thomson}, "0.07"}},
              Rating};
  // The AGA 10 reference and the "Derived" wording are typed out again in calc_heater_report.cpp,
  // so an edit to either belongs in both files.
  s.help = {"The line heater ahead of a pressure-reducing station: the heat that brings the gas to the "
            "required outlet temperature after the Joule-Thomson cooling of the pressure drop. Any one of "
            "flow rate, heater rating and efficiency is solved; the heat required, the heater's fuel gas and "
            "the temperature the heater raises the gas to follow.",
            {"Theoretic (Calculated Enthalpy) - enthalpies and the Joule-Thomson coefficient of the gas "
             "composition: American Gas Association, Report No 10, Speed Of Sound, 2003.",
             "Theoretic (Entered Enthalpy) and (Entered Specific Heat) - HR = m dH / E with the mass flow at the "
             "inlet state. Derived. No Reference Available."}};
  // Assigned before the solved sentences are set, since this replaces the whole report. The
  // sentences are kept here, beside the solve_for list they have to match.
  s.report = Heater_Report();
  s.report.solved_sentences = {{Flow, "Volumetric Flow Rate"}, {Rating, "Heater Rating"}, {Efficiency, "Efficiency"}};
  return s;
}

}  // namespace

// The spec is finished before the base class is constructed, so Heater_Spec can use nothing of the
// screen itself.
CalcHeater::CalcHeater() : Duty_Screen(Heater_Spec()) {}

// Follows the same path as the compressor screen: snapshot, engine, keep, show. The screen does no
// arithmetic of its own, so a change to the heat balance belongs in the engine.
void CalcHeater::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  // The gas record is passed beside the snapshot and not as part of it. The dialogue is a local,
  // so it lasts for this one call.
  const Heater_Run run = Run_Line_Heater(Snapshot(report), Screen_Gas_Record, dialogue);
  // The run is stored first, so that showing the outcome works with the new run and not with an
  // earlier one.
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcHeater() { return Create_Screen<CalcHeater>(); }

}  // namespace kx
