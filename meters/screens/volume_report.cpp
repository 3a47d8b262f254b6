#include "meters/screens/volume_report.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frame/controls.h"
#include "app/shell/literature_refs.h"
#include "gas/engine/base_cond.h"
#include "report/engine/report.h"

namespace kx {

std::string Volume_Method_Reference() {
  return "Calculation Method - American Gas Association, GEOP Series, Measurement, Book M-1, 1993.";
}

Report_Row Volume_Field(std::string label, int dat) {
  return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, dat});
}

Report_Row Volume_Elevation_Row(int row) {
  Report_Row elevation;
  elevation.kind = Report_Kind::Custom;
  elevation.print = [row](const Calc_Screen& s, std::int16_t& page) {
    Print_Elevation_Line(s.Screen_Gas_Record.Patm_Method, Control_Text(s.LBL(row)), Control_Text(s.DAT(row)),
                         Control_Text(s.UNIT_LST(row)), page);
  };
  return elevation;
}

Report_Row ZF_Method_Name_Row(std::string label) {
  Report_Row row;
  row.kind = Report_Kind::Rows;
  row.expand = [label = std::move(label)](const Calc_Screen& s) {
    return std::vector<Report_Row>{Report_Value(label, Get_ZF_Method_Name(s.Screen_Gas_Record.ZF_Method))};
  };
  return row;
}

Report_Row Method_References_Row(bool zf_method) {
  Report_Row row;
  row.kind = Report_Kind::Rows;
  row.expand = [zf_method](const Calc_Screen& s) {
    std::vector<Report_Row> rows{
        Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(s.Screen_Gas_Record.Patm_Method), 0.1)};
    if (zf_method)
      rows.push_back(Report_Text("Compressibility Factor Method - " + ZF_Method_Ref(s.Screen_Gas_Record.ZF_Method), 0.1));
    return rows;
  };
  return row;
}

Report_Row Meter_Run_Size_Row() {
  Report_Row row;
  row.kind = Report_Kind::Custom;
  row.print = [](const Calc_Screen& s, std::int16_t& page) {
    std::string diameter_label;
    Print_Pipe_Size(Control_Text(s.DAT_LST(0)), "Run Size/Type", diameter_label, Control_Text(s.UNIT_LST(0)), 1, 0,
                    Trim_Caption(Control_Text(s.LBL(0))), page);
  };
  return row;
}

Report_Row Meter_Detail_Row() {
  Report_Row row;
  row.kind = Report_Kind::Custom;
  row.print = [](const Calc_Screen& s, std::int16_t& page) { Print_Lines(Control_Text(s.DAT(102)), page); };
  return row;
}

namespace {
const char* const Geop_M1 = "American Gas Association, GEOP Series, Measurement, Book M-1, 1993.";
}

std::string Report_Value(const Calc_Screen& s, int dat) {
  QString text = s.DAT(dat)->text();
  if (const QComboBox* u = s.UNIT_LST(dat)) text += QLatin1Char(' ') + u->currentText();
  return text.toStdString();
}

void Print_Volume_Status(Report_Run& run, const Calc_Screen& s) {
  run.Step([&] { Print_Notes_Heading(run.Page()); });
  run.Step([&] { Print_Empty_Line(); });
  Print_Opening_Notes(s, run);
}

void Print_Volume_References(Report_Run& run, int patm_method, int zf_method) {
  std::int16_t& page = run.Page();
  run.Step([&] { Print_Empty_Line(); });
  run.Step([&] { Print_Wrapped("References:", 0, page); });
  run.Step([&] { Print_Wrapped(std::string("Calculation Method - ") + Geop_M1, 0.1, page); });
  if (patm_method < 0) return;
  run.Step([&] { Print_Wrapped("Atmospheric Pressure Method - " + Patm_Method_Ref(patm_method), 0.1, page); });
  run.Step([&] { Print_Wrapped("Compressibility Factor Method - " + ZF_Method_Ref(zf_method), 0.1, page); });
}

void Print_Volume_Notes(Report_Run& run, const std::string& notes) {
  std::int16_t& page = run.Page();
  run.Step([&] { Print_Empty_Line(); });
  run.Step([&] { Print_Wrapped("Notes:", 0, page); });
  run.Step([&] { Print_Wrapped(notes, 0.1, page); });
}

}  // namespace kx
