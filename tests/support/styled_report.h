// A report style printed from a record made by hand, as Print prints the style the user chose.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

inline int Print_Style(const Report_Spec& spec, Calc_Print_Data record, int style) {
  record.report_style = style;
  return Print_Report(spec, record);
}

}  // namespace kx
