// The dual relief-valve station as a new install has it: the shipped property tables, the
// base conditions of the shipped SetBaseCond.ini and the screen's shipped sample as a snapshot.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "common/notices.h"
#include "dual_relief_fixture.h"
#include "support/test_paths.h"
#include "tables/engine/table_csv.h"

namespace kx::test {

using namespace dual_rlf;

// The property tables a new install carries, written from the shipped tables and loaded for the
// time of a test, with the preferences and settings of a missing KX50.ini.
class Shipped_Tables {
 public:
  Shipped_Tables() : saved_(Prop_Tables()), saved_pref_(Pref_Options()), saved_settings_(Settings()),
                     saved_folder_(Folders().Properties_Dir) {
    Prop_Tables() = Prop_Table_State{};
    Pref_Options().assign(saved_pref_.size(), 0);
    Settings() = Settings_Set{};
    Folders().Properties_Dir = dir_.Path();
    std::string error;
    written_ = Write_Tables_From_Csv(std::string(KX_TEST_DATA) + "/../../data/tables", dir_.Path(), error);
    if (written_) notices_ = Load_Prop_Tables();
  }
  ~Shipped_Tables() {
    Prop_Tables() = saved_;
    Pref_Options() = saved_pref_;
    Settings() = saved_settings_;
    Folders().Properties_Dir = saved_folder_;
  }
  Shipped_Tables(const Shipped_Tables&) = delete;
  Shipped_Tables& operator=(const Shipped_Tables&) = delete;
  bool Loaded() const { return written_ && Reg_Loaded() && Relief_Loaded() && Pipe_Loaded(); }

 private:
  Prop_Table_State saved_;
  std::vector<int> saved_pref_;
  Settings_Set saved_settings_;
  std::string saved_folder_;
  Temp_Dir dir_;
  bool written_ = false;
  Notices notices_;
};

// The base conditions the shipped sample carries: 14.73 psia and 60 F, gravity 0.6, the
// atmosphere from the elevation (the AGA method).
inline Gas_Record Sample_Gas() {
  Gas_Record g = Station_Gas();
  g.Gas_Prop_File_Name = "Gulf Coast Gas.prp";
  g.Patm_Method = 3;
  return g;
}

// The screen's shipped sample "A Station With Two Relief Valves" as its snapshot, in the
// operating mode `style`: every piping 2 STL STD x 50 ft, regulator EXAMPLE REG 2IN set at 40
// psig, both relief valves EXAMPLE RV 1X2 D (0.110 sq in) set at 60 and 65 psig with 5 psi of
// build-up, stacks open to the atmosphere, 100 to 120 psig in, 1000 to 2000 Cfh out, MAOPs 150,
// 60 and 60 psig, at sea level.
inline Calc_Snapshot Sample_Snapshot(int style) {
  Calc_Snapshot s;
  auto code = [&](Role role, int index, int value) {
    Control_State c;
    c.code = value;
    s.Set(role, index, c);
  };
  code(Role::LST, Style, style);
  for (int list : {1, 25, 26}) code(Role::DAT_LST, list, 1);  // IGT-Improved
  const std::pair<int, const char*> units[] = {{0, "Decimal"}, {2, "Psi"},  {3, "Feet"},  {4, "Fahrenheit"},
                                               {6, "Psi"},     {7, "Cfh"},  {9, "Psi"},   {33, "Psi"},
                                               {109, "Inches sq"}, {148, "Inches sq"}, {131, "Feet/sec"}};
  for (const auto& [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
  const std::pair<int, const char*> values[] = {
      {0, "1"},   {1, "100"}, {2, "120"}, {3, "0"},   {4, "60"},  {5, "1"},   {6, "40"},      {7, "1000"},
      {8, "1"},   {9, "60"},  {10, "5"},  {12, "150"}, {13, "60"}, {14, "60"}, {22, "0"},     {24, "2000"},
      {33, "65"}, {36, "5"},  {42, "0"},  {102, "31.400"}, {109, "0.110"}, {148, "0.110"}};
  for (const auto& [i, v] : values) s.Set_Text(Role::DAT, i, v);
  s.Set_Text(Role::DAT_LST, Regulator_Code, "EXAMPLE REG 2IN");
  s.Set_Text(Role::DAT_LST, Relief_Code, "EXAMPLE RV 1X2 D");
  s.Set_Text(Role::DAT_LST, Relief_2_Code, "EXAMPLE RV 1X2 D");
  s.Set_Text(Role::DAT_LST, Valve_Count, "1");
  s.Set_Text(Role::DAT_LST, Valve_Count_2, "1");
  for (int comp = 0; comp <= 5; ++comp) {
    Control_State c;
    c.lines = {Pipe_Line("2 STL STD", 50)};
    s.Set(Role::COMP, comp, c);
  }
  s.decimals.assign(171, 3);
  return s;
}

}  // namespace kx::test
