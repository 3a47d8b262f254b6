#include "stations/engine/dual_relief_file.h"

#include "common/file_line_as_stored.h"
#include "stations/engine/station_file.h"

namespace kx {

namespace {

// The second branch's numbers come back as the file spells them.
File_Line As_Stored(int dat) {
  File_Line l = Station_Value(dat);
  l.decimals = File_Line_As_Stored;
  return l;
}

// "KX51_RVV" (51) and "KX50_RVV" (50, without the previous review date).
std::vector<File_Line> Lines_Of(int version) {
  std::vector<File_Line> lines;
  for (int dat = 0; dat <= 14; ++dat) {
    if (dat == 11) {
      if (version >= 51) lines.push_back(Station_Quoted(11));
    } else {
      lines.push_back(Station_Value(dat));
    }
  }
  lines.push_back(Station_Value(22));
  lines.push_back(Station_Value(24));
  for (int dat : {15, 16, 17, 18, 19, 20, 21, 23}) lines.push_back(Station_Quoted(dat));
  for (int dat : {33, 36, 42}) lines.push_back(As_Stored(dat));
  for (int u : {0, 2, 3, 4, 6, 7, 9, 109, 131, 33, 148}) lines.push_back(Station_Unit(u, u == 3));
  lines.push_back(Station_Equation(1));
  for (int list : {2, 3, 5, 8, 11}) lines.push_back(Station_Whole(Role::DAT_LST, list));
  lines.push_back(Station_Equation(25));
  lines.push_back(Station_Equation(26));
  for (int c = 0; c <= 5; ++c) lines.push_back(Station_Components(c));
  lines.push_back({File_Line::Kind::Check, Role::CK, 1});
  lines.push_back({File_Line::Kind::Check, Role::CK, 2});
  lines.push_back(Station_Code(Role::LST, 0));
  return lines;
}

}  // namespace

std::vector<File_Line> Dual_Relief_Lines() { return Lines_Of(51); }

std::vector<File_Line> Dual_Relief_After_Gas_Lines() {
  std::vector<File_Line> l = Design_Row_Lines(Dual_Relief_Design_Rows);
  for (const File_Line& m : Match_Values_Block(7, 2, 6, 16)) l.push_back(m);
  return l;
}

std::vector<Calc_File_Layout> Dual_Relief_Older_Layouts() {
  Calc_File_Layout l;
  l.signature = "KX50_RVV";
  l.input_decimals_max = Dual_Relief_Input_Decimals_Max;
  l.result_decimals_max = Dual_Relief_Result_Decimals_Max;
  l.lines = Lines_Of(50);
  l.gas_record = true;
  l.after_gas = Dual_Relief_After_Gas_Lines();
  return {l};
}

}  // namespace kx
