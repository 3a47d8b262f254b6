/*
 * Shows a reference table in a modal dialog and hands the chosen value and unit back.
 * Pick_Reference_Data puts kind, value and unit into shared variables, the constructor loads the
 * model from them, and Apply writes the result to the same places, so one pick has to end before
 * the next begins. Dialog_Flag carries the outcome, 0 for applied and -1 for not applied. The
 * model holds the selection, and Show_State copies it to the widgets after a click, a unit change
 * or an adjustment. Model row 0 holds the headings, so grid row r is model row r + 1.
 */
#include "utilities/screens/select_data.h"

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cctype>
#include <cmath>
#include <cstring>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/help_docs.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_print.h"

namespace kx {

namespace {

// The static is created on the first call, so a window can be installed even while other static
// objects are still being set up. It stays empty until then, which Show_State and
// Adjust_Temperature both test for.
std::function<void()>& PE_Adjust_Window() {
  static std::function<void()> show;
  return show;
}

// Colours are kept as the program stores them, blue-green-red (yellow is 0x00FFFF).
QColor From_BGR(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// Read blue first: blue FF, green DF, red DF, which is a pale blue. Taken as red-green-blue it
// would come out pink.
constexpr unsigned Highlight_Colour = 0xFFDFDF;
constexpr unsigned Locked_Colour = 0x00FFFF;

// The window font: the program's bundled sans font, bold, at the size of the original's.
QFont Picker_Font() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(8.25);
  font.setBold(true);
  return font;
}

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Installing an empty function takes the window away again; the button follows at the next
// Show_State.
void Set_PE_Adjust_Window(std::function<void()> show) { PE_Adjust_Window() = std::move(show); }

SelectData::SelectData(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SelectData"));
  setWindowTitle(QStringLiteral("Data Box Selection..."));
  setSizeGripEnabled(true);
  setFont(Picker_Font());
  // The controls have to exist before a resize event arrives, since Form_Resize places them
  // through their pointers.
  Build_Controls();
  resize(static_cast<int>(std::lround(Picker_Design_Width / Twips_Per_Pixel_X(this))),
         static_cast<int>(std::lround(Picker_Design_Height / Twips_Per_Pixel_Y(this))));

  // Loading: placed where it was last closed in this run, then the table of the caller's kind
  // with the caller's value matched.
  Place_Form(this, SelectData_Form, 0.5f, 0.5f, 0);
  Dialog_Flag() = 0;
  model_.Load(Selected_Data_Kind(), Selected_Data_Value(), Selected_Data_Unit());
  Fill_From_Model();
  Enable_Help("SelectData", CMD(sdata::Help_Button));
}

// Covers a picker destroyed without passing through done. After an ordinary close unloaded_ is
// already set and nothing more happens.
SelectData::~SelectData() { Form_Unload(); }

QPushButton* SelectData::CMD(int i) const { return i >= 0 && i < sdata::Button_Count ? buttons_[i] : nullptr; }

void SelectData::Build_Controls() {
  frame_ = new QGroupBox(this);
  Tag_Control(frame_, Role::FRM, sdata::Frame);

  grid_ = new QTableWidget(frame_);
  grid_->setObjectName(QStringLiteral("GRD"));
  grid_->setToolTip(QStringLiteral("Select A Material"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);  // the highlight is the row colour
  // Tab then leaves the grid for the next control instead of walking from cell to cell.
  grid_->setTabKeyNavigation(false);
  grid_->verticalHeader()->hide();
  grid_->installEventFilter(this);
  connect(grid_, &QTableWidget::cellClicked, this, Guarded_Command([this](int row, int) { Grid_Click(row); }));
  // The row is chosen first because Apply returns the text of the value box, which Grid_Click has
  // just refreshed.
  connect(grid_, &QTableWidget::cellDoubleClicked, this, Guarded_Command([this](int row, int) {
    Grid_Click(row);
    Apply();
  }));

  label_ = new QLabel(QStringLiteral("Selected Value:"), frame_);
  Tag_Control(label_, Role::LBL, sdata::Value_Label);

  value_box_ = new QLineEdit(frame_);
  Tag_Control(value_box_, Role::DAT, sdata::Value);
  value_box_->setReadOnly(true);
  value_box_->setStyleSheet(QStringLiteral("background-color: %1;").arg(From_BGR(Locked_Colour).name()));
  value_box_->setToolTip(QStringLiteral("Calculated Value"));
  value_box_->installEventFilter(this);

  units_ = new QComboBox(frame_);
  Tag_Control(units_, Role::UNIT_LST, sdata::Value_Units);
  units_->setToolTip(QStringLiteral("Dimensional Units - Select One From The List"));
  units_->installEventFilter(this);
  connect(units_, &QComboBox::currentIndexChanged, this, Guarded_Command([this](int index) { Unit_Click(index); }));

  struct Button_Def {
    int index;
    const char* caption;
    const char* tooltip;
    QWidget* parent;
  };
  // The order here is the tab order, while d.index decides the slot in buttons_, so entries can be
  // moved without upsetting CMD. The parent matters too: Form_Resize sets geometry relative to it,
  // so a button given another parent would land elsewhere.
  const Button_Def defs[] = {
      {sdata::Adjust_Button, "Adjust For &Temperature", "Click To Adjust Value For Temperature", frame_},
      {sdata::Print_Button, "&Print", "Click To Print Contents Of The List", this},
      {sdata::Copy_Button, "Copy To Clip&board", "Click To Copy Contents Of The List To The Windows Clipboard", this},
      {sdata::Cancel_Button, "Ca&ncel", "Click To Exit Without Applying Selected Value", this},
      {sdata::Help_Button, "&Help", "Click To View Information For This Screen", this},
      {sdata::Apply_Button, "&Apply", "Click To Exit & Apply Selected Value", this},
  };
  setTabOrder(grid_, units_);
  QWidget* previous = units_;
  for (const Button_Def& d : defs) {
    auto* b = new QPushButton(QString::fromLatin1(d.caption), d.parent);
    Tag_Control(b, Role::CMD, d.index);
    b->setToolTip(QString::fromLatin1(d.tooltip));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // whichever has the focus.
    b->setAutoDefault(false);
    buttons_[d.index] = b;
    setTabOrder(previous, b);
    previous = b;
  }
  setTabOrder(previous, value_box_);
  buttons_[sdata::Adjust_Button]->hide();
  connect(buttons_[sdata::Cancel_Button], &QPushButton::clicked, this, Guarded_Command([this] { Cancel(); }));
  connect(buttons_[sdata::Apply_Button], &QPushButton::clicked, this, Guarded_Command([this] { Apply(); }));
  connect(buttons_[sdata::Adjust_Button], &QPushButton::clicked, this,
          Guarded_Command([this] { Adjust_Temperature(); }));
  connect(buttons_[sdata::Print_Button], &QPushButton::clicked, this, Guarded_Command([this] { Print_Command(); }));
  connect(buttons_[sdata::Copy_Button], &QPushButton::clicked, this, Guarded_Command([this] { Copy_Clipboard(); }));
  connect(buttons_[sdata::Help_Button], &QPushButton::clicked, this, Guarded_Command([] { Show_Help("SelectData"); }));
  Set_Dialog_Keys(*this, buttons_[sdata::Apply_Button], buttons_[sdata::Cancel_Button]);
}

// The table the model built: caption, units, columns with their widths, rows.
void SelectData::Fill_From_Model() {
  if (model_.Table()) setWindowTitle(Q(model_.Caption()));
  {
    // Clearing and filling the list can emit currentIndexChanged, which would run Unit_Click and
    // alter the model while it is still being shown.
    QSignalBlocker block(units_);
    units_->clear();
    const Engine_List& units = model_.Units();
    for (int i = 0; i < units.Count(); ++i) units_->addItem(Q(units.Text_At(i)), units.Code_At(i));
    units_->setCurrentIndex(units.Selected());
  }
  // The pointer is read only inside the column loops, so a null table is allowed only together
  // with a column count of 0. With columns present, Cells must hold at least the heading row.
  const Ref_Table* table = model_.Table();
  const int columns = model_.Col_Count();
  grid_->setColumnCount(columns);
  // The heading row is not a grid row: 12 model rows make 11 grid rows. The max keeps an empty
  // model from asking for -1.
  grid_->setRowCount(std::max(0, model_.Row_Count() - 1));
  const double tpp = Twips_Per_Pixel_X(this);
  // Rows no lower than the value box.
  const int row_height = static_cast<int>(std::lround(315 / Twips_Per_Pixel_Y(this)));
  grid_->verticalHeader()->setMinimumSectionSize(row_height);
  grid_->verticalHeader()->setDefaultSectionSize(row_height);
  const QFontMetrics metrics(grid_->font());
  column_twips_.assign(static_cast<size_t>(columns), 0);
  for (int c = 0; c < columns; ++c) {
    grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(Q(model_.Cells()[0][static_cast<size_t>(c)])));
    // The width comes from the column's sample text plus four spaces, not from the cells. It is
    // kept in twips as well, since Print_Calc weighs its columns by it: 80 pixels at 15 twips per
    // pixel are stored as 1200.
    const int px = metrics.horizontalAdvance(Q(table->columns[static_cast<size_t>(c)].width_sample) +
                                             QStringLiteral("    "));
    column_twips_[static_cast<size_t>(c)] = std::round(px * tpp);
    grid_->setColumnWidth(c, px);
  }
  for (int r = 1; r < model_.Row_Count(); ++r) {
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem(Q(model_.Cells()[static_cast<size_t>(r)][static_cast<size_t>(c)]));
      // Texts left, numbers (the value columns) right; the Notes column always left.
      const bool number = c == 1 || (c == 2 && table->Two_Point());
      item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
      // The grid takes ownership of the item.
      grid_->setItem(r - 1, c, item);
    }
  }
  // A Top_Row of 5 brings grid row 4 to the top and makes it current, so the arrow keys start from
  // there. At 0 the grid is left where it is.
  if (model_.Top_Row() > 0) {
    grid_->scrollToItem(grid_->item(model_.Top_Row() - 1, 0), QAbstractItemView::PositionAtTop);
    grid_->setCurrentCell(model_.Top_Row() - 1, 0);
  }
  Show_State();
}

// The highlight, the value box and the adjustment button as the model has them.
void SelectData::Show_State() {
  const QBrush highlight(From_BGR(Highlight_Colour));
  // All cells are set again, so the row highlighted before loses its colour; an empty brush
  // restores the normal background. A Highlighted_Row of 3 colours grid row 2.
  for (int r = 0; r < grid_->rowCount(); ++r)
    for (int c = 0; c < grid_->columnCount(); ++c)
      if (QTableWidgetItem* item = grid_->item(r, c))
        item->setBackground(r + 1 == model_.Highlighted_Row() ? highlight : QBrush());
  value_box_->setText(Q(model_.Value_Box()));
  buttons_[sdata::Adjust_Button]->setVisible(model_.Adjust_Shown());
  // The button works only when an adjustment window is installed and the model accepts the current
  // row. Visibility is separate, so it can be shown disabled.
  buttons_[sdata::Adjust_Button]->setEnabled(PE_Adjust_Window() != nullptr && model_.Adjust_Row_Usable());
}

void SelectData::Lock_Units(bool locked) { units_->setEnabled(!locked); }

void SelectData::Grid_Click(int row) {
  model_.Set_Current_Row(row + 1);
  model_.Hilit_Row(false);
  Show_State();
}

void SelectData::Unit_Click(int index) {
  model_.Unit_Click(index);
  Show_State();
}

// Returns the value and unit as displayed, without checking them, so an empty box gives an empty
// value. The shared values are written before accept, because the caller reads them as soon as the
// modal run ends.
void SelectData::Apply() {
  Dialog_Flag() = 0;
  Selected_Data_Value() = value_box_->text().toStdString();
  Selected_Data_Unit() = units_->currentText().toStdString();
  accept();
}

void SelectData::Cancel() {
  Dialog_Flag() = -1;
  reject();
}

void SelectData::done(int result) {
  // Only Apply (or a double-click) accepts; every other way out, the close box included,
  // leaves the caller's value alone.
  if (result != QDialog::Accepted) Dialog_Flag() = -1;
  // Comes before QDialog::done, which hides the dialog, so Close_Form still has the window as the
  // user left it.
  Form_Unload();
  QDialog::done(result);
}

// Reached from both done and the destructor; the flag lets Close_Form run once per picker.
void SelectData::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Close_Form(this, SelectData_Form, 0, 1);
}

// Borrows Dialog_Flag for the adjustment window's answer. Whatever value it leaves does not decide
// the picker's own result, since Apply sets 0 and any other way out sets -1. Adjust_Begin has to
// come before the window is shown and Adjust_Done after it, with true only when a result was
// applied.
void SelectData::Adjust_Temperature() {
  if (!PE_Adjust_Window()) return;
  model_.Adjust_Begin();
  Dialog_Flag() = -1;  // a window closed without an applied result changes nothing
  PE_Adjust_Window()();
  model_.Adjust_Done(Dialog_Flag() == 0);
  Show_State();
}

// Printing needs both a true return from the settings window and a flag that is still 0
// afterwards.
void SelectData::Print_Command() {
  Print_Window_Name() = "SelectData";
  Dialog_Flag() = 0;
  if (!Show_Print_Settings(this)) Dialog_Flag() = -1;
  if (Dialog_Flag() == 0) Print_Calc();
}

void SelectData::Print_Calc() {
  // Declared before the run, so it is destroyed after it and the printer surface outlasts the
  // whole run.
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  if (run.Begin()) {
    const std::string& caption = model_.Caption();
    // Drops the last three characters of the caption, so "Roughness..." prints as "Representative
    // Values - Roughness". The min stops the subtraction from wrapping round when the caption is
    // shorter than three: two characters leave an empty name.
    const std::string kind = "Representative Values - " + caption.substr(0, caption.size() - std::min<size_t>(3, caption.size()));
    run.Step([&] { Print_Title(kind, "", page); });
    run.Step([&] { Set_Print_Top(); });
    run.Step([&] { Print_Empty_Line(); });
    run.Step([&] { Print_Heading("Table Values...", page, 0); });
    run.Step([&] { Print_Empty_Line(); });
    // The first four columns under their headings, weighed by their grid widths (a value
    // stands whole, a text wraps inside its column).
    Report_Table table;
    table.indent = "   ";
    // There are four weights whatever the table has. A table of three columns gets 0 for the
    // fourth, matching the empty text that cell() returns for it below.
    for (size_t c = 0; c < 4; ++c) table.weights.push_back(c < column_twips_.size() ? static_cast<float>(column_twips_[c]) : 0.0f);
    for (const auto& row : model_.Cells()) {
      auto cell = [&row](size_t c) { return c < row.size() ? row[c] : std::string(); };
      std::vector<std::string> cells = {cell(0), cell(1), cell(2), cell(3)};
      // The first model row becomes the headings. Later rows cannot replace them, because the list
      // already holds four entries even if their texts are blank.
      if (table.headings.empty()) table.headings = std::move(cells);
      else table.rows.push_back(std::move(cells));
    }
    // The table's lines go through run.Step one at a time, like the title and heading above.
    Print_Table(table, page, [&run](const std::function<void()>& line) { run.Step(line); });
  }
  // Also called when Begin returned false and nothing was printed.
  run.Finish();
}

void SelectData::Copy_Clipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(Q(model_.Copy_Text()));
  Msg().Message("Contents Copied To Clipboard...");
}

// Works in twips and converts to pixels only when placing a control, with separate horizontal and
// vertical factors. A left edge of 300 twips at 15 twips per pixel becomes 20 pixels. Rectangles
// of controls inside the frame count from the frame's corner, as setGeometry uses the parent's
// coordinates.
void SelectData::Form_Resize(double width_twips, double height_twips) {
  layout_.Form_Resize(width_twips, height_twips);
  const double tx = Twips_Per_Pixel_X(this), ty = Twips_Per_Pixel_Y(this);
  auto place = [&](QWidget* w, Picker_Control c) {
    const Twips_Rect& r = layout_[c];
    w->setGeometry(static_cast<int>(std::lround(r.left / tx)), static_cast<int>(std::lround(r.top / ty)),
                   static_cast<int>(std::lround(r.width / tx)), static_cast<int>(std::lround(r.height / ty)));
  };
  using C = Picker_Control;
  place(frame_, C::FRM);
  place(grid_, C::GRD);
  place(label_, C::LBL_0);
  place(value_box_, C::DAT_0);
  place(units_, C::UNIT_LST_0);
  place(buttons_[sdata::Adjust_Button], C::CMD_2);
  place(buttons_[sdata::Print_Button], C::CMD_3);
  place(buttons_[sdata::Copy_Button], C::CMD_4);
  place(buttons_[sdata::Cancel_Button], C::CMD_0);
  place(buttons_[sdata::Help_Button], C::CMD_5);
  place(buttons_[sdata::Apply_Button], C::CMD_1);
}

void SelectData::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A minimized window has no useful size, so the controls keep their last layout.
  if (isMinimized()) return;
  // The outer size, with title bar and borders, is what Form_Resize expects; the client size would
  // make the layout too small.
  const QRect outer = frameGeometry();
  Form_Resize(outer.width() * Twips_Per_Pixel_X(this), outer.height() * Twips_Per_Pixel_Y(this));
}

void SelectData::paintEvent(QPaintEvent* event) {
  model_.Form_Paint();
  QDialog::paintEvent(event);
}

bool SelectData::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == grid_ || watched == units_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter moves on from the grid or the unit list. Returning true ends the event here, so the
      // dialog does not also take the key.
      Next_Field(static_cast<QWidget*>(watched));
      return true;
    }
  }
  // The selection waits for the next turn of the event loop, since the mouse press that gave the
  // focus would otherwise clear it. Naming the box as context drops the call if the box is
  // destroyed first.
  if (event->type() == QEvent::FocusIn && watched == value_box_)
    QTimer::singleShot(0, value_box_, [box = value_box_] { box->selectAll(); });
  return QDialog::eventFilter(watched, event);
}

std::optional<Picked_Data> Pick_Reference_Data(int kind, const std::string& value, const std::string& unit,
                                               bool lock_unit) {
  // The three shared values must be set before the picker is constructed, because its constructor
  // loads the table from them.
  Selected_Data_Kind() = static_cast<std::int16_t>(kind);
  Selected_Data_Value() = value;
  Selected_Data_Unit() = unit;
  SelectData picker(Main_Window_Widget());
  // Locking comes after loading, so the caller's unit has already been matched in the list.
  if (lock_unit) picker.Lock_Units(true);
  // Success takes both an accepted dialog and a flag of 0; either one failing gives nullopt.
  if (Run_Modal(picker) != QDialog::Accepted) Dialog_Flag() = -1;
  if (Dialog_Flag() != 0) return std::nullopt;
  return Picked_Data{Selected_Data_Value(), Selected_Data_Unit()};
}

bool Pick_Reference_Field(int kind, QLineEdit* field, int decimals, const std::string& unit, QComboBox* unit_list,
                          bool lock_unit) {
  const std::optional<Picked_Data> picked = Pick_Reference_Data(kind, field->text().toStdString(), unit, lock_unit);
  // A cancelled pick leaves both the field and the unit list untouched.
  if (!picked) return false;
  // The text is turned into a number and formatted again, so the field can show fewer digits than
  // the picker did.
  field->setText(Q(Format_Value(Text_To_Value(picked->value), decimals)));
  if (unit_list) Select_List_Text(unit_list, picked->unit);
  return true;
}

// Loads whatever the shared values hold at this moment, so a caller sets them first. The main
// window becomes the Qt parent and deletes the picker with itself if nobody has done so earlier.
QWidget* Create_SelectData() { return new SelectData(Main_Window_Widget()); }

}  // namespace kx
