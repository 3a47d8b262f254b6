#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "app/base/app_context.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "design/engine/stress_calc.h"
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
  connect(CMD(button), &QPushButton::clicked, this, Guarded([this, button, field, kind, recalculate] {
    QComboBox* units = UNIT_LST(field);
    if (Pick_Reference_Field(kind, DAT(field), Decimals_Of(field), units ? units->currentText().toStdString() : "",
                             units) &&
        recalculate)
      CK_Calc();
    Next_Field(CMD(button));
  }));
}

void Stress_Screen::On_Shift_Press(int field, std::function<void()> action) {
  QLineEdit* e = DAT(field);
  if (!e) return;
  shift_presses_[e] = std::move(action);
  e->installEventFilter(this);
}

void Stress_Screen::Connect_Shift_Picker(int field, int kind) {
  On_Shift_Press(field, [this, field, kind] {
    QLineEdit* e = DAT(field);
    QComboBox* units = UNIT_LST(field);
    const QString before = e->text();
    // The unit list's own pick clears the results; a new value does so here, as typing would.
    if (Pick_Reference_Field(kind, e, Decimals_Of(field), units ? units->currentText().toStdString() : "", units) &&
        e->text() != before)
      Clear_Form();
  });
}

bool Stress_Screen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->modifiers() == Qt::ShiftModifier) {
    if (auto it = shift_presses_.find(watched); it != shift_presses_.end()) {
      const std::function<void()> action = it->second;  // the action may rebuild the map
      action();
      return true;
    }
  }
  return Small_Pipe_Screen::eventFilter(watched, event);
}

std::string Stress_Screen::With_Unit(int dat, int unit_list) const {
  return DAT(dat)->text().toStdString() + " " + UNIT_LST(unit_list)->currentText().toStdString();
}

Report_Row Pipe_Size_Report_Row(Control_Ref caption) {
  Report_Row row = Report_Custom([caption](const Calc_Print_Data& c, std::int16_t& page) {
    std::string label;
    Print_Pipe_Size(c.Text(Role::DAT_LST, stress_pipe::Pipe), "Pipe Size/Type", label, c.Unit(stress_pipe::Pipe), 0, 0,
                    Trim_Caption(c.Text(caption.role, caption.index)), page);
  });
  return row;
}

Report_Row Caption_Report_Row(int dat, Control_Ref label, Control_Ref units) {
  Report_Row row = Report_Expanded([=](const Calc_Print_Data& c) {
    return std::vector<Report_Row>{
        Report_Value(Trim_Caption(c.Text(label.role, label.index)), Value_With_Unit(c.Dat(dat), c.Text(units.role, units.index)))};
  });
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
