// The Orifice Meter report: the method, the meter run with its taps, the reference
// temperatures and expansion factors the method uses, the velocities, the equation's detail
// text, the gas block, the status and the references.
#include "app/base/combo_lists.h"
#include "meters/engine/meter_ranges.h"
#include "meters/engine/orifice_calc.h"
#include "meters/screens/calc_orifice_report.h"
#include "meters/screens/volume_report.h"

namespace kx {

namespace {

// Gives the source line for a method code from the method list. The codes are those of the list in
// Orifice_Spec, and a code without a case gets the default text, so a new method needs a case
// here.
std::string Orifice_Method_Reference(int method) {
  switch (method) {
    case Orifice_AGA3_1985: return "American Gas Association, Report No. 3, Second Edition, 1985";
    case Orifice_AGA3_1992: return "American Gas Association, Report No 3, Orifice Metering of Natrual Gas, 3rd Ed, 1992.";
    case Orifice_ISO_5167: return "International Standard Organization, ISO-5167-1, First Edition, 1991-12-15";
    default: return "No Reference Available.";
  }
}

// A text the screen works out while printing, while `shown` holds.
Report_Row Orifice_Text(std::function<bool(const Calc_Print_Data&)> shown,
                        std::function<std::string(const Calc_Print_Data&)> text, double indent = 0) {
  // The row itself holds no text. Its kind makes it expand while printing into a single text row,
  // so the wording is worked out from the print record of that moment and not when the report is
  // declared.
  Report_Row row;
  row.kind = Report_Kind::Rows;
  row.shown = std::move(shown);
  // Both arguments are moved into the row because it outlives this call. A reference to the
  // parameters would dangle by the time the report is printed.
  row.expand = [text = std::move(text), indent](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{Report_Text(text(s), indent)};
  };
  return row;
}

}  // namespace

Report_Spec Orifice_Report() {
  using namespace orf;
  // For a value whose unit is shown by another control. The caller names the role and index of
  // that control, as the tube's expansion factor does with the orifice's unit list.
  const auto field = [](std::string label, int dat, Role units, int unit_index) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{units, unit_index});
  };
  // The rows of the reference temperatures and expansion factors the method uses.
  const auto while_enabled = [](int dat, Report_Row row) {
    // Replaces the row's own condition instead of adding to it, so it suits rows that have none to
    // lose.
    row.shown = [dat](const Calc_Print_Data& s) { return s.Enabled(Role::DAT, dat); };
    return row;
  };
  // The taps are options without a value field, so their caption's enabled state, set by
  // Apply_Method, stands for the whole group.
  const auto lbl_enabled = [](int index) {
    return [index](const Calc_Print_Data& s) { return s.Enabled(Role::LBL, index); };
  };
  Report_Row gas = Report_Gas_Block({});
  // The chained assignment gives each of these gas block entries the value 1. An entry to be left
  // out has to be taken from the chain.
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Viscosity = gas.gas.Specific_Gravity =
      gas.gas.Specific_Heat_Ratio = gas.gas.Heating_Value = gas.gas.Gas_File = gas.gas.Atm_Pressure =
          gas.gas.Atm_Method = gas.gas.Compressibility_Method = 1;
  Report_Spec r;
  r.kind = "Orifice Meter Calculation";
  r.project_blank_lines = 1;
  r.rows = {
      Report_Field("Orifice Calculation Method", {Role::LST, Method}), Report_Blank(), Meter_Run_Size_Row(),
      field("Orifice Size", Orifice_Size, Role::UNITS, Orifice_Size), Volume_Field("Volumetric Flow Rate", Flow),
      Volume_Field("Differential Pressure", Differential),
      Orifice_Text(lbl_enabled(Taps_Caption),
                   [](const Calc_Print_Data& s) {
                     // Indexed by the option index, so the names must stay in the order of the
                     // codes: 0 Flange, 1 Pipe, 2 Corner.
                     static const char* const taps[] = {"Flange", "Pipe", "Corner"};
                     int tap = -1;
                     // The first checked option wins, as in CalcOrifice::Tap_Code. With none
                     // checked, tap stays -1 and the line ends after the colon instead of reading
                     // outside the array.
                     for (int i : {Orifice_Flange_Taps, Orifice_Pipe_Taps, Orifice_Corner_Taps})
                       if (tap < 0 && s.Opt(i)) tap = i;
                     return std::string("Differential Tap Location: ") + (tap >= 0 ? taps[tap] : "");
                   }),
      Report_Blank(), Volume_Field("Static Pressure", Pressure),
      Orifice_Text(lbl_enabled(Static_Tap_Caption),
                   [](const Calc_Print_Data& s) {
                     // Tests the upstream option alone, so anything else prints as Downstream.
                     // Set_Up keeps this true to the screen by checking Upstream when neither
                     // option is selected.
                     return std::string("Static Pressure Measurement Location: ") +
                            (s.Opt(Orifice_Static_Upstream) ? "Upstream" : "Downstream");
                   }),
      Report_Elevation(Elevation), Volume_Field("Gas Flowing Temperature", Temperature),
      while_enabled(Orifice_Ref_Temp, Report_Blank()),
      while_enabled(Orifice_Ref_Temp, Volume_Field("Reference Temperature For Orifice Dimensions", Orifice_Ref_Temp)),
      while_enabled(Orifice_Ref_Temp, Volume_Field("Orifice Material Expansion Factor", Orifice_Expansion)),
      while_enabled(Tube_Ref_Temp,
                    field("Reference Temperature For Tube Dimensions", Tube_Ref_Temp, Role::UNITS, Tube_Ref_Temp)),
      // Both expansion factors are in the one unit of the orifice's list.
      while_enabled(Tube_Ref_Temp,
                    field("Tube Material Expansion Factor", Tube_Expansion, Role::UNIT_LST, Orifice_Expansion)),
      Report_Blank(), Volume_Field("Gas Velocity Through The Meter Tube/Pipe (At Static Pressure)", Tube_Velocity),
      field("Gas Velocity Through The Orifice (At Static Pressure)", Orifice_Velocity, Role::UNITS, Orifice_Velocity),
      Report_Blank(), Meter_Detail_Row(), gas};
  // The empty condition passed first means this row has no test of its own. The indent of 0.1 goes
  // to the text row it expands into.
  r.reference_rows = {Orifice_Text(
                          {},
                          [](const Calc_Print_Data& s) {
                            // Uses the code of the method in the print record, so ISO 5167 prints
                            // "Meter Equation - International Standard Organization, ISO-5167-1"
                            // and the rest of that reference.
                            return "Meter Equation - " + Orifice_Method_Reference(s.Code(Role::LST, Method));
                          },
                          0.1),
                      Method_References_Row()};
  return r;
}

}  // namespace kx
