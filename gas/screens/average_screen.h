// What the compressibility, thermodynamic-properties and sonic-velocity screens share: one
// gas state given by an average pressure (DAT 0), an average temperature (DAT 1) and an
// elevation or entered atmospheric pressure (DAT 2), a method list DAT_LST 3, the frame's ten
// commands, the gas record, share group 9's seven texts, and the opening rows of their
// reports.
#pragma once

#include <string>
#include <vector>

#include "app/frame/calc_screen.h"

namespace kx {

// The declaration the three start from: their catalogue row, the conditions rows, the method
// list (`method_list` filled from a keyword or given its entries), the commands, the gas
// record and sharing.
Screen_Spec Average_Spec(const std::string& window_name, List_Spec method_list);
// The file line of a unit list's text: an empty text leaves the list without a unit, one the
// list lacks selects its first entry. UNIT_LST 2 is selected only once the file's
// atmospheric-pressure method has filled it (after the gas record).
File_Line Unit_Line(int list);
// The method's code, -1 when none is selected.
File_Line Method_Code_Line();
// The code of the method DAT_LST 3 selects, -1 when none is selected.
int Average_Method_Code(const Calc_Print_Data& screen);
// The report's conditions: "Average Pressure" and "Average Temperature", and the third row
// under its caption without the colon while it is enabled.
std::vector<Report_Row> Average_Condition_Rows();
// The report of the compressibility and thermodynamic-properties screens as far as they
// print alike: the conditions and the method, then its results (the screen's own rows); its
// notes the status, or the comment that the values hold only within the method.
Report_Spec Average_Method_Report(std::string kind);

class Average_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  explicit Average_Screen(Screen_Spec spec) : Calc_Screen(std::move(spec)) {}
};

}  // namespace kx
