// The Blowdown Time report: the segments, conditions, compressibilities, stacks, time and
// volumes, the gas properties, what was solved, the references and the notes.
#include "pipe/engine/blowdown_calc.h"
#include "pipe/screens/small_pipe_reports.h"

namespace kx {

// Builds the description of the report, not its text: the rows hold fixed captions plus lambdas
// that are called later with the print data. Those lambdas outlive this function, so they must not
// capture its locals by reference.
Report_Spec Blowdown_Report() {
  using namespace blowdown;
  Report_Spec r;
  r.kind = "Blowdown Time Calculation";
  // The value and its unit list have separate indexes because some fields share a unit. Final
  // Pressure, for example, passes Initial_Pressure as its units.
  auto field = [](std::string label, int dat, int units) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, units});
  };
  Report_Row elevation = field("Average Elevation", Elevation, Elevation);
  elevation.shown = [](const Calc_Print_Data& s) { return s.Enabled(Role::LBL, Elevation); };
  // of the last calculation
  const auto z = [](float Blowdown_Run::*at) {
    // The member pointer is captured by value because the reader runs after z has returned. One
    // helper thus serves both Z1 and Z2, and the run is looked up only when the row is read.
    return Kept_Compressibility([at](const Calc_Print_Data& s) { return s.Last_Run<Blowdown_Run>().*at; });
  };
  // The base-condition factor is a constant 1.0, while the other two come from the last run.
  const Report_Rows compressibility = {
      Report_Field("Compressibility Factor At Base Conditions", Kept_Compressibility([](const Calc_Print_Data&) { return 1.0; })),
      Report_Field("Compressibility Factor At Initial Conditions", z(&Blowdown_Run::Z1)),
      Report_Field("Compressibility Factor At Final Conditions", z(&Blowdown_Run::Z2))};
  // the stacks in use, numbered once there are more than one
  Report_Row stacks = Report_Expanded([](const Calc_Print_Data& s) {
    // These helpers may capture s by reference because they are called only within this expansion.
    auto list = [&s](int dat) { return s.Text(Role::DAT_LST, dat); };
    // One unit, that of the first stack, labels the diameters of all three.
    const std::string unit = s.Unit(Stack_Diameter);
    auto stack = [&](const std::string& number, int size, int choke) {
      Report_Row row;
      row.kind = Report_Kind::Two;
      // The number goes in the middle of the caption: "1 - " gives "Stack 1 - Diameter", and an
      // empty number gives "Stack Diameter".
      row.columns = {{"Stack " + number + "Diameter", {}, {}, Value_With_Unit(list(size), unit)},
                     {"Choke Factor", {}, {}, list(choke)}};
      return row;
    };
    const bool two = s.Checked(Stack2_In_Use);
    std::vector<Report_Row> rows = {stack(two ? "1 - " : "", Stack_Diameter, Choke_Factor)};
    if (two) rows.push_back(stack("2 - ", Stack2_Diameter, Stack2_Choke));
    if (s.Checked(Stack3_In_Use)) rows.push_back(stack("3 - ", Stack3_Diameter, Stack3_Choke));
    return rows;
  });
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Specific_Gravity = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  // The order of the groups is the order of the rows. The compressibility rows are already a list,
  // so they stand as a group of their own between two literal ones.
  r.rows = Joined({{
      Report_Component_List(Segments),
      Report_Blank(),
      field("Initial Pressure", Initial_Pressure, Initial_Pressure),
      field("Final Pressure", Final_Pressure, Initial_Pressure),
      elevation,
      field("Average Temperature", Temperature, Temperature),
      Report_Blank()},
      compressibility, {
      ZF_Method_Row(),
      Report_Blank(),
      stacks,
      Report_Blank(),
      field("Elapsed Time To Blowdown To Final Pressure", Elapsed_Time, Elapsed_Time),
      Report_Blank(),
      field("Vented Volume", Vented_Volume, Vented_Volume),
      Report_Field("Remaining Volume", {Role::DAT, Remaining_Volume}),
      gas,
  }});
  r.references = {"Blowdown Values - Oil, Gas & Petrochem Equipment, January 1977",
                  "Volume Values - Derived. See Calculation Reference For Documentation."};
  return r;
}

}  // namespace kx
