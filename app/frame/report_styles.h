// The report kinds a screen's Print offers in the report-style dialog ("Output Options..."),
// after the print settings. The style number is what Report_Style() holds while the report
// of that kind prints, and what the dialog's window file remembers.
#pragma once

#include <string>
#include <vector>

namespace kx {

struct Report_Style_Choice {
  std::string caption;  // the option's text ("&&" for an ampersand)
  int style = 0;
};

// The station and relief-system screens' three: the standard report (0), the inspection
// form (1) and the short report (2).
const std::vector<Report_Style_Choice>& Standard_Report_Styles();

}  // namespace kx
