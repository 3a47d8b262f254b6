// The four stations' files (regulator and relief valve, monitor, two-stage, dual relief valve),
// every layout they open: the file's first line picks the layout by its signature, and the
// file is read as the station frame reads it, its older layouts' fill-ins included. (That a
// station's file reads back as written is held by the station screens' own tests, which write
// it from the screen.)
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz/calc_read.h"
#include "fuzz/fuzz_support.h"
#include "stations/engine/dual_relief_file.h"
#include "stations/engine/monitor_file.h"
#include "stations/engine/station_file.h"
#include "stations/engine/two_stage_file.h"

namespace {

using namespace kx;

// The pipe-flow equations' short names of the older layouts, as the screens give their codes.
int Eq_Code(const std::string& name) {
  static const std::map<std::string, int> codes = {{"AGA-Full", 10}, {"Colebrook", 14}, {"IGT-Improved", 1},
                                                   {"Mueller-HP", 15}, {"Spitzglass-LP", 2}, {"Weymouth", 4}};
  const auto it = codes.find(name);
  return it == codes.end() ? 0 : it->second;
}

Calc_File_Layout Current(const std::string& signature, int input_max, int result_max, int written_max,
                         std::vector<File_Line> lines, std::vector<File_Line> after_gas, std::vector<int> ranges = {}) {
  Calc_File_Layout l{signature, input_max, result_max, std::move(lines)};
  l.gas_record = true;
  l.after_gas = std::move(after_gas);
  l.range_maxes = std::move(ranges);
  l.bounds_written = true;
  l.least_result_bound = written_max;
  return l;
}

const std::vector<Calc_File_Layout>& Layouts() {
  static const std::vector<Calc_File_Layout> all = [] {
    std::vector<Calc_File_Layout> v;
    v.push_back(Current(Station_Signature, Station_Input_Decimals_Max, Station_Result_Decimals_Max,
                        Station_File_Result_Decimals_Max, Station_Lines(), Station_After_Gas_Lines()));
    v.push_back(Current(Monitor_Signature, Monitor_Input_Decimals_Max, Monitor_Result_Decimals_Max,
                        Monitor_Result_Decimals_Max, Monitor_Lines(), Monitor_After_Gas_Lines()));
    v.push_back(Current(Two_Stage_Signature, Two_Stage_Input_Decimals_Max, Two_Stage_Result_Decimals_Max,
                        Two_Stage_Result_Decimals_Max, Two_Stage_Lines(), {}, Two_Stage_Range_Maxes));
    v.push_back(Current(Dual_Relief_Signature, Dual_Relief_Input_Decimals_Max, Dual_Relief_Result_Decimals_Max,
                        Dual_Relief_Result_Decimals_Max, Dual_Relief_Lines(), Dual_Relief_After_Gas_Lines()));
    for (auto older : {Station_Older_Layouts(Eq_Code), Monitor_Older_Layouts(Eq_Code), Two_Stage_Older_Layouts(Eq_Code),
                       Dual_Relief_Older_Layouts()})
      for (auto& l : older) v.push_back(std::move(l));
    return v;
  }();
  return all;
}

}  // namespace

KX_FUZZ_ENTRY(station_files) {
  Calc_Reader r(fuzz::Bytes(data, size));
  std::string first;
  if (!r.Line(first)) return 0;
  const Calc_File_Layout* layout = fuzz::Layout_Of(Item_Of(first), Layouts());
  if (!layout) return 0;
  fuzz::Read_By_Layout(r, *layout);
  return 0;
}
