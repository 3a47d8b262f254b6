/*
 * Builds report rows, most of which defer their work to a lambda that receives the
 * Calc_Print_Data, so their text follows the record being printed and not the moment the row was
 * built. Expanded rows return further rows, while custom rows print themselves and are handed the
 * page number by reference.
 */
#include "meters/screens/volume_report.h"

#include "app/shell/literature_refs.h"
#include "gas/engine/base_cond.h"
#include "meters/engine/meter_support.h"
#include "report/engine/report.h"

namespace kx {

std::string Volume_Method_Reference() {
  return "Calculation Method - American Gas Association, GEOP Series, Measurement, Book M-1, 1993.";
}

Report_Row Volume_Field(std::string label, int dat) {
  return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, dat});
}

Report_Row ZF_Method_Name_Row(std::string label) {
  // The closure owns the label, so the row can outlive this call; the label is copied into each
  // expansion and remains for the next.
  Report_Row row = Report_Expanded([label = std::move(label)](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{Report_Value(label, Get_ZF_Method_Name(s.gas.ZF_Method))};
  });
  return row;
}

Report_Row Method_References_Row(bool zf_method) {
  Report_Row row = Report_Expanded([zf_method](const Calc_Print_Data& s) {
    const Gas_Record& g = s.gas;
    std::vector<Report_Row> rows{Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(g.Patm_Method), 0.1)};
    if (zf_method) rows.push_back(Report_Text("Compressibility Factor Method - " + ZF_Method_Ref(g.ZF_Method), 0.1));
    return rows;
  });
  return row;
}

Report_Row Meter_Run_Size_Row() {
  Report_Row row = Report_Custom([](const Calc_Print_Data& s, std::int16_t& page) {
    // Needed only as an argument of Print_Pipe_Size; its content is dropped afterwards.
    std::string diameter_label;
    Print_Pipe_Size(s.Text(Role::DAT_LST, dp_meter::Tube), "Run Size/Type", diameter_label,
                    s.Text(Role::UNIT_LST, dp_meter::Tube), 1, 0, Trim_Caption(s.Text(Role::LBL, dp_meter::Tube)),
                    page);
  });
  return row;
}

Report_Row Meter_Detail_Row() {
  Report_Row row = Report_Custom(
      [](const Calc_Print_Data& s, std::int16_t& page) { Print_Lines(s.Text(Role::DAT, dp_meter::Detail), page); });
  return row;
}

}  // namespace kx
