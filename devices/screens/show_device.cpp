#include "devices/screens/show_device.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/desktop.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/units.h"
#include "common/messenger.h"
#include "devices/engine/device_rows.h"
#include "devices/screens/select_fitting.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_print.h"
#include "tables/screens/set_component.h"

namespace kx {

std::string& Size_Table_To_Open() {
  static std::string name;
  return name;
}

namespace {

constexpr int Min_Row_Height_Twips = 315;
constexpr int Column_Gap_Twips = 345;

std::string Cell_Text(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text().toStdString() : std::string();
}

// The two columns of items and values under their header row. Column widths follow the
// widest label and value, each measured with the pad after it, in twips of the grid's font.
void Fill_Grid(QTableWidget* grid, const std::vector<Device_Row>& rows, const QString& pad) {
  const double tpp = Twips_Per_Pixel_X(grid);
  const QFontMetrics metrics(grid->font());
  auto width = [&](const std::string& text) {
    return std::lround(metrics.horizontalAdvance(QString::fromStdString(text) + pad) * tpp);
  };
  grid->clear();
  grid->setColumnCount(2);
  grid->setRowCount(1);
  grid->verticalHeader()->setMinimumSectionSize(
      static_cast<int>(std::ceil(Min_Row_Height_Twips / Twips_Per_Pixel_Y(grid))));
  auto put = [grid](int row, int column, const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid->setItem(row, column, item);
  };
  put(0, 0, "Item...");
  put(0, 1, "Value...");
  long label_width = width("Item..."), value_width = width("Value...");
  for (const Device_Row& r : rows) {
    const int row = grid->rowCount();
    grid->setRowCount(row + 1);
    put(row, 0, r.label);
    put(row, 1, r.value);
    label_width = std::max(label_width, width(r.label));
    value_width = std::max(value_width, width(r.value));
  }
  const long grid_width = std::lround(grid->width() * tpp);
  const long second = std::max(grid_width - label_width - Column_Gap_Twips, value_width);
  grid->setColumnWidth(0, static_cast<int>(std::lround(label_width / tpp)));
  grid->setColumnWidth(1, static_cast<int>(std::lround(second / tpp)));
}

// Data-sheet documents are opened by the desktop, so only a document of a known kind,
// named bare inside the kind's folder, is handed to it.
bool Acceptable_Document(const std::string& name) {
  if (name.find("..") != std::string::npos || name.find_first_of("/\\:") != std::string::npos) return false;
  static const char* const extensions[] = {"PDF", "TXT", "RTF",  "DOC", "DOCX", "XLS", "XLSX",
                                           "PPT", "PPTX", "ODT", "ODS", "ODP", "PNG", "JPG",
                                           "JPEG", "GIF", "BMP", "TIF", "TIFF"};
  const std::string ext = Upper_Case(File_Ext_Of(name));
  return std::any_of(std::begin(extensions), std::end(extensions), [&](const char* e) { return ext == e; });
}

// The open sizing-table editor, when there is one.
QWidget* Open_Window(const QString& name) {
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == name && !qobject_cast<QMdiSubWindow*>(w)) return w;
  return nullptr;
}

}  // namespace

ShowDevice_Modal::ShowDevice_Modal(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ShowDevice_Modal"));
  setWindowTitle(QStringLiteral("Device/Pipe Data..."));
  grid_ = new QTableWidget;
  grid_->setObjectName(QStringLiteral("GRD"));
  grid_->setToolTip(QStringLiteral("Use Scroll Bar To Browse Contents"));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  Enter_Moves_Focus(grid_);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, Guarded_Command([this](int row, int) { Row_Double_Clicked(row); }));

  auto button = [this](int index, const char* caption, const char* tip) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    Tag_Control(b, Role::CMD, index);
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    return b;
  };
  select_ = button(0, "Select/&Apply", "Click To Select/Apply The Associated Size/Type Code");
  copy_ = button(4, "Copy To Clip&board", "Click To Copy Contents Of The List To The Windows Clipboard");
  print_ = button(3, "&Print", "Click To Print Contents Of The List");
  close_ = button(1, "&Close", "Click To Exit");
  select_->setEnabled(false);
  connect(select_, &QPushButton::clicked, this, Guarded_Command([this] {
    applied_ = true;
    accept();
  }));
  connect(close_, &QPushButton::clicked, this, Guarded_Command([this] { reject(); }));
  connect(print_, &QPushButton::clicked, this, Guarded_Command([this] { Print_Clicked(); }));
  connect(copy_, &QPushButton::clicked, this, Guarded_Command([this] { Copy_Clipboard(); }));

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {select_, copy_, print_, close_}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addLayout(buttons);
  Set_Dialog_Keys(*this, select_, close_);
  resize(560, 480);

  Place_Form(this, Show_Device_Form, 0.5f, 0.5f, 1);
  layout->activate();  // the grid's width, which the value column fills
  Dialog_Flag() = 0;
  Make_Grid();
}

QPushButton* ShowDevice_Modal::cmd(int index) const {
  switch (index) {
    case 0: return select_;
    case 1: return close_;
    case 3: return print_;
    case 4: return copy_;
    default: return nullptr;
  }
}

void ShowDevice_Modal::Make_Grid() {
  switch (Show_Device_Globals().kind) {
    case Show_Regulator: Make_Reg_Grid(); break;
    case Show_Relief: Make_Rlf_Grid(); break;
    case Show_Pipe: Make_Pipe_Grid(); break;
    case Show_Valve: Make_Valve_Grid(); break;
    case Show_Fitting: Make_Fitting_Grid(); break;
    case Show_Meter: Make_Meter_Grid(); break;
    case Show_EFV: Make_EFV_Grid(); break;
    default: break;
  }
}

void ShowDevice_Modal::Make_Reg_Grid() { Build_Grid(Show_Regulator); }
void ShowDevice_Modal::Make_Rlf_Grid() { Build_Grid(Show_Relief); }
void ShowDevice_Modal::Make_Pipe_Grid() { Build_Grid(Show_Pipe); }
void ShowDevice_Modal::Make_Valve_Grid() { Build_Grid(Show_Valve); }
void ShowDevice_Modal::Make_Fitting_Grid() { Build_Grid(Show_Fitting); }
void ShowDevice_Modal::Make_EFV_Grid() { Build_Grid(Show_EFV); }

void ShowDevice_Modal::Make_Meter_Grid() {
  const Device_Data data = Device_Data_Of(Show_Meter, Show_Device_Globals().row);
  setWindowTitle(QString::fromStdString(data.caption));
  Make_Meter_Data_Grid(grid_, Show_Device_Globals().row);
}

void ShowDevice_Modal::Build_Grid(int kind) {
  const Show_Device_Request& request = Show_Device_Globals();
  const Device_Data data = Device_Data_Of(kind, request.row, request.capacity);
  setWindowTitle(QString::fromStdString(data.caption));
  Fill_Grid(grid_, data.rows, QStringLiteral("   "));
}

void ShowDevice_Modal::Copy_Clipboard() {
  std::string text;
  for (int row = 0; row < grid_->rowCount(); ++row) {
    for (int column = 0; column + 1 < grid_->columnCount(); ++column) text += Cell_Text(grid_, row, column) + "\t";
    text += Cell_Text(grid_, row, grid_->columnCount() - 1) + "\r\n";
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(text));
  Msg().Message("Contents Copied To Clipboard...");
}

void ShowDevice_Modal::Print_Clicked() {
  Print_Window_Name() = objectName().toStdString();
  if (Show_Print_Settings(this) && Dialog_Flag() == 0) Print_Calc();
}

void ShowDevice_Modal::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  if (run.Begin()) {
    const std::string caption = windowTitle().toStdString();
    run.Step([&] { Print_Title(caption, "", page); });
    run.Step([&] {
      Set_Print_Top();
      Print_Empty_Line();
    });
    Report_Table table;
    table.indent = "   ";
    table.weights = {1, 1};
    table.headings = {Cell_Text(grid_, 0, 0), Cell_Text(grid_, 0, 1)};
    for (int row = 1; row < grid_->rowCount(); ++row) table.rows.push_back({Cell_Text(grid_, row, 0), Cell_Text(grid_, row, 1)});
    Print_Table(table, page, [&run](const std::function<void()>& line) { run.Step(line); });
  }
  run.Finish();
}

void ShowDevice_Modal::Row_Double_Clicked(int row) {
  if (row < 1 || row >= grid_->rowCount()) return;
  const std::string label = Upper_Case(Cell_Text(grid_, row, 0));
  const std::string value = Cell_Text(grid_, row, 1);
  if (label.substr(0, 12) == "SIZING TABLE") {
    Size_Table_To_Open() = value;
    if (value.empty()) return;
    // A closed editor loads the table; an open one is only shown again.
    if (QWidget* editor = Frame_Of(Open_Window(QStringLiteral("Table_Reg")))) {
      editor->show();
      editor->raise();
      editor->activateWindow();
    } else if (const Screen_Entry* e = Find_By_Window_Name("Table_Reg"); e && e->create) {
      if (QWidget* window = e->create()) Show_Child(window);
    }
    return;
  }
  if (label == "SPECIFICATION") Show_Specification(value);
}

void ShowDevice_Modal::Show_Specification(const std::string& name) {
  const std::string path =
      With_Separator(Folders().Specifications_Dir) + Specification_Folder(Show_Device_Globals().kind) + name;
  if (name.empty()) {
    Msg().Error("No Specification Assigned...");
    return;
  }
  const std::string failed = "An Error Occurred While Trying To Display The Specification (" + path + ")...";
  if (!Acceptable_Document(name)) {
    Msg().Error(failed);
    return;
  }
  if (File_Exists(path, 0) == 0) {
    Msg().Error("The Specification Named (" + path + ") Could Not Be Found...");
    return;
  }
  if (!Desktop().Open_Location(QString::fromStdString(path))) Msg().Error(failed);
}

void ShowDevice_Modal::done(int result) {
  // Every way out but Select/Apply counts as Close, whatever a print run left in the flag.
  Dialog_Flag() = applied_ ? -1 : 0;
  Close_Form(this, Show_Device_Form, 0, 1);
  QDialog::done(result);
}

void Make_Meter_Data_Grid(QTableWidget* grid, int row) {
  if (grid) Fill_Grid(grid, Meter_Data_Rows(row), QString());
}

void Show_Device_Modal(const Show_Device_Request& request) {
  ShowDevice_Modal view(Main_Window_Widget());
  if (request.select_enabled != 0) view.cmd(0)->setEnabled(true);
  Run_Modal(view);
}

void Install_Device_Dialogs() {
  Set_Device_View(&Show_Device_Modal);
  Set_Component_Fitting_Picker([](std::string& code) {
    Selected_Fitting_Code() = code;
    Show_Select_Fitting();
    if (Dialog_Flag() != 0) return false;
    code = Selected_Fitting_Code();
    return true;
  });
}

QWidget* Create_ShowDevice_Modal() { return new ShowDevice_Modal(Main_Window_Widget()); }

}  // namespace kx
