/*
 * Set_Up_Meter builds the detail box and wires both expansion buttons to Pick_Expansion, which
 * recalculates when a table value is taken. Result text reaches the box through the hidden detail
 * field's textChanged signal, so code that writes the field need not know the box. DP_Meter_Lines
 * and Select_Read serve the file side.
 */
#include "meters/screens/dp_meter_screen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "common/calc_file_io.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/meter_support.h"
#include "utilities/screens/select_data.h"

namespace kx {

namespace {
constexpr int Thermal_Expansion_Table = 4;
}  // namespace

void Select_Read(QComboBox* list, const std::string& text) {
  if (text.empty())
    list->setCurrentIndex(-1);
  else
    Select_List_Text(list, text);
}

std::vector<File_Line> DP_Meter_Lines(const std::vector<int>& unit_lists, int elevation) {
  using K = File_Line::Kind;
  std::vector<File_Line> lines;
  // The elevation's unit gets the opposite flags to the others: with lists {1, 2, 3} and elevation
  // 3, an empty text clears 1 and 2 but leaves 3 as it is, and 3 is read late.
  for (int u : unit_lists)
    lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = u, .first_when_missing = true,
                     .keep_when_empty = u == elevation, .empty_clears = u != elevation, .late = u == elevation});
  lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = dp_meter::Tube_Velocity,
                   .first_when_missing = true, .empty_clears = true});
  lines.push_back({.kind = K::List_Text, .role = Role::DAT_LST, .index = dp_meter::Tube, .first_when_missing = true});
  lines.push_back({.kind = K::List_Text, .role = Role::LST, .index = dp_meter::Method, .first_when_missing = true});
  lines.push_back({.kind = K::Solve_For});
  return lines;
}

void DP_Meter_Screen::Set_ZF(int code) {
  for (int i : {rows_.zb, rows_.zf}) {
    LBL(i)->setVisible(code == ZF_Entered);
    DAT(i)->setVisible(code == ZF_Entered);
  }
}

void DP_Meter_Screen::Set_Up_Meter() {
  // The detail text is many lines: its field holds it, a read-only box across the frame shows it.
  QLineEdit* holder = DAT(dp_meter::Detail);
  holder->hide();
  detail_ = new QPlainTextEdit;
  detail_->setReadOnly(true);
  detail_->setToolTip(QStringLiteral("Calculation Details"));
  detail_->setMinimumHeight(120);
  if (auto* frame = qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, dp_meter::Results_Frame)))
    if (auto* grid = qobject_cast<QGridLayout*>(frame->layout())) grid->addWidget(detail_, grid->rowCount(), 0, 1, 3);
  // detail_ is also the context object, so Qt drops the connection when the box is destroyed and
  // the lambda cannot write to a deleted widget.
  connect(holder, &QLineEdit::textChanged, detail_, [this](const QString& text) { detail_->setPlainText(text); });
  Set_ZF(Screen_Gas_Record.ZF_Method);
  for (auto [dat, button] : {std::pair{rows_.expansion, rows_.expansion_button},
                             std::pair{rows_.tube_expansion, rows_.tube_expansion_button}})
    connect(CMD(button), &QPushButton::clicked, this, Guarded([this, dat, button] { Pick_Expansion(dat, button); }));
}

void DP_Meter_Screen::Pick_Expansion(int dat, int button) {
  QComboBox* units = UNIT_LST(rows_.expansion);
  // The tube's coefficient has no unit list of its own: it comes back in the first one's unit.
  const bool tube = dat == rows_.tube_expansion;
  // The tube hands over no unit list, so its pick cannot switch the unit the first coefficient is
  // shown in. A false result skips the recalculation, but the focus moves on either way.
  if (Pick_Reference_Field(Thermal_Expansion_Table, DAT(dat), Decimals_Of(dat), units->currentText().toStdString(),
                           tube ? nullptr : units, tube))
    CK_Calc();
  Next_Field(CMD(button));
}

void DP_Meter_Screen::Results_Cleared() {
  // detail_ is null until Set_Up_Meter has run, so a clear before that must not touch it.
  if (detail_) detail_->clear();
}

}  // namespace kx
