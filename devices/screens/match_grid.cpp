#include "devices/screens/match_grid.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/number_entry.h"
#include "report/engine/report.h"

namespace kx {

namespace {

class Enter_Moves_On : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        Next_Field(qobject_cast<QWidget*>(watched));
        return true;
      }
    }
    return false;
  }
};

}  // namespace

Match_Grid Add_Match_Grid(QGroupBox* frame, const QString& caption, const QString& tooltip) {
  Match_Grid g;
  if (!frame) return g;
  auto* layout = qobject_cast<QGridLayout*>(frame->layout());
  g.button = new QPushButton(caption);
  Tag_Control(g.button, Role::CMD, 6);
  g.button->setAutoDefault(false);
  g.button->setToolTip(tooltip);
  g.grid = new QTableWidget(frame);
  g.grid->setObjectName(QStringLiteral("GRD"));
  g.grid->verticalHeader()->hide();
  g.grid->horizontalHeader()->hide();
  g.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  g.grid->setSelectionMode(QAbstractItemView::SingleSelection);
  g.grid->setMinimumHeight(120);
  g.grid->installEventFilter(new Enter_Moves_On(g.grid));
  if (layout) {
    const int row = layout->rowCount();
    layout->addWidget(g.button, row, 0, 1, 3);
    layout->addWidget(g.grid, row + 1, 0, 1, 3);
  }
  return g;
}

void Make_Match_Grid(const Match_Grid& g, int code_column_width) {
  if (!g.grid) return;
  g.grid->clear();
  g.grid->setColumnCount(4);
  g.grid->setRowCount(4);
  const char* headings[] = {"Size/Type", "Total Rating", "Flow Ratio", "Pressure Ratio"};
  for (int c = 0; c < 4; ++c) {
    g.grid->setItem(0, c, new QTableWidgetItem(QString::fromLatin1(headings[c])));
    for (int r = 1; r < 4; ++r) {
      auto* item = new QTableWidgetItem(QString());
      item->setData(Qt::UserRole, 0);
      g.grid->setItem(r, c, item);
    }
  }
  g.grid->setColumnWidth(0, std::max(60, code_column_width));
  g.grid->setEnabled(false);
  if (g.button) g.button->setEnabled(false);
}

void Fill_Match_Grid(const Match_Grid& g, const std::vector<Device_Match>& matches,
                     const std::function<std::string(int row)>& code_of) {
  if (!g.grid) return;
  g.grid->setRowCount(static_cast<int>(matches.size()) + 1);
  auto percent = [](float v) { return QString::fromStdString(Format_Value(double(v) * 100, 0) + "%"); };
  for (size_t i = 0; i < matches.size(); ++i) {
    const Device_Match& m = matches[i];
    const int r = static_cast<int>(i) + 1;
    const QString cells[] = {QString::fromStdString(code_of(m.row)), percent(m.rating), percent(m.flow_ratio),
                             percent(m.pressure_ratio)};
    for (int col = 0; col < 4; ++col) {
      auto* item = new QTableWidgetItem(cells[col]);
      item->setData(Qt::UserRole, m.row);
      g.grid->setItem(r, col, item);
    }
  }
  g.grid->setEnabled(true);
}

int Match_Grid_Row(const Match_Grid& g, int grid_row) {
  if (!g.grid || grid_row < 1 || !g.grid->isEnabled()) return 0;
  const QTableWidgetItem* item = g.grid->item(grid_row, 0);
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

void Print_Match_Grid(Report_Run& run, const Match_Grid& g) {
  if (!g.grid || !g.grid->isEnabled()) return;
  std::int16_t& page = run.Page();
  run.Step([] { Print_Empty_Line(); });
  run.Step([&] { Print_Wrapped("Matching Valves...", 0, page); });
  for (int r = 0; r < g.grid->rowCount(); ++r) {
    auto cell = [&](int c) {
      const QTableWidgetItem* item = g.grid->item(r, c);
      return item ? item->text().toStdString() : std::string();
    };
    run.Step([&] {
      if (r == 0)
        Print_Four_Fields_Weighted("   " + cell(0), "", cell(1), "", cell(2), "", cell(3), "", page, 30, 20, 20, 20);
      else
        Print_Four_Fields_Weighted("", "   " + cell(0), "", cell(1), "", cell(2), "", cell(3), page, 30, 20, 20, 20);
    });
  }
}

}  // namespace kx
