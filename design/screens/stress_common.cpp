#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/base/app_context.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "design/screens/stress_screens.h"
#include "report/engine/report.h"
#include "utilities/screens/select_data.h"

namespace kx {

float& Applied_Value() {
  static float v = -1;
  return v;
}
float& Applied_Value_2() {
  static float v = 0;
  return v;
}
int& Hoop_Apply_Flag() {
  static int f = 0;
  return f;
}
int& Bending_Apply_Flag() {
  static int f = 0;
  return f;
}
int& Thermal_Apply_Flag() {
  static int f = 0;
  return f;
}

bool Stress_Screen::In_Apply_Mode() const {
  const QPushButton* close = Command_Button(Command::Close);
  return close && close->text() == QLatin1String(Apply_Caption);
}

void Stress_Screen::Enter_Apply_Mode() {
  if (QPushButton* close = Command_Button(Command::Close)) close->setText(QString::fromLatin1(Apply_Caption));
}

void Stress_Screen::Connect_Reference_Picker(int button, int field, int kind, bool recalculate) {
  connect(CMD(button), &QPushButton::clicked, this, [this, button, field, kind, recalculate] {
    QComboBox* units = UNIT_LST(field);
    if (Pick_Reference_Field(kind, DAT(field), Decimals_Of(field), units ? units->currentText().toStdString() : "",
                             units) &&
        recalculate)
      CK_Calc();
    Next_Field(CMD(button));
  });
}

std::string Stress_Screen::With_Unit(int dat, int unit_list) const {
  return DAT(dat)->text().toStdString() + " " + UNIT_LST(unit_list)->currentText().toStdString();
}

Report_Row Pipe_Size_Report_Row(Control_Ref caption) {
  Report_Row row;
  row.kind = Report_Kind::Custom;
  row.print = [caption](const Calc_Screen& c, std::int16_t& page) {
    const auto& screen = static_cast<const Small_Pipe_Screen&>(c);
    std::string label;
    Print_Pipe_Size(screen.DAT_LST(0)->currentText().toStdString(), "Pipe Size/Type", label,
                    screen.UNIT_LST(0)->currentText().toStdString(), 0, 0,
                    Trim_Caption(Control_Text(Find_Control(&c, caption.role, caption.index))), page);
  };
  return row;
}

Report_Row Caption_Report_Row(int dat, Control_Ref label, Control_Ref units) {
  Report_Row row;
  row.kind = Report_Kind::Rows;
  row.expand = [=](const Calc_Screen& c) {
    auto text = [&c](Control_Ref ref) { return Control_Text(Find_Control(&c, ref.role, ref.index)); };
    return std::vector<Report_Row>{
        Report_Value(Trim_Caption(text(label)), c.DAT(dat)->text().toStdString() + " " + text(units))};
  };
  return row;
}

Report_Row With_Results(Report_Row row) {
  row.when = Report_When::Results;
  return row;
}

namespace {

template <class Screen>
Screen* Default_Instance(QPointer<Screen>& kept) {
  if (!kept) kept = static_cast<Screen*>(Create_Screen<Screen>());
  Show_Child(kept);
  return kept;
}

}  // namespace

CalcHoopStress* Default_Hoop_Stress() {
  static QPointer<CalcHoopStress> kept;
  return Default_Instance(kept);
}
CalcBendStress* Default_Bend_Stress() {
  static QPointer<CalcBendStress> kept;
  return Default_Instance(kept);
}
CalcThermal* Default_Thermal() {
  static QPointer<CalcThermal> kept;
  return Default_Instance(kept);
}

}  // namespace kx
