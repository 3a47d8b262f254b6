#include "design/screens/select_modulus.h"

#include <QBrush>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/command_guard.h"
#include "app/frame/form_registry.h"
#include "app/base/app_context.h"
#include "common/messenger.h"

namespace kx {

std::string& Modulus_Value() {
  static std::string v;
  return v;
}
std::string& Modulus_Unit() {
  static std::string v;
  return v;
}
std::string& Cover_Depth_Unit() {
  static std::string v;
  return v;
}

Select_Modulus::Select_Modulus(bool backfill, QWidget* parent) : QDialog(parent), backfill_(backfill) {
  setObjectName(backfill ? QStringLiteral("SelectBackfillModulus") : QStringLiteral("SelectNativeModulus"));
  setWindowTitle(backfill ? QStringLiteral("Backfill Modulus Values...") : QStringLiteral("Native Soil Modulus Values..."));
  const auto cells = backfill ? Backfill_Modulus_Grid(Cover_Depth_Unit(), Modulus_Unit())
                              : Native_Modulus_Grid(Modulus_Unit());
  const int rows = static_cast<int>(cells.size()), cols = static_cast<int>(cells.front().size());
  auto* frame = new QGroupBox(QStringLiteral("Select A Value..."));
  grid_ = new QTableWidget(rows, cols);
  grid_->setObjectName(QStringLiteral("GRD"));
  grid_->setToolTip(QStringLiteral("Click A Cell To Select A Value"));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setWordWrap(true);
  const int first_value_col = backfill ? 2 : 4;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells[r][c]));
      if (backfill ? c >= 1 : true) item->setTextAlignment(Qt::AlignCenter);
      if (r < 2 || c < first_value_col) item->setBackground(palette().button());
      grid_->setItem(r, c, item);
    }
  // The headings an equal neighbour shares.
  if (backfill) {
    grid_->setSpan(0, 0, 2, 1);
    grid_->setSpan(0, 1, 2, 1);
    grid_->setSpan(0, 2, 1, 4);
    for (int g = 0; g < 3; ++g) grid_->setSpan(2 + 4 * g, 0, 4, 1);
  } else {
    grid_->setSpan(0, 0, 1, 2);
    grid_->setSpan(0, 2, 1, 2);
  }
  grid_->resizeColumnsToContents();
  grid_->resizeRowsToContents();
  connect(grid_, &QTableWidget::cellClicked, this, Guarded_Command([this](int r, int c) { Select_Cell(r, c); }));
  auto* fl = new QVBoxLayout(frame);
  fl->addWidget(grid_);

  auto button = [this](const char* caption, const char* tip) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* cancel = button("Ca&ncel", backfill ? "Click To Exit Without Applying Selected Value"
                                                    : "Click To Exit Without Applying Settings");
  QPushButton* help = button("&Help", "Click To View Information For This Calculation");
  help->setEnabled(false);  // no help document of its own
  QPushButton* apply = button("&Apply", "Click To Exit & Apply Selected Value");
  connect(cancel, &QPushButton::clicked, this, Guarded_Command([this] { Cancel(); }));
  connect(apply, &QPushButton::clicked, this, Guarded_Command([this] { Apply(); }));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  buttons->addWidget(apply);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  Set_Dialog_Keys(*this, apply, cancel);
  // Centred on the program's window at the size its layout gives it, as every dialog opens.
  Place_When_Shown(this, [this] { Centre_On_Main_Window(this); });
  resize(backfill ? 740 : 570, backfill ? 308 : 292);

  const Modulus_Cell match = backfill ? Match_Backfill_Modulus(cells, Modulus_Value())
                                      : Match_Native_Modulus(cells, Modulus_Value());
  if (match.Found()) Select_Cell(match.row, match.col);
}

void Select_Modulus::Select_Cell(int row, int col) {
  const int first = backfill_ ? 2 : 4;
  if (row < 2 || col < first || row >= grid_->rowCount() || col >= grid_->columnCount()) return;
  if (selected_.Found())
    if (QTableWidgetItem* old = grid_->item(selected_.row, selected_.col)) old->setBackground(palette().base());
  selected_ = {row, col};
  grid_->setCurrentCell(row, col);
  grid_->item(row, col)->setBackground(QBrush(QColor(255, 255, 0)));
}

void Select_Modulus::Apply() {
  if (!selected_.Found()) {
    Msg().Warning("No Value Selected - Try Again...");
    return;
  }
  Modulus_Value() = grid_->item(selected_.row, selected_.col)->text().toStdString();
  Dialog_Flag() = 0;
  accept();
}

void Select_Modulus::Cancel() {
  Dialog_Flag() = -1;
  reject();
}

bool Pick_Modulus(bool backfill) {
  Dialog_Flag() = -1;
  Select_Modulus dialog(backfill);
  Run_Modal(dialog);
  return Dialog_Flag() == 0;
}

}  // namespace kx
