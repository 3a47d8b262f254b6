// The Volume Comparision report: both sets of conditions, the restated volume and the
// difference, the status and the method cited for both steps; no gas block.
#include <tuple>

#include "meters/engine/volume_calc.h"
#include "meters/screens/calc_qcompare_report.h"
#include "meters/screens/volume_report.h"

namespace kx {

Report_Spec QCompare_Report() {
  using namespace qcompare;
  const std::string geop = "American Gas Association, GEOP Series, Measurement, Book M-1, 1993.";
  Report_Spec r;
  r.kind = "Volume Comparision Calculation";
  for (const auto& [heading, p, t, v] :
       {std::tuple{"First (Purchased) Conditions...", First_Pressure, First_Temperature, First_Volume},
        std::tuple{"Second (Sold) Conditions...", Second_Pressure, Second_Temperature, Second_Volume}})
    r.rows.insert(r.rows.end(), {Report_Text(heading), Volume_Field("   Base Pressure", p),
                                 Volume_Field("   Base Temperature", t), Volume_Field("   Volume", v), Report_Blank()});
  r.rows.push_back(Report_Field("Second Volume At First Conditions", {Role::DAT, Second_At_First}));
  r.rows.push_back(Report_Field("Percentage Difference (Second Compared To First)", {Role::DAT, Difference}));
  // Nothing opens the notes of a completed comparison: the references follow the one empty line.
  r.notes_blank_with_results = false;
  r.references = {"Second Volume Calculation Method - " + geop, "Volume Comparision Method - " + geop};
  return r;
}

}  // namespace kx
