#include "design/screens/calc_petadj.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/command_guard.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_docs.h"
#include "common/calc_outcome.h"
#include "common/messenger.h"
#include "design/engine/pe_temp_adj_calc.h"
#include "design/engine/pipe_design.h"
#include "utilities/engine/select_data.h"
// After the reference tables: its Ref_Row() would hide their row type.
#include "app/shell/help_docs.h"

namespace kx {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Help_Document PE_Temp_Adjust_Help() {
  Help_Document d;
  d.window_name = "CalcPeTAdj";
  d.title = "Polyethylene Temperature Adjustment";
  d.purpose =
      "Restates a polyethylene value picked from a reference table (a strength, a hydrostatic design basis or a "
      "modulus) for another operating temperature. The reference data picker opens it with the picked value, its "
      "unit and its rating temperature; Calculate restates the value, Apply hands it back to the picker and Cancel "
      "leaves the picker's value as it was.";
  d.sections = {
      {"Values",
       {"Rated Value - the value at its rating temperature, in the unit it was picked in.",
        "Rated Temperature - the temperature the value is rated at (73 F for the one-value tables).",
        "Operating Temperature - the temperature to restate the value for, in any temperature unit.",
        "Calculated Value - the restated value, in the unit of the rated value."}},
      {"Methods",
       {PPI_Temp_Factor_Method(),
        "Interpolation Method - for the tables that give each row at 73 F and at 140 F: the value is "
        "interpolated, and beyond the two temperatures extrapolated, linearly in the reciprocal of the absolute "
        "temperature (degrees F + 460) between the row's two values."}},
  };
  return d;
}

CalcPeTAdj::CalcPeTAdj(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CalcPeTAdj"));
  setWindowTitle(QStringLiteral("Polyethylene Temperature Adjustment..."));
  auto* outer = new QVBoxLayout(this);
  auto* frame = new QGroupBox(QStringLiteral("Data Values..."));
  auto* grid = new QGridLayout(frame);
  const char* const captions[] = {"Rated Value:", "Rated Temperature:", "Operating Temperature:"};
  const char* const keywords[] = {"PUS", "TUS", "TUS"};
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[i])), i, 0);
    values_[i] = new QLineEdit;
    values_[i]->setObjectName(QStringLiteral("DAT_%1").arg(i));
    values_[i]->installEventFilter(this);
    grid->addWidget(values_[i], i, 1);
    units_[i] = new QComboBox;
    units_[i]->setObjectName(QStringLiteral("UNIT_LST_%1").arg(i));
    Fill_Unit_List(units_[i], keywords[i], true);
    grid->addWidget(units_[i], i, 2);
    connect(values_[i], &QLineEdit::textEdited, this, [this] { Clear_Form(); });
  }
  // The rated value and its temperature keep the picker's units.
  units_[0]->setEnabled(false);
  units_[1]->setEnabled(false);
  grid->addWidget(new QLabel(QStringLiteral("Calculated Value:")), 3, 0);
  result_ = new QLineEdit;
  result_->setObjectName(QStringLiteral("DAT_%1").arg(petadj::Adjusted_Value));
  result_->setReadOnly(true);
  result_->setStyleSheet(QStringLiteral("background-color: yellow"));
  result_->setToolTip(QStringLiteral("Calculated Value"));
  result_->installEventFilter(this);
  grid->addWidget(result_, 3, 1);
  result_unit_ = new QLabel;
  grid->addWidget(result_unit_, 3, 2);
  outer->addWidget(frame);
  auto* row = new QHBoxLayout;
  const char* const commands[] = {"*** Ca&lculate ***", "Ca&ncel", "&Apply", "&Help"};
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new QPushButton(QString::fromLatin1(commands[i]));
    buttons_[i]->setAutoDefault(false);
    row->addWidget(buttons_[i]);
  }
  outer->addLayout(row);
  connect(buttons_[0], &QPushButton::clicked, this, Guarded_Command([this] {
    Clear_Form();
    requested_ = true;
    Calculate();
  }));
  connect(buttons_[1], &QPushButton::clicked, this, Guarded_Command([this] {
    Dialog_Flag() = -1;
    reject();
  }));
  connect(buttons_[2], &QPushButton::clicked, this, Guarded_Command([this] { Apply(); }));
  connect(buttons_[3], &QPushButton::clicked, this, Guarded_Command([] { Show_Help("CalcPeTAdj"); }));
  Set_Dialog_Keys(*this, buttons_[2], buttons_[1]);
  for (int i = 0; i < 3; ++i) {
    connect(units_[i], &QComboBox::currentIndexChanged, this, Guarded_Command([this, i] {
      Clear_Form();
      if (i == 0) result_unit_->setText(units_[0]->currentText());
    }));
  }

  values_[0]->setText(Q(PE_Adj_Value()));
  values_[1]->setText(Q(PE_Adj_Temp()));
  values_[2]->setText(Q(PE_Adj_Temp()));
  Select_List_Text(units_[0], PE_Adj_Unit());
  Select_List_Text(units_[1], PE_Adj_Temp_Unit());
  Select_List_Text(units_[2], PE_Adj_Temp_Unit());
  result_unit_->setText(units_[0]->currentText());
  Place_Form(this, CalcPeTAdj_Form, 0.5f, 0.5f);
  loading_ = false;
}

QLineEdit* CalcPeTAdj::DAT(int i) const {
  using namespace petadj;
  return i == Adjusted_Value ? result_ : (i >= Rated_Value && i <= Operating_Temperature ? values_[i] : nullptr);
}

QPushButton* CalcPeTAdj::CMD(int i) const {
  using namespace petadj;
  switch (i) {
    case Calculate_Button: return buttons_[0];
    case Cancel_Button: return buttons_[1];
    case Apply_Button: return buttons_[2];
    case Help_Button: return buttons_[3];
    default: return nullptr;
  }
}

void CalcPeTAdj::Clear_Form() {
  if (loading_) return;
  result_->clear();
  calculated_ = false;
  buttons_[0]->setText(QStringLiteral("*** Ca&lculate ***"));
}

void CalcPeTAdj::Calculate() {
  Calc_Snapshot in;
  for (int i = 0; i < 3; ++i) {
    in.Set_Text(Role::DAT, i, values_[i]->text().toStdString());
    in.Set_Text(Role::UNIT_LST, i, units_[i]->currentText().toStdString());
  }
  Calc_Outcome out;
  try {
    out = Run_PE_Temp_Adjust(in, PE_Adj_Method(), PE_Adj_Value2(), PE_Adj_Temp2());
  } catch (...) {
    Msg().Error("A Calculation Error Has Occured - Double Check Data Values And Dimensional Units...");
    return;
  }
  if (!out.Done()) {
    Msg().Error(out.message);
    if (out.focus) values_[out.focus->index]->setFocus();
    return;
  }
  result_->setText(Q(out.Result(Role::DAT, petadj::Adjusted_Value)->text));
  calculated_ = true;
  buttons_[0]->setText(QStringLiteral("Ca&lculate"));
}

void CalcPeTAdj::Apply() {
  PE_Adj_Value() = result_->text().toStdString();
  Dialog_Flag() = calculated_ ? 0 : -1;
  accept();
}

void CalcPeTAdj::done(int result) {
  // A window closed without Apply hands nothing back.
  if (result != QDialog::Accepted) Dialog_Flag() = -1;
  if (!closed_) {
    closed_ = true;
    Close_Form(this, CalcPeTAdj_Form, 0, 1);
  }
  QDialog::done(result);
}

bool CalcPeTAdj::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (requested_) {
        Clear_Form();
        Calculate();
      } else {
        Next_Field(qobject_cast<QWidget*>(watched));
      }
      return true;
    }
    if (key->key() == Qt::Key_Delete && watched != result_) Clear_Form();
  }
  return QDialog::eventFilter(watched, event);
}

void Show_PE_Temp_Adjust() {
  CalcPeTAdj window;
  Run_Modal(window);
}

}  // namespace kx
