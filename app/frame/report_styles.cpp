/*
 * Keeps one constant table, built on the first call and handed out by reference, so a caller must
 * not change it.
 */
#include "app/frame/report_styles.h"

namespace kx {

const std::vector<Report_Style_Choice>& Standard_Report_Styles() {
  static const std::vector<Report_Style_Choice> styles = {
      {"Standard Report - Print All Data", 0},
      {"Inspection Form - Print Limited Data && Inspection Check List", 1},
      {"Short Report - Print Limited Data", 2},
  };
  return styles;
}

}  // namespace kx
