/*
 * Runs the editor for a regulator sizing table: entry fields and unit lists above a three-column
 * grid of inlet pressure, outlet pressure and flow rate. Form_Load must follow construction, since
 * it builds the controls, restores the last inputs and opens a table when one is named. Files pass
 * through a Size_Table_Doc, which Document gathers from the screen and Show_Document puts back.
 * Cell edits and row commands set Table_Changed, and Open and Close ask about saving while it is
 * set. Code that fills or recolours the grid blocks its signals first, so that its own writes are
 * not taken for the user's edits.
 */
#include "devices/screens/table_reg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/recycle.h"
#include "app/frame/calc_files.h"
#include "app/frame/calc_screen.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "app/frame/dialogs.h"
#include "app/frame/form_registry.h"
#include "app/shell/help_docs.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/screens/show_device.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_print.h"

namespace kx {

namespace {

const QColor Hilit_Colour(223, 223, 255);
const char* const Window_Name = "Table_Reg";
// Form_Load reads the last inputs only when Find_Last_Inputs answers with exactly this text.
const char* const State_Signature = "KX50_TRG";

// Picks an entry without setting off the list's change handlers. Whoever uses it has to bring the
// unit labels and grid headings up to date afterwards, as Show_Document does through Make_Grid.
void Select_Unit(QComboBox* list, const std::string& text) {
  if (!list) return;
  const QSignalBlocker block(list);
  Select_List_Text(list, text);
}

// A grid cell may have no item behind it; such a cell reads as an empty text.
std::string Cell(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item ? item->text().toStdString() : std::string();
}
// Put_Row writes the array back by position, entry 0 to column 0 and so on, so the order here has
// to agree with the column numbers.
std::array<std::string, 3> Row_Cells(const QTableWidget* grid, int row) {
  using namespace rtb;
  return {Cell(grid, row, Inlet_Col), Cell(grid, row, Outlet_Col), Cell(grid, row, Flow_Col)};
}

// The in-cell editor: Enter stores the edit and, in the last cell of the last row, appends a
// row; Ctrl+= appends one too.
class Cell_Editor_Delegate : public QStyledItemDelegate {
 public:
  Cell_Editor_Delegate(Table_Reg* editor, QTableWidget* grid) : QStyledItemDelegate(grid), editor_(editor), grid_(grid) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
      const bool append = k->key() == Qt::Key_Equal && (k->modifiers() & Qt::ControlModifier);
      if (enter || append) {
        auto* w = qobject_cast<QWidget*>(object);
        // Taken before the editor closes, while the current cell is still the one being edited. In
        // a table of 5 rows this holds for row 4 in the flow column; Enter in another cell just
        // stores the text.
        const bool last = grid_->currentRow() == grid_->rowCount() - 1 && grid_->currentColumn() == rtb::Flow_Col;
        emit commitData(w);
        // NoHint keeps the view from opening an editor in a neighbouring cell after this one
        // closes.
        emit closeEditor(w, QAbstractItemDelegate::NoHint);
        QPointer<Table_Reg> editor = editor_;
        // The new row waits for the event loop, because Add_Record opens an editor of its own and
        // this one is still handling its key press. The QPointer covers the window being destroyed
        // in between.
        if (append || last)
          QTimer::singleShot(0, editor, [editor] {
            if (editor) editor->Add_Record(0);
          });
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  Table_Reg* editor_;
  QTableWidget* grid_;
};

}  // namespace

// Only the window's own attributes are set here; the controls do not exist until Form_Load calls
// Build. With WA_DeleteOnClose an accepted close also destroys the object, so pointers to it must
// not be kept past that.
Table_Reg::Table_Reg(QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(Window_Name));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Regulator Table Values..."));
}

// Covers an editor destroyed without passing through closeEvent, which would otherwise leave the
// base conditions marked as in use. After a normal close unloaded_ is set and the flag is left
// alone, as it may by then belong to another window.
Table_Reg::~Table_Reg() {
  if (!unloaded_) Base_Cond_Screen_Open() = false;
}

QComboBox* Table_Reg::UNIT_LST(int i) const { return qobject_cast<QComboBox*>(Find_Control(this, Role::UNIT_LST, i)); }
QLabel* Table_Reg::UNITS(int i) const { return qobject_cast<QLabel*>(Find_Control(this, Role::UNITS, i)); }
QPushButton* Table_Reg::CMD(int i) const { return qobject_cast<QPushButton*>(Find_Control(this, Role::CMD, i)); }
// These buttons get their object name and index by hand in Build rather than through Tag_Control,
// hence the search by name. The result is nullptr when no button has the index.
QPushButton* Table_Reg::IMG(int i) const {
  for (QPushButton* b : findChildren<QPushButton*>(QStringLiteral("IMG")))
    if (Control_Index(b) == i) return b;
  return nullptr;
}

// Creates every control and connects it. The lambdas tag each control with its role and index, and
// the accessors DAT, UNIT_LST, UNITS and CMD depend on those tags to find it again.
void Table_Reg::Build() {
  using namespace rtb;
  auto* outer = new QVBoxLayout(this);
  auto* frame = new QGroupBox;
  Tag_Control(frame, Role::FRM, Editor_Frame);
  outer->addWidget(frame);
  auto* g = new QGridLayout(frame);
  auto label = [&](int lbl, const char* caption, int row, int col) {
    auto* l = new QLabel(QString::fromLatin1(caption));
    Tag_Control(l, Role::LBL, lbl);
    g->addWidget(l, row, col);
  };
  auto field = [&](int dat, int row, int col, int span = 1) {
    auto* e = new QLineEdit;
    Tag_Control(e, Role::DAT, dat);
    e->setToolTip(QStringLiteral("Enter A Value"));
    e->installEventFilter(this);
    // textEdited reports typing only, so texts put in by setText, from a file or the state, do not
    // reach Clear_Form.
    connect(e, &QLineEdit::textEdited, this, [this] { Clear_Form(); });
    g->addWidget(e, row, col, 1, span);
    dat_[static_cast<size_t>(dat)] = e;
  };
  auto units = [&](int index, int row, int col) {
    auto* u = new QComboBox;
    Tag_Control(u, Role::UNIT_LST, index);
    u->setToolTip(QStringLiteral("Dimensional Units - Select One From The List"));
    g->addWidget(u, row, col);
    return u;
  };
  auto units_label = [&](int index, int row, int col) {
    auto* u = new QLabel(QStringLiteral("UNITS"));
    Tag_Control(u, Role::UNITS, index);
    g->addWidget(u, row, col);
  };
  // Each control at its row and column of the editor's grid.
  label(Description, "Description:", 0, 0);
  field(Description, 0, 1, 5);
  label(Reference, "Reference:", 1, 0);
  field(Reference, 1, 1, 5);
  label(Base_Pressure, "Base Pressure:", 2, 0);
  field(Base_Pressure, 2, 1);
  Fill_Unit_List(units(Base_Pressure, 2, 2), "PUS_ABS", true);
  label(Gravity, "Specific Gravity:", 2, 3);
  field(Gravity, 2, 4);
  label(Base_Temperature, "Base Temperature:", 3, 0);
  field(Base_Temperature, 3, 1);
  Fill_Unit_List(units(Base_Temperature, 3, 2), "TUS", true);
  label(Inlet_Min_Label, "Inlet Pressure - Minimum:", 4, 0);
  field(Inlet_Min, 4, 1);
  // One unit list serves all four inlet and outlet limits. The other three fields have plain
  // labels instead, and Pressure_Unit_Picked copies the chosen unit into them.
  QComboBox* pressure = units(Pressure_Units, 4, 2);
  Fill_Unit_List(pressure, "PUS", true);
  Fill_Unit_List(pressure, "PUS_ABS", false);
  label(Inlet_Max_Label, "Inlet Pressure - Maximum:", 4, 3);
  field(Inlet_Max, 4, 4);
  units_label(Inlet_Max, 4, 5);
  label(Outlet_Min_Label, "Outlet Pressure - Minimum:", 5, 0);
  field(Outlet_Min, 5, 1);
  units_label(Outlet_Min, 5, 2);
  label(Outlet_Max_Label, "Outlet Pressure - Maximum:", 5, 3);
  field(Outlet_Max, 5, 4);
  units_label(Outlet_Max, 5, 5);
  label(Droop_Label, "Droop:", 6, 0);
  field(Droop, 6, 1);
  QComboBox* droop = units(Droop, 6, 2);
  for (const char* d : {"Decimal", "%", "Percent", "Percent (Abs)"}) droop->addItem(QString::fromLatin1(d));
  Fill_Unit_List(droop, "PUS", false);
  label(Flow_Units_Label, "Flow Units:", 6, 3);
  QComboBox* flow = units(Flow_Units, 6, 4);
  Fill_Unit_List(flow, "QUS", true);
  // The lists start with nothing chosen. This comes before the handlers are connected, because
  // they write to the grid's headings and grid_ is not created until further down.
  for (int i : {Base_Pressure, Base_Temperature, Pressure_Units, Droop, Flow_Units}) UNIT_LST(i)->setCurrentIndex(-1);
  connect(pressure, &QComboBox::currentIndexChanged, this, Guarded_Command([this] { Pressure_Unit_Picked(); }));
  connect(flow, &QComboBox::currentIndexChanged, this, Guarded_Command([this] { Flow_Unit_Picked(); }));

  label(Capacity_Heading, "Capacity Values...", 7, 0);
  auto* ops = new QHBoxLayout;
  const std::pair<int, const char*> images[] = {
      {Add_Row, "Click To Add A New Record To The End Of The Table"},
      {Insert_Row, "Click To Insert A Record Before The Current Row"},
      {Delete_Row, "Click To Delete The Current Row"},
      {Move_Row, "Click To Move A Record To A New Location"}};
  const char* captions[] = {"Add", "Insert", "Delete", "Move"};
  int n = 0;
  for (const auto& [index, tip] : images) {
    auto* b = new QPushButton(QString::fromLatin1(captions[n++]));
    b->setObjectName(QStringLiteral("IMG"));
    b->setProperty("kxIndex", index);
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    ops->addWidget(b);
    // A structured binding cannot be captured portably by a lambda, so the index is copied to an
    // ordinary variable first.
    const int i = index;
    connect(b, &QPushButton::clicked, this, Guarded_Command([this, i] {
      // An open cell edit was committed when the button took the focus.
      if (i == Add_Row) Add_Record(0);
      if (i == Insert_Row) Add_Record(1);
      if (i == Delete_Row) Del_Record();
      if (i == Move_Row) Move_Record();
    }));
  }
  ops->addStretch(1);
  g->addLayout(ops, 7, 1, 1, 5);
  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("GRD"));
  grid_->setToolTip(QStringLiteral("Click A Cell To Edit A Data Value - Use Scroll Bar To Browse"));
  grid_->setColumnCount(3);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
  grid_->installEventFilter(this);
  // The delegate sees the keys typed inside an open cell editor; the event filter installed on the
  // grid itself sees them while no cell is being edited.
  grid_->setItemDelegate(new Cell_Editor_Delegate(this, grid_));
  g->addWidget(grid_, 8, 0, 1, 6);
  // Checks each cell edit. The UserRole data holds the last accepted text of the cell: a refused
  // edit is replaced by it, an accepted one becomes the new copy. Both writes would raise
  // itemChanged again, hence the blockers.
  connect(grid_, &QTableWidget::itemChanged, this, Guarded_Command([this](QTableWidgetItem* item) {
    // The capacity procedure reads a row as one comma-delimited item: a comma or a quote
    // would cut it there.
    const std::string fault = Size_Table_Cell_Fault(item->text().toStdString());
    if (!fault.empty()) {
      const QString before = item->data(Qt::UserRole).toString();
      {
        const QSignalBlocker block(grid_);
        item->setText(before);
      }
      Msg().Error(fault);
      return;
    }
    {
      const QSignalBlocker block(grid_);
      item->setData(Qt::UserRole, item->text());
    }
    Table_Changed = true;
  }));
  connect(grid_, &QTableWidget::cellClicked, this, Guarded_Command([this](int row, int) { Cell_Clicked(row); }));
  connect(grid_, &QTableWidget::currentCellChanged, this, Guarded_Command([this](int, int, int, int) { Hilit_Row(false); }));

  auto* commands = new QHBoxLayout;
  const std::tuple<int, const char*, const char*> buttons[] = {
      {rtb::Help_Button, "&Help", "Click To View Information For This Calculation"},
      {rtb::Open_Button, "&Open", "Click To Open A Saved File"},
      {rtb::Save_Button, "&Save", "Click To Save Current Data"},
      {rtb::Print_Button, "&Print", "Click To Print Current Data & Results"},
      {rtb::Close_Button, "&Close", "Click To Exit & Save Changes"},
      {rtb::Clear_Button, "Clea&r", "Click To Clear Data Values"},
      {rtb::Cancel_Button, "Ca&ncel", "Click To Exit Without Saving Changes"}};
  for (const auto& [index, caption, tip] : buttons) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    Tag_Control(b, Role::CMD, index);
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    commands->addWidget(b);
  }
  outer->addLayout(commands);
  connect(CMD(rtb::Help_Button), &QPushButton::clicked, this, Guarded_Command([] { Show_Help(Window_Name); }));
  connect(CMD(rtb::Open_Button), &QPushButton::clicked, this, Guarded_Command([this] { Open_Command(); }));
  connect(CMD(rtb::Save_Button), &QPushButton::clicked, this, Guarded_Command([this] { Save_Command(); }));
  // The flag is cleared before the dialog and turned to -1 when the dialog is refused, so the
  // report runs only if the dialog was accepted and the flag is still 0.
  connect(CMD(rtb::Print_Button), &QPushButton::clicked, this, Guarded_Command([this] {
    Dialog_Flag() = 0;
    Print_Window_Name() = Window_Name;
    if (!Show_Print_Settings(this)) Dialog_Flag() = -1;
    if (Dialog_Flag() == 0) Print_Calc();
  }));
  connect(CMD(rtb::Close_Button), &QPushButton::clicked, this, Guarded_Command([this] { Close_Command(); }));
  connect(CMD(rtb::Clear_Button), &QPushButton::clicked, this, Guarded_Command([this] { Clear_All(); }));
  connect(CMD(rtb::Cancel_Button), &QPushButton::clicked, this, Guarded_Command([this] { Cancel_Command(); }));
}

// The order matters: the state needs the controls from Build, and Make_Grid needs the restored
// units for its headings. A table named by Size_Table_To_Open comes last, so its values replace
// those of the state file. Table_Changed is cleared at the end, so the editor opens with nothing
// to save.
void Table_Reg::Form_Load() {
  Base_Cond_Screen_Open() = true;  // the base conditions stay put while a table is edited
  Build();
  Place_Form(this, Table_Reg_Form, 0.5f, 0.5f, 1);
  Enable_Help(Window_Name, CMD(rtb::Help_Button));
  Slot_Of(Table_Reg_Form).Share_Group = 2;
  Field_Decimals.fill(3);
  State_Folder = Folders().Ini_Dir;
  // The path goes in as the bare window name and is then used as the state file's path, so it is
  // passed as a variable and read again below for the folder.
  std::string path = Window_Name;
  if (Find_Last_Inputs(path) == State_Signature) Get_KX50_Ini(path);
  State_Folder = Last_Inputs_Folder(path);
  Make_Grid();
  if (!Size_Table_To_Open().empty()) Get_Table(Size_Table_To_Open());
  Table_Changed = false;
}

void Table_Reg::Set_Caption(const std::string& path) {
  QString lower = QString::fromStdString(path).toLower();
  setWindowTitle(QStringLiteral("Regulator Sizing Table Values - ") + lower + QStringLiteral("..."));
}

// Brings everything that repeats a unit into line: the three labels beside the pressure fields and
// the three column headings. With no unit chosen the headings end after the comma.
void Table_Reg::Pressure_Unit_Picked() {
  using namespace rtb;
  const QString unit = UNIT_LST(Pressure_Units)->currentText();
  for (int i : {Inlet_Max, Outlet_Min, Outlet_Max}) UNITS(i)->setText(unit);
  grid_->setHorizontalHeaderLabels({QStringLiteral("Inlet Pressure, ") + unit, QStringLiteral("Outlet Pressure, ") + unit,
                                    QStringLiteral("Flow Rate, ") + UNIT_LST(Flow_Units)->currentText()});
}

// The three headings are written together, so a new flow unit takes the same path as a new
// pressure unit.
void Table_Reg::Flow_Unit_Picked() { Pressure_Unit_Picked(); }

// Empties the table and forgets the highlighted row and any pending move, as both refer to rows
// that are gone.
void Table_Reg::Make_Grid() {
  const QSignalBlocker block(grid_);
  grid_->clearContents();
  grid_->setRowCount(0);
  grid_->setColumnCount(3);
  // Needed even though the lists have handlers: Show_Document selects units with signals blocked,
  // and this call is what then updates the labels and headings.
  Pressure_Unit_Picked();
  // An empty table stays disabled until Add_Record or Show_Document enables it; Del_Record and
  // Move_Record do nothing meanwhile.
  grid_->setEnabled(false);
  Last_Hilit_Row = -1;
  Move_Pending_Row = 0;
}

void Table_Reg::Clear_All() {
  using namespace rtb;
  for (int i = Description; i <= Outlet_Max; ++i) DAT(i)->clear();
  Make_Grid();
  Clear_Form();
}

// Moves the highlight to the current row, or just removes it for clear_only. Last_Hilit_Row is a
// plain index, so code that inserts or removes rows clears the highlight first; otherwise the
// index would point at a different record afterwards.
void Table_Reg::Hilit_Row(bool clear_only) {
  const int current = grid_->currentRow();
  if (!clear_only && current == Last_Hilit_Row) return;
  // Setting a background raises itemChanged, which would count as an edit and set Table_Changed.
  const QSignalBlocker block(grid_);
  if (Last_Hilit_Row >= 0 && Last_Hilit_Row < grid_->rowCount())
    for (int c = 0; c < 3; ++c)
      if (QTableWidgetItem* item = grid_->item(Last_Hilit_Row, c)) item->setBackground(QBrush());
  Last_Hilit_Row = -1;
  if (clear_only || current < 0) return;
  Last_Hilit_Row = current;
  for (int c = 0; c < 3; ++c)
    if (QTableWidgetItem* item = grid_->item(current, c)) item->setBackground(Hilit_Colour);
}

namespace {
// Fills one row with new items, each with its text also stored as the last accepted one for the
// cell check. Callers hold a signal blocker on the grid, so the fill does not pass for editing.
void Put_Row(QTableWidget* grid, int row, const std::array<std::string, 3>& cells) {
  for (int c = 0; c < 3; ++c) {
    auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<size_t>(c)]));
    item->setData(Qt::UserRole, item->text());
    grid->setItem(row, c, item);
  }
}
}  // namespace

// Mode 0 appends a row, any other mode inserts one before the current row; the new row's inlet
// cell is then opened for editing. With 3 rows, appending copies the outlet pressure of row 2 into
// new row 3. Inserting at row 2 copies from row 1.
void Table_Reg::Add_Record(int mode) {
  using namespace rtb;
  Hilit_Row(true);
  grid_->setEnabled(true);
  const int rows = grid_->rowCount();
  const int current = std::max(grid_->currentRow(), 0);
  // Inserting before row 0 has no row above it, so the outlet pressure comes from row 0 itself.
  // Appending to an empty table gives -1 here, and the new row stays blank.
  const int reference = mode == 0 ? rows - 1 : std::max(current - 1, 0);
  std::array<std::string, 3> cells{};
  // The new row repeats the outlet pressure of the row it follows.
  if (rows > 0 && reference >= 0) cells[Outlet_Col] = Cell(grid_, reference, Outlet_Col);
  const int at = mode == 0 ? rows : std::min(current, rows);
  {
    const QSignalBlocker block(grid_);
    grid_->insertRow(at);
    Put_Row(grid_, at, cells);
  }
  grid_->setCurrentCell(at, Inlet_Col);
  if (mode == 0) grid_->scrollToItem(grid_->item(at, Inlet_Col));
  Hilit_Row(false);
  grid_->editItem(grid_->item(at, Inlet_Col));
  Table_Changed = true;
}

// Removes the current row, or the first when none is current. The record that moves up into its
// place becomes the current one.
void Table_Reg::Del_Record() {
  using namespace rtb;
  if (!grid_->isEnabled() || grid_->rowCount() == 0) return;
  const int row = std::max(grid_->currentRow(), 0);
  Hilit_Row(true);
  {
    const QSignalBlocker block(grid_);
    grid_->removeRow(row);
  }
  if (row < grid_->rowCount()) {
    grid_->setCurrentCell(row, Inlet_Col);
    Hilit_Row(false);
  }
  Table_Changed = true;
}

// First half of a move: it records which row was picked up and tells the user to click the
// destination.
void Table_Reg::Move_Record() {
  if (!grid_->isEnabled()) return;
  const int row = grid_->currentRow();
  // This also catches -1, the value when no row is current.
  if (row < 1) return;  // the first row cannot be picked up
  // No nested wait: the move completes on the next click on a row (Cell_Clicked).
  Move_Pending_Row = row + 1;
  Msg().Show({"Select The New Row Location...", Title_Message, Msg_Icon::None, Msg_Buttons::Ok});
}

// Completes a pending move, or otherwise just highlights the clicked row. The record ends at the
// clicked index in both directions: with rows A B C D, moving C to row 0 gives C A B D, and moving
// B to row 3 gives A C D B.
void Table_Reg::Cell_Clicked(int row) {
  using namespace rtb;
  if (Move_Pending_Row > 0) {
    const int from = Move_Pending_Row - 1;
    // Cleared before the range check, so a move that cannot be completed is dropped and does not
    // catch a later click. The source row is checked as well, since rows can be deleted between
    // the two clicks.
    Move_Pending_Row = 0;
    if (row < 0 || row >= grid_->rowCount() || from >= grid_->rowCount()) return;
    grid_->closePersistentEditor(grid_->currentItem());
    // The texts are copied out first, because removeRow destroys the row's items.
    const std::array<std::string, 3> cells = Row_Cells(grid_, from);
    Hilit_Row(true);
    {
      const QSignalBlocker block(grid_);
      grid_->removeRow(from);
      grid_->insertRow(row);
      Put_Row(grid_, row, cells);
    }
    grid_->setCurrentCell(row, Inlet_Col);
    Hilit_Row(false);
    Table_Changed = true;
    return;
  }
  Hilit_Row(false);
}

// Handles keys for the grid and the entry fields, and double clicks on the fields. Returning true
// consumes the event; keys the grid has no command for return false and get its ordinary handling.
bool Table_Reg::eventFilter(QObject* watched, QEvent* event) {
  using namespace rtb;
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    if (watched == grid_) {
      if (ctrl && (enter || k->key() == Qt::Key_A || k->key() == Qt::Key_Equal)) {
        Add_Record(0);
        return true;
      }
      if (ctrl && (k->key() == Qt::Key_Insert || k->key() == Qt::Key_I)) {
        Add_Record(1);
        return true;
      }
      if (ctrl && (k->key() == Qt::Key_Delete || k->key() == Qt::Key_D)) {
        Del_Record();
        return true;
      }
      if (k->key() == Qt::Key_Escape) Move_Pending_Row = 0;
      // Plain Enter opens the current cell. The Ctrl+Enter case above has already returned by this
      // point, so it appends a row instead.
      if (enter && grid_->currentItem()) {
        grid_->editItem(grid_->currentItem());
        return true;
      }
      return false;
    }
    if (auto* e = qobject_cast<QLineEdit*>(watched)) {
      if (enter) {
        Next_Field(e);
        return true;
      }
      if (k->key() == Qt::Key_Delete) Clear_Form();
    }
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    if (auto* e = qobject_cast<QLineEdit*>(watched)) {
      const int dat = Control_Index(e);
      // The numbers, from the base pressure on, take a count of decimals; the texts none.
      if (dat >= Base_Pressure && dat <= Droop) {
        Edit_Decimals(dat);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Decimals_To_Edit carries the count to the dialog and back. A refused dialog leaves both the
// count and the field as they were.
void Table_Reg::Edit_Decimals(int dat) {
  Decimals_To_Edit() = Field_Decimals[static_cast<size_t>(dat)];
  Dialog_Flag() = -1;
  if (Show_Decimals_Dialog() != 0) return;
  // The answer is held to 0 through 8 before it is stored, so 12 becomes 8; the field is then
  // rewritten from its numeric value with the new count.
  Field_Decimals[static_cast<size_t>(dat)] = static_cast<std::int16_t>(std::clamp(Decimals_To_Edit(), 0, 8));
  DAT(dat)->setText(QString::fromStdString(
      Format_Value(Text_To_Value(DAT(dat)->text().toStdString()), Field_Decimals[static_cast<size_t>(dat)])));
}

// ---- the file -------------------------------------------------------------------------

Size_Table_Doc Table_Reg::Document() const {
  using namespace rtb;
  Size_Table_Doc d;
  auto t = [this](int i) { return DAT(i)->text().toStdString(); };
  d.description = t(Description);
  d.reference = t(Reference);
  d.gravity = t(Gravity);
  d.base_pressure = t(Base_Pressure);
  d.base_pressure_unit = Control_Text(UNIT_LST(Base_Pressure));
  d.base_temperature = t(Base_Temperature);
  d.base_temperature_unit = Control_Text(UNIT_LST(Base_Temperature));
  d.p1_min = t(Inlet_Min);
  d.p1_max = t(Inlet_Max);
  d.p2_min = t(Outlet_Min);
  d.p2_max = t(Outlet_Max);
  d.pressure_unit = Control_Text(UNIT_LST(Pressure_Units));
  d.flow_unit = Control_Text(UNIT_LST(Flow_Units));
  d.droop = t(Droop);
  d.droop_unit = Control_Text(UNIT_LST(Droop));
  for (int r = 0; r < grid_->rowCount(); ++r) d.rows.push_back(Row_Cells(grid_, r));
  return d;
}

// Puts a document on screen in place of what was there. The units have to be selected before
// Make_Grid, which takes the headings from them, and the rows filled after it, since it empties
// the grid.
void Table_Reg::Show_Document(const Size_Table_Doc& file) {
  using namespace rtb;
  const Size_Table_Doc d = Shown_Size_Table(file);
  auto set = [this](int i, const std::string& s) { DAT(i)->setText(QString::fromStdString(s)); };
  set(Description, d.description);
  set(Reference, d.reference);
  set(Gravity, d.gravity);
  set(Base_Pressure, d.base_pressure);
  Select_Unit(UNIT_LST(Base_Pressure), d.base_pressure_unit);
  set(Base_Temperature, d.base_temperature);
  Select_Unit(UNIT_LST(Base_Temperature), d.base_temperature_unit);
  set(Inlet_Min, d.p1_min);
  set(Inlet_Max, d.p1_max);
  set(Outlet_Min, d.p2_min);
  set(Outlet_Max, d.p2_max);
  Select_Unit(UNIT_LST(Pressure_Units), d.pressure_unit);
  Select_Unit(UNIT_LST(Flow_Units), d.flow_unit);
  set(Droop, d.droop);
  Select_Unit(UNIT_LST(Droop), d.droop_unit);
  Make_Grid();
  {
    const QSignalBlocker block(grid_);
    grid_->setRowCount(static_cast<int>(d.rows.size()));
    for (size_t r = 0; r < d.rows.size(); ++r) Put_Row(grid_, static_cast<int>(r), d.rows[r]);
  }
  grid_->setEnabled(true);
}

// Writes the table and clears Table_Changed only on success, so after a failed save Open and Close
// still ask. The kx:: prefix is required: inside the class the plain name means this method, not
// the function that produces the bytes.
bool Table_Reg::Save_Data_Tbl(const std::string& path) {
  if (const Save_Result saved = Replace_Keeping_Old(path, kx::Save_Data_Tbl(Document())); !saved) {
    // The old table stays as it was, and so do the edits; the user is told why where the
    // program can say (another save of it under way, a full disk, a read-only file).
    Msg().Error(Save_Error_Message(path, saved.problem));
    return false;
  }
  Table_Changed = false;
  return true;
}

// Reading and decoding both finish before the screen is touched, so a false result leaves the
// shown table as it was.
bool Table_Reg::Get_Table_File(const std::string& path) {
  const auto bytes = Read_File(path);
  if (!bytes) return false;
  const auto doc = Read_Size_Table_Bytes(*bytes);
  if (!doc) return false;
  Show_Document(*doc);
  return true;
}

// Takes a bare table name: "abc" means abc.rtb in the properties folder. When no such file exists
// the editor stays as it is.
void Table_Reg::Get_Table(const std::string& name) {
  const std::string path = Folders().Properties_Dir + name + ".rtb";
  if (File_Exists(path, 0) == 0) return;
  Get_Table_File(path);
  Set_Caption(path);
}

// Asks for a file, with 2 meaning a path to save to and other actions loading the chosen file. A
// file that cannot be read brings up the dialog again, until one loads or the user cancels.
bool Table_Reg::Open_Table_File(int action) {
  for (;;) {
    if (Table_File_Path.empty()) Table_File_Path = Folders().Properties_Dir + "*.rtb";
    std::string path = Table_File_Path;
    const std::string first = Calc_File_Dialog(action, "rtb", path, "Regulator Sizing Table", 1);
    if (first == "CANCEL" || Dialog_Flag() == -1) {
      // Cancelling forgets the path, so the next dialog starts from the *.rtb pattern in the
      // properties folder.
      Table_File_Path.clear();
      return false;
    }
    Table_File_Path = path;
    // For a save the chosen path is the whole result; Save_Command does the writing.
    if (action == 2) return true;
    if (Get_Table_File(path)) return true;
    Msg().Error("Incorrect File Type...");
  }
}

// The save question of Open and Close. Yes counts the table unchanged only once it is saved.
bool Table_Reg::Settle_Changes() {
  if (!Table_Changed) return true;
  const Msg_Answer a = Msg().Yes_No_Cancel("Save Changes To The Table Values...", Title_Message, Msg_Icon::Question);
  if (a == Msg_Answer::Cancel) return false;
  if (a == Msg_Answer::No) return true;
  const std::string current = Table_File_Path;
  // A path with a star in it is the dialog's starting pattern, not a chosen file. In that case, as
  // with an empty path, Save_Command asks for a name.
  const bool saved = !current.empty() && current.find('*') == std::string::npos ? Save_Data_Tbl(current) : Save_Command();
  return saved;
}

void Table_Reg::Open_Command() {
  if (!Settle_Changes()) return;
  if (Open_Table_File(1)) {
    Table_Changed = false;
    Set_Caption(Table_File_Path);
  }
}

bool Table_Reg::Save_Command() {
  if (!Open_Table_File(2)) return false;
  if (!Save_Data_Tbl(Table_File_Path)) return false;
  Set_Caption(Table_File_Path);
  return true;
}

// The question is settled here, and closing_ tells closeEvent not to ask it a second time.
void Table_Reg::Close_Command() {
  if (!Settle_Changes()) return;
  closing_ = true;
  Frame_Of(this)->close();
}

// Setting closing_ skips the save question, and Editor_Cancelled keeps closeEvent from writing the
// state file.
void Table_Reg::Cancel_Command() {
  Editor_Cancelled = true;
  closing_ = true;
  Frame_Of(this)->close();
}

void Table_Reg::closeEvent(QCloseEvent* event) {
  // Closing with the main window (or the title bar) asks too, so that no edit is lost.
  if (!closing_ && !Settle_Changes()) {
    event->ignore();
    return;
  }
  closing_ = true;
  Move_Pending_Row = 0;
  // The shutdown work runs once, even if another close event arrives. The state is saved before
  // Close_Form because it is read from the controls.
  if (!unloaded_) {
    unloaded_ = true;
    if (!Editor_Cancelled) Save_Editor_State(State_Folder + Window_Name + ".ini");
    Close_Form(this, Table_Reg_Form, 0, 1);
    Base_Cond_Screen_Open() = false;
  }
  QWidget::closeEvent(event);
}

// ---- the state file -------------------------------------------------------------------

void Table_Reg::Save_Editor_State(const std::string& path) const {
  using namespace rtb;
  Size_Table_State state;
  state.decimals = Field_Decimals;
  size_t v = 0;
  for (int i : {Base_Pressure, Base_Temperature, Gravity})
    state.values[v++] = static_cast<float>(Text_To_Value(DAT(i)->text().toStdString()));
  for (int i : {Base_Pressure, Base_Temperature, Pressure_Units, Droop, Flow_Units})
    state.units.push_back(Control_Text(UNIT_LST(i)));
  Write_File_Safely(path, Size_Table_State_Bytes(state));
}

// Restores decimals, base conditions, gravity and units; the decimals go first, as the values are
// formatted with them. An unreadable file changes nothing, and a value missing from it leaves its
// field alone.
void Table_Reg::Get_KX50_Ini(const std::string& path) {
  using namespace rtb;
  Size_Table_State state;
  state.decimals = Field_Decimals;
  if (!Read_Size_Table_State(path, state)) return;
  Field_Decimals = state.decimals;
  size_t v = 0;
  for (int i : {Base_Pressure, Base_Temperature, Gravity})
    if (const std::optional<float> value = state.values[v++])
      DAT(i)->setText(QString::fromStdString(Format_Value(*value, Field_Decimals[static_cast<size_t>(i)])));
  size_t u = 0;
  for (int i : {Base_Pressure, Base_Temperature, Pressure_Units, Droop, Flow_Units}) {
    // A state with fewer units than there are lists leaves the remaining lists as they are.
    if (u >= state.units.size()) break;
    // Signals are not blocked here, so a restored unit runs the change handlers; Build must have
    // created the grid by then.
    Select_List_Text(UNIT_LST(i), QString::fromStdString(state.units[u++]).trimmed().toStdString());
  }
  Table_Changed = false;
}

// ---- the report -----------------------------------------------------------------------

void Table_Reg::Print_Calc() {
  using namespace rtb;
  // Declared before the run so that it outlives it: locals are destroyed in reverse order.
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  // A reference to the run's own page number, so the steps share one count.
  std::int16_t& page = run.Page();
  auto text = [this](int i) { return DAT(i)->text().toStdString(); };
  auto field = [&](const std::string& label, const std::string& value) {
    run.Step([&] { Print_Field(label, value, page); });
  };
  auto blank = [&] { run.Step([] { Print_Empty_Line(); }); };
  if (run.Begin()) {
    run.Step([&] {
      Print_Title("Regulator Sizing Table", "", page);
      Set_Print_Top();
      Print_Empty_Line();
    });
    // The dialog's starting pattern is not a file, so a table that has no chosen file prints an
    // empty name.
    const std::string file = Table_File_Path.find('*') == std::string::npos ? Table_File_Path : std::string();
    run.Step([&] { Print_Filename(file, page); });
    blank();
    field("Table Description", text(Description));
    field("Data Reference", text(Reference));
    blank();
    field("Base Pressure", text(Base_Pressure) + " " + Control_Text(UNIT_LST(Base_Pressure)));
    field("Base Temperature", text(Base_Temperature) + " " + Control_Text(UNIT_LST(Base_Temperature)));
    field("Specific Gravity", text(Gravity));
    blank();
    const std::string unit = Control_Text(UNIT_LST(Pressure_Units));
    field("Inlet Pressure - Minimum", text(Inlet_Min) + " " + unit);
    field("Inlet Pressure - Maximum", text(Inlet_Max) + " " + unit);
    field("Outlet Pressure - Minimum", text(Outlet_Min) + " " + unit);
    field("Outlet Pressure - Maximum", text(Outlet_Max) + " " + unit);
    blank();
    field("Droop", text(Droop) + " " + Control_Text(UNIT_LST(Droop)) +
                       "     The Outlet Pressure Value Will Be Adjusted By The Droop Value During Sizing Calculations");
    run.Step([&] { Print_Heading("Table Values...", page, 1); });
    blank();
    // The headings come from the grid, so the printed columns carry the same units as the screen.
    auto heading = [this](int c) {
      const QTableWidgetItem* h = grid_->horizontalHeaderItem(c);
      return h ? h->text().toStdString() : std::string();
    };
    Report_Table table;
    table.indent = "   ";
    table.weights = {1, 1, 1};
    table.headings = {heading(Inlet_Col), heading(Outlet_Col), heading(Flow_Col)};
    for (int r = 0; r < grid_->rowCount(); ++r) {
      const std::array<std::string, 3> cells = Row_Cells(grid_, r);
      table.rows.emplace_back(cells.begin(), cells.end());
    }
    // The table's lines are handed to the run one at a time, as steps like the rest of the report.
    Print_Table(table, page, [&run](const std::function<void()>& line) { run.Step(line); });
  }
  run.Finish();
}

// Returns a fully loaded editor without a parent. It deletes itself when closed.
QWidget* Create_Table_Reg() {
  auto* editor = new Table_Reg;
  editor->Form_Load();
  return editor;
}

}  // namespace kx
