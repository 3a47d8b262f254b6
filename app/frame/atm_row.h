// A row that holds an elevation, or the atmospheric pressure itself while the atmospheric-
// pressure method is an entered value (11). Set_Patm shapes every such row of a declaration:
// method 0 disables it (no atmosphere is used); 11 gives it its pressure caption and refills
// its unit list with pressure units; any other method gives it the field's own caption and
// elevation units. A second row that repeats the first row's unit list (`units_of`) follows it.
#pragma once

#include <string>

namespace kx {

struct Atm_Row_Spec {
  // The caption while the row holds an entered atmospheric pressure; empty: an ordinary row.
  std::string caption;
  std::string units = "PUS_ABS";  // the unit keyword of an entered atmosphere
  // An entered atmosphere starts in the absolute form of this pressure list's unit
  // (UNIT_LST(pressure_list)) when the row held an elevation; -1: in the first pressure unit.
  int pressure_list = -1;
};

}  // namespace kx
