// Report rows the gas-property screens declare alike: two conditions side by side, the
// comment under a completed run's notes, a text of further values, and references whose
// texts depend on the method or the gas record at the time of printing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/frame/report_rows.h"

namespace kx {

// The captions "First Conditions..." and "Second Conditions..." over the condition rows.
Report_Row Condition_Heads_Row();
// A row of a label ("Pressure:") and each condition's value, each set off by two blanks.
Report_Row Conditions_Row(std::string label, Report_Cell first, Report_Cell second);
// A cell of a control's text, and its units' text beside a value.
Report_Cell Condition_Cell(Control_Ref value, std::optional<Control_Ref> units = {});
// "Comments:" and the comment indented under it, with current results only.
std::vector<Report_Row> Results_Comment_Rows(std::string comment);
// The lines of a text the last run kept ("Other Values..."), as they stand.
Report_Row Text_Lines_Row(std::function<std::string(const Calc_Print_Data&)> text);
// The references `texts(screen)` gives, indented under "References:".
Report_Row Reference_Text_Rows(std::function<std::vector<std::string>(const Calc_Print_Data&)> texts);

}  // namespace kx
