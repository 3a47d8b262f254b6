// The Compressor report: the method, the operating data, the compressibility the run used,
// the results, the gas properties, what was calculated, the method's references and the notes.
#include "gas/engine/base_cond.h"
#include "tables/engine/table_grid.h"
#include "utilities/engine/compressor_calc.h"
#include "utilities/screens/calc_compressor_report.h"
#include "utilities/screens/duty_report.h"

namespace kx {

// Most rows are fixed when the screen is built. The two parts wrapped in Report_Expanded are
// worked out from the print record instead, because they depend on the last run or on the method
// chosen.
Report_Spec Compressor_Report() {
  using namespace comp_duty;
  Report_Spec r;
  r.kind = "Compressor Calculation";
  r.prompt = Prompt_Unknown_Error;
  // of the last calculation
  Report_Row compressibility = Report_Expanded([](const Calc_Print_Data& s) {
    // These two values have no field on the screen, so they are taken straight from the record.
    return std::vector<Report_Row>{
        Report_Value("Average Compressibility Factor",
                     General_Number(s.z)),
        Report_Value("Compressibility Factor Method", Get_ZF_Method_Name(s.gas.ZF_Method))};
  });
  r.rows = Duty_Method_Rows();
  // The discharge pressure row points at the suction pressure's unit list, the one that serves
  // both. The three result rows name no unit list, as their fields have none.
  const std::vector<Report_Row> rows = {
      Report_Field("Volumetric Flow Rate", {Role::DAT, Flow}, Control_Ref{Role::UNIT_LST, Flow}),
      Report_Field("Suction Pressure", {Role::DAT, Suction}, Control_Ref{Role::UNIT_LST, Suction}),
      Report_Field("Discharge Pressure", {Role::DAT, Discharge}, Control_Ref{Role::UNIT_LST, Suction}),
      Report_Field("Inlet Gas Temperature", {Role::DAT, Temperature}, Control_Ref{Role::UNIT_LST, Temperature}),
      Report_Elevation(Elevation),
      Report_Field("Efficiency", {Role::DAT, Efficiency}, Control_Ref{Role::UNIT_LST, Efficiency}),
      Report_Field("Power", {Role::DAT, Power}, Control_Ref{Role::UNIT_LST, Power}),
      Report_Field("Fuel Rate", {Role::DAT, Fuel_Rate}, Control_Ref{Role::UNIT_LST, Fuel_Rate}),
      Report_Blank(),
      compressibility,
      Report_Blank(),
      Report_Field("Compression Ratio", {Role::DAT, Ratio}),
      Report_Field("Fuel Consumption", {Role::DAT, Fuel_Consumption}),
      Report_Field("Outlet Temperature", {Role::DAT, Outlet_Temperature}),
      Duty_Gas_Block(),
  };
  // Appended, not assigned, so that the method rows already in r.rows stay at the top.
  r.rows.insert(r.rows.end(), rows.begin(), rows.end());
  // The method's references, flush with their heading.
  Report_Row references = Report_Expanded([](const Calc_Print_Data& s) {
    const int method = s.Code(Role::LST, duty::Method);
    std::vector<Report_Row> lines;
    // Codes 0 and 3 are the two theoretic methods and share their references; for example, code 3
    // gives the theoretic line and the sizing line. Code 1 cites the rule of thumb's source for
    // both lines. A different code leaves the list empty.
    if (method == 0 || method == 3) {
      lines = {Report_Text("Calculation Method - " + std::string(Comp_Theoretic_Reference)),
               Report_Text("Outlet Temperature - " + std::string(Comp_Sizing_Reference))};
    } else if (method == 1) {
      lines = {Report_Text("Calculation Method - " + std::string(Comp_Rule_Of_Thumb_Reference)),
               Report_Text("Outlet Temperature - " + std::string(Comp_Rule_Of_Thumb_Reference))};
    }
    return lines;
  });
  r.reference_rows = {references};
  return r;
}

}  // namespace kx
