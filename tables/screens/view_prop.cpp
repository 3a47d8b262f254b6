#include "tables/screens/view_prop.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/base/dialog_runner.h"
#include "app/base/drawn_icons.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_docs.h"
#include "app/shell/desktop.h"
#include "app/shell/help_docs.h"
#include "common/ascii_case.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/notices.h"
#include "report/qt/grid_source.h"
#include "report/qt/printers.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_print.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"
#include "tables/screens/prop_dialogs.h"
#include "tables/screens/prop_grid.h"
#include "tables/screens/prop_print.h"
#include "tables/screens/table_file_chooser.h"

namespace kx {

namespace {

QPointer<ViewProp> open_window;

const char* Tab_Captions[Table_Kind_Count] = {"Pipe", "Regulator", "Compressor", "Valve", "Well",
                                              "Fitting", "Relief", "Meter", "EFV"};

struct Image_Def {
  int index;
  const char* tooltip;
  QStyle::StandardPixmap icon;
  const char* glyph;  // a short text where the style has no fitting picture
  const char* help;   // what the help document says the image does
};

// Left to right, as the toolbar shows them; 23 and 24 share one place.
const Image_Def Images[] = {
    {22, "Click To View Help Information", QStyle::SP_DialogHelpButton, "?",
     "Opens this document."},
    {0, "Click To Maximize Window Size", QStyle::SP_TitleBarMaxButton, "",
     "Fills the main window with the editor."},
    {1, "Click To Reset Window Size", QStyle::SP_TitleBarNormalButton, "",
     "Gives the editor its first size and place again."},
    {2, "Click To Find A Record By Size/Type Value", QStyle::SP_FileDialogContentsView, "",
     "Finds the record of a size/type code on the shown tab and scrolls to it."},
    {14, "Click To Select Which Columns To Display", QStyle::SP_FileDialogListView, "",
     "Chooses the columns the shown tab displays; the choice is kept for the next opening."},
    {12, "Click To Display All Columns", QStyle::SP_FileDialogDetailedView, "",
     "Shows every column of the shown tab again."},
    {4, "Click To Print", QStyle::SP_CustomBase, "Print",
     "Prints the shown tab or every table, after the print settings."},
    {5, "Click To Open A Saved Look-Up Table", QStyle::SP_DialogOpenButton, "",
     "Opens a table file of the shown kind, of this or an older version, or an exchange list."},
    {6, "Click To Save The Current Look-Up Table", QStyle::SP_DialogSaveButton, "",
     "Saves the shown table under a name of its own."},
    {11, "Click To Swap \"Use When Sizing\" Settings", QStyle::SP_CustomBase, "Y/N",
     "Turns each record's \"Use When Sizing\" setting over."},
    {7, "Click To Set All \"Use When Sizing\" Settings To No", QStyle::SP_CustomBase, "N",
     "Sets every record's \"Use When Sizing\" setting to No."},
    {8, "Click To Add A New Record To The End Of The Table", QStyle::SP_CustomBase, "+",
     "Adds a new record at the end of the table."},
    {9, "Click To Insert A Record Before The Current Row", QStyle::SP_CustomBase, "Ins",
     "Inserts a new record before the current row."},
    {10, "Click To Delete The Current Row", QStyle::SP_TrashIcon, "",
     "Deletes the current row."},
    {13, "Click To Move A Record To A New Location", QStyle::SP_ArrowDown, "",
     "Moves the current record to the row clicked next."},
    {15, "Click To Merge In Another Property Table", QStyle::SP_FileDialogNewFolder, "",
     "Merges the records of another table file of the kind into the shown one."},
    {16, "Click To Set As Current Table", QStyle::SP_DialogApplyButton, "",
     "Makes the shown table file the one the calculations use for its kind."},
    {18, "Click To Sort Ascending (A to Z)", QStyle::SP_CustomBase, "A-Z",
     "Sorts the records by the current column, A to Z."},
    {17, "Click To Sort Descending (Z to A)", QStyle::SP_CustomBase, "Z-A",
     "Sorts the records by the current column, Z to A."},
    {19, "Click To View Specifications", QStyle::SP_FileIcon, "",
     "Opens the specification document the highlighted record names, from the kind's folder of the Specifications folder."},
    {20, "Click To Save Table Contents To The Windows Clipboard", QStyle::SP_CustomBase, "Copy",
     "Copies the shown table to the clipboard."},
    {21, "Click To Paste Table Contents From The Windows Clipboard", QStyle::SP_CustomBase, "Paste",
     "Pastes rows from the clipboard into the shown table."},
    {24, "Click To Lock The Table To Prevent Editing", QStyle::SP_CustomBase, "Lock",
     "Locks the shown table against editing; the lock is saved with the table."},
    {23, "Click To Unlock The Table For Editing", QStyle::SP_CustomBase, "Unlock",
     "Unlocks a locked table for editing, unless its file is read only."},
    {3, "Click To Save Records To A New Table", QStyle::SP_CustomBase, "Extract",
     "Saves a range of records the user picks as a new table file."},
    {25, "Click To Save Records To A New Table", QStyle::SP_CustomBase, "List",
     "Writes the shown table as an exchange list (pipe, regulator, fitting and relief valve tables)."},
};

// The program's own drawing of an image, where it has one (the same pictures as the input
// grids' row buttons and the listings' sort buttons); none for the rest.
QIcon Drawn_Image(int k) {
  switch (k) {
    case 8: return Row_Icon(Row_Image::Add);
    case 9: return Row_Icon(Row_Image::Insert);
    case 17: return Sort_Icon(false);
    case 18: return Sort_Icon(true);
    case 20: return Copy_Icon();
    default: return {};
  }
}

// The images a locked tab refuses.
bool Editing_Image(int k) {
  switch (k) {
    case 7: case 8: case 9: case 10: case 11: case 13: case 15: case 17: case 18: case 21: return true;
    default: return false;
  }
}

void Beep() { Desktop().Beep(); }

std::string Rows_Left_Out_Message(const Rows_Left_Out& o) {
  return "A Table Holds At Most " + std::to_string(Max_Table_Rows) + " Rows - " + std::to_string(o.placed) +
         " Rows Of (" + o.path + ") Were Read And " + std::to_string(o.left_out) + " Were Left Out...";
}

// What grid printing reads of a tab: the grid's widths in twips and the view's row heights.
class Tab_Print_Source : public Print_Grid_Source {
 public:
  Tab_Print_Source(const Table_Grid& grid, const QTableView* view) : grid_(grid), view_(view) {}
  double Column_Width_Twips(int c) const override {
    return c >= 0 && c < grid_.Cols() ? grid_.widths[static_cast<size_t>(c)] : 0;
  }
  double Row_Height_Twips(int r) const override {
    const double tpp = Twips_Per_Pixel_Y(view_);
    if (r == 0) return view_->horizontalHeader()->height() * tpp;
    return (view_->model()->rowCount() > 0 ? view_->rowHeight(0) : view_->verticalHeader()->defaultSectionSize()) * tpp;
  }
  std::string Cell_Text(int r, int c) const override { return grid_.Cell(r, c); }

 private:
  const Table_Grid& grid_;
  const QTableView* view_;
};

}  // namespace

ViewProp* Open_ViewProp() { return open_window.data(); }

Help_Document ViewProp_Help() {
  Help_Document d;
  d.window_name = "ViewProp";
  d.title = "Property Table Editor";
  d.purpose =
      "The editor of the nine property tables the calculations look equipment up in: one tab per table, one row "
      "per record, a column per value. A click on a cell edits it; Enter takes the text and Escape leaves the cell "
      "as it was. Close asks to save the tables that were changed and loads the current tables again, so that the "
      "calculations use what was saved.";
  Help_Document::Section tabs{"Tables", {}};
  for (const char* caption : Tab_Captions) tabs.items.push_back(caption);
  Help_Document::Section images{"Toolbar", {}};
  for (const Image_Def& i : Images) images.items.push_back(std::string(i.tooltip) + " - " + i.help);
  d.sections = {tabs, images};
  return d;
}

QWidget* Create_ViewProp() {
  if (open_window) return open_window;
  auto* w = new ViewProp;
  w->Form_Load();
  return w;
}

ViewProp::ViewProp() {
  setObjectName("ViewProp");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Property Table Report...");
  open_window = this;

  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  bar->setSpacing(1);
  for (const Image_Def& d : Images) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString("IMG_%1").arg(d.index));
    b->setToolTip(d.tooltip);
    if (d.icon != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(d.icon));
    else b->setText(d.glyph);
    if (const QIcon drawn = Drawn_Image(d.index); !drawn.isNull()) Show_Picture(b, drawn);
    b->setAutoRaise(true);
    const int k = d.index;
    connect(b, &QToolButton::clicked, this, [this, k] { Image_Click(k); });
    IMG[static_cast<size_t>(k)] = b;
    if (k != 23) bar->addWidget(b);
  }
  bar->insertWidget(bar->indexOf(IMG[24]) + 1, IMG[23]);
  bar->addStretch(1);
  layout->addLayout(bar);

  // What the grids ask of this window.
  table = [this](int k) -> Table_Tab& { return Tab(k); };
  grid = [this](int k) { return Grid(k); };
  mark_changed = [this](int k) { Set_Changed(k); };
  end_edit = [this](int k, bool keep) { Hide_Edit(k, keep); };
  cell_clicked = [this](int k) { Grid_Click(k); };
  caption_clicked = [this](int k, int col) { Caption_Click(k, col); };
  cell_double_clicked = [this](int k) { Grid_Double_Click(k); };
  picking = [this] { return Picking(); };
  row_offered = [this](int k, int row) { return Pick_Row(k, row); };
  TB = new QTabWidget(this);
  TB->setObjectName("TB");
  for (int k = 0; k < Table_Kind_Count; ++k) {
    GRD[static_cast<size_t>(k)] = new Prop_Grid(*this, k, tabs_[static_cast<size_t>(k)]);
    TB->addTab(GRD[static_cast<size_t>(k)], Tab_Captions[k]);
    connect(GRD[static_cast<size_t>(k)]->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this, k](int c, int, int size) {
              auto& widths = tabs_[static_cast<size_t>(k)].grid.widths;
              if (c >= 0 && c < static_cast<int>(widths.size()) && size > 0)
                widths[static_cast<size_t>(c)] = static_cast<int>(std::lround(size * Twips_Per_Pixel_X(this)));
            });
  }
  layout->addWidget(TB, 1);
  CMD_0 = new QPushButton("&Close", this);
  CMD_0->setObjectName("CMD_0");
  CMD_0->setToolTip("Click To Exit");
  layout->addWidget(CMD_0);
  connect(CMD_0, &QPushButton::clicked, this, &ViewProp::Close_Clicked);
  connect(TB, &QTabWidget::currentChanged, this, [this](int) {
    if (Load_Complete) Tab_Switch(previous_tab_);
  });
  IMG[19]->hide();
}

ViewProp::~ViewProp() {
  if (!unloaded_) Unload();
  // The grids' models read the tables, which go before the base class deletes its children.
  delete TB;
  TB = nullptr;
  GRD.fill(nullptr);
}

double ViewProp::Text_Width_Twips(const std::string& text) const {
  QFontMetricsF fm(font());
  return fm.horizontalAdvance(QString::fromStdString(text)) * Twips_Per_Pixel_X(this);
}

void ViewProp::Form_Load() {
  for (auto& h : hilit_) h = Highlight_State{};
  Load_Complete = false;
  if (QWidget* main = Main_Window_Widget()) {
    QSize size = Mdi_Area() ? Mdi_Area()->size() : main->size();
    int w = static_cast<int>(std::lround(0.667 * size.width()));
    int h = static_cast<int>(std::lround(0.5 * size.height()));
    reset_rect_ = QRect((size.width() - w) / 2, (size.height() - h) / 2, w, h);
  }
  Place_Form(this, ViewProp_Form_Number, 0.5f, 0.5f, 1);
  const Text_Width_Fn width = [this](const std::string& t) { return Text_Width_Twips(t); };
  for (int k = 0; k < Table_Kind_Count; ++k) {
    Table_Tab& tab = tabs_[static_cast<size_t>(k)];
    Make_Kind_Header(static_cast<Table_Kind>(k), tab.grid, width);
    tab.file_name = Prop_Table_Path(static_cast<Table_Kind>(k));
  }
  for (int k = 0; k < Table_Kind_Count; ++k) {
    Table_Tab& tab = tabs_[static_cast<size_t>(k)];
    Table_IO(1, k, 0, 0, tab.file_name);
    Colour_Calculated_Cells(static_cast<Table_Kind>(k), tab.grid);
    Refresh(k);
  }
  previous_tab_ = Current_Tab();
  Tab_Switch(previous_tab_);
  for (int k = 0; k < Table_Kind_Count; ++k) {
    Apply_Column_Layout(tabs_[static_cast<size_t>(k)].grid, Column_Layout_File(k));
    Apply_Widths(k);
  }
  changed_.fill(false);
  Load_Complete = true;
}

void ViewProp::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!first_show_) return;
  first_show_ = false;
  if (qobject_cast<QMdiSubWindow*>(parentWidget())) Reposition_Form(this, ViewProp_Form_Number);
}

QSize ViewProp::sizeHint() const {
  return reset_rect_.isValid() ? reset_rect_.size().expandedTo(minimumSizeHint()) : QWidget::sizeHint();
}

int ViewProp::Current_Tab() const { return TB ? std::max(TB->currentIndex(), 0) : 0; }

int ViewProp::Current_Row(int tab) const {
  QModelIndex i = GRD[static_cast<size_t>(tab)]->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

int ViewProp::Current_Col(int tab) const {
  QModelIndex i = GRD[static_cast<size_t>(tab)]->currentIndex();
  return i.isValid() ? i.column() : 0;
}

void ViewProp::Set_Current_Cell(int tab, int row, int col) {
  Prop_Grid* g = GRD[static_cast<size_t>(tab)];
  QModelIndex i = g->model()->index(row - 1, col);
  if (i.isValid()) g->setCurrentIndex(i);
}

void ViewProp::Refresh(int tab) {
  Prop_Grid* g = GRD[static_cast<size_t>(tab)];
  const int row = Current_Row(tab), col = Current_Col(tab);
  g->Model()->Reset();
  Apply_Widths(tab);
  if (row > 0) Set_Current_Cell(tab, std::min(row, tabs_[static_cast<size_t>(tab)].grid.Rows() - 1), col);
}

void ViewProp::Apply_Widths(int tab) {
  Prop_Grid* g = GRD[static_cast<size_t>(tab)];
  const auto widths = tabs_[static_cast<size_t>(tab)].grid.widths;  // resizing writes back
  const double tpp = Twips_Per_Pixel_X(this);
  for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
    const int w = widths[static_cast<size_t>(c)];
    g->setColumnHidden(c, w <= 2);
    if (w > 2) g->setColumnWidth(c, std::max(1, static_cast<int>(std::lround(w / tpp))));
  }
  tabs_[static_cast<size_t>(tab)].grid.widths = widths;
}

bool ViewProp::Tables_Changed() const {
  return std::any_of(changed_.begin(), changed_.end(), [](bool b) { return b; });
}

// ---- tab switch and images

void ViewProp::Tab_Switch(int previous) {
  const int t = Current_Tab();
  setWindowTitle(QString::fromStdString("Property Table Report - " + tabs_[static_cast<size_t>(t)].file_name));
  Hide_Edit(previous, true);
  for (int k = 0; k < Table_Kind_Count; ++k) GRD[static_cast<size_t>(k)]->setEnabled(k == t);
  IMG[16]->setVisible(In_Properties_Dir(tabs_[static_cast<size_t>(t)].file_name));
  Show_Lock_Images(t);
  previous_tab_ = t;
}

void ViewProp::Show_Lock_Images(int tab) {
  const bool locked = tabs_[static_cast<size_t>(tab)].locked == 1;
  IMG[23]->setVisible(locked);
  IMG[24]->setVisible(!locked);
}

void ViewProp::Image_Click(int k) {
  const int t = Current_Tab();
  Hide_Edit(t, true);
  if (tabs_[static_cast<size_t>(t)].locked == 1 && Editing_Image(k)) {
    Beep();
    return;
  }
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  const Table_Kind kind = static_cast<Table_Kind>(t);
  switch (k) {
    case 0: Maximize(); break;
    case 1: Reset_Size(); break;
    case 2: Find_Record(); break;
    case 3: Extract_Record(); break;
    case 4:
      Print_Window_Name() = "ViewProp";
      if (Show_Print_Settings(this) && Dialog_Flag() == 0) Print_Data_Loop();
      break;
    case 5: Open_Table(); break;
    case 6: Save_As(); break;
    case 7: Swap_Flags(true); break;
    case 8: Add_Record(0); break;
    case 9: Add_Record(1); break;
    case 10: Del_Record(); break;
    case 11: Swap_Flags(false); break;
    case 12: Display_All_Columns(); break;
    case 13: Move_Record(); break;
    case 14: Select_Columns(); break;
    case 15:
      Merge_Table();
      Tab_Switch(t);
      break;
    case 16: {
      Notices found;
      Set_Current(kind, tab.file_name, found);
      Show_Notices(found);
      break;
    }
    case 17: Sort(0); break;
    case 18: Sort(1); break;
    case 19: {
      Notices found;
      View_Spec(kind, tab.grid, hilit_[static_cast<size_t>(t)].row,
                [](const std::string& path) { return Desktop().Open_Location(QString::fromStdString(path)); }, found);
      Show_Notices(found);
      break;
    }
    case 20: Copy_To_Clipboard(); break;
    case 21: Paste_From_Clipboard(); break;
    case 22: Show_Help("ViewProp"); break;
    case 23: Lock_Table(false); break;
    case 24: Lock_Table(true); break;
    case 25: Export_Table(kind, tab); break;
    default: break;
  }
}

void ViewProp::Maximize() {
  QWidget* frame = Frame_Of(this);
  if (QMdiArea* mdi = Mdi_Area()) frame->setGeometry(0, 0, mdi->width(), mdi->height());
  else if (QWidget* main = Main_Window_Widget()) frame->setGeometry(0, 0, main->width(), main->height());
}

void ViewProp::Reset_Size() {
  if (reset_rect_.isValid()) Frame_Of(this)->setGeometry(reset_rect_);
}

// ---- in-cell editing

void ViewProp::Hide_Edit(int tab, bool keep) {
  if (tab < 0 || tab >= Table_Kind_Count) return;
  GRD[static_cast<size_t>(tab)]->End_Edit(keep && Load_Complete);
}

void ViewProp::Place_Edit(int kind) {
  const int t = Current_Tab();
  Hide_Edit(t, false);
  if (kind != 0 && kind != 1) return;
  Prop_Grid* g = GRD[static_cast<size_t>(t)];
  Edit_Row = Current_Row(t);
  Edit_Col = Current_Col(t);
  List_Entries entries;
  if (kind == 0) entries = Cell_List_Entries(Cell_Rule_Of(static_cast<Table_Kind>(t), tabs_[static_cast<size_t>(t)].grid, Edit_Col));
  g->Open_Editor(kind == 1 ? Editor_Kind::Text : Editor_Kind::List, entries);
}

void ViewProp::Grid_Click(int t) {
  if (Grid_Busy || pick_ != Pick::None) return;
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  Hilit_Col(t, true);
  Hilit_Row(t, false);
  if (tab.locked == 1) {
    Beep();
    return;
  }
  const int row = Current_Row(t), col = Current_Col(t);
  Hide_Edit(t, true);
  Set_Current_Cell(t, row, col);
  if (col == table_col::Rec_No || row < 1) return;
  Edit_Old_Text = tab.grid.Cell(row, col);
  const Cell_Rule rule = Cell_Rule_Of(static_cast<Table_Kind>(t), tab.grid, col);
  switch (rule.action) {
    case Cell_Action::Flag:
      tab.grid.Cell(row, col) = Flip_Flag(tab.grid.Cell(row, col));
      Set_Changed(t);
      GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
      break;
    case Cell_Action::Mark:
      tab.grid.Cell(row, col) = Flip_Mark(tab.grid.Cell(row, col));
      Set_Changed(t);
      GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
      break;
    case Cell_Action::Refuse: Beep(); break;
    case Cell_Action::List: Place_Edit(0); break;
    case Cell_Action::Text: Place_Edit(1); break;
  }
}

void ViewProp::Caption_Click(int t, int col) {
  if (Grid_Busy) return;
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  if (col == table_col::Rec_No) {
    // The corner cell puts the rows back into record-number order; a locked table keeps its
    // order, as it refuses the sort images.
    if (tab.locked == 1) {
      Beep();
      return;
    }
    Sort_Rows(tab.grid, 1, 0, 0);
    Set_Changed(t);
    GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
    return;
  }
  Hilit_Row(t, true);
  const int row = Current_Row(t);
  if (row > 0) Set_Current_Cell(t, row, col);
  kx::Hilit_Col(tab.grid, hilit_[static_cast<size_t>(t)], col, false);
  GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
}

void ViewProp::Grid_Double_Click(int t) {
  Hide_Edit(t, true);
  if (t != static_cast<int>(Table_Kind::Pipe) || tabs_[0].locked == 1 || Current_Col(t) != pipe_col::Inside_Dia ||
      Current_Row(t) < 1)
    return;
  if (Msg().Yes_No("Manually Enter The Inside Diamter...", Title_Message, Msg_Icon::Question) == Msg_Answer::Yes) {
    Edit_Old_Text = tabs_[0].grid.Cell(Current_Row(t), pipe_col::Inside_Dia);
    Place_Edit(1);
  }
}

void ViewProp::Hilit_Row(int t, bool clear_only) {
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  int show = kx::Hilit_Row(tab.grid, hilit_[static_cast<size_t>(t)], Current_Row(t), clear_only);
  if (show >= 0) IMG[19]->setVisible(show == 1);
  GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
}

void ViewProp::Hilit_Col(int t, bool clear_only) {
  kx::Hilit_Col(tabs_[static_cast<size_t>(t)].grid, hilit_[static_cast<size_t>(t)], Current_Col(t), clear_only);
  GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
}

// ---- file commands

void ViewProp::Table_IO(int action, int t, int start_row, int end_row, const std::string& name) {
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  tab.overflow = {};
  try {
    Lookup_IO(action, static_cast<Table_Kind>(t), tab, start_row, end_row, name);
  } catch (const std::exception&) {
    // An importer that fails ends its read; the rows it placed stay and the editor goes on.
  }
  Show_Notices(tab.notices);
  // A file of more rows than a table holds is read as far as it can hold, and said so.
  if (tab.overflow.left_out > 0)
    Msg().Warning(Rows_Left_Out_Message(tab.overflow));
}

bool ViewProp::Open_Table_File(const std::string& path) {
  const std::string ext = "." + Upper_Case(File_Ext_Of(File_Name_Of(path)));
  for (int t = 0; t < Table_Kind_Count; ++t) {
    if (Upper_Case(Info(static_cast<Table_Kind>(t)).extension) != ext) continue;
    TB->setCurrentIndex(t);
    Open_Table(path);
    return true;
  }
  return false;
}

void ViewProp::Open_Table(const std::string& path) {
  const int t = Current_Tab();
  const Table_Kind kind = static_cast<Table_Kind>(t);
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  if (changed_[static_cast<size_t>(t)]) {
    Msg_Answer a = Msg().Yes_No_Cancel("Save Changes To Property Table...", Title_Message);
    if (a == Msg_Answer::Cancel) return;
    if (a == Msg_Answer::Yes) {
      Table_IO(0, t, 1, tab.grid.Rows() - 1, tab.file_name);
      if (Table_Saved(t)) changed_[static_cast<size_t>(t)] = false;
    }
  }
  const bool remembered = changed_[static_cast<size_t>(t)];
  Table_IO(1, t, 0, 0, path);
  // The file read becomes the tab's, as the dialog's choice does.
  if (!path.empty() && Read_File(path)) tab.file_name = path;
  Colour_Calculated_Cells(kind, tab.grid);
  hilit_[static_cast<size_t>(t)] = Highlight_State{};
  Refresh(t);
  Tab_Switch(t);
  changed_[static_cast<size_t>(t)] = remembered;
}

void ViewProp::Save_As() {
  const int t = Current_Tab();
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  Dialog_Flag() = -1;  // stays so when no dialog could be shown
  Table_IO(2, t, 1, tab.grid.Rows() - 1, tab.file_name);
  if (Dialog_Flag() == 0 && Table_Saved(t)) changed_[static_cast<size_t>(t)] = false;
  Tab_Switch(t);
}

bool ViewProp::Table_Saved(int t) const {
  // A save that was refused (a read-only file) or failed leaves the tab changed.
  const Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  auto bytes = Read_File(tab.file_name);
  return bytes && *bytes == Table_File_Bytes(static_cast<Table_Kind>(t), tab, 1, tab.grid.Rows() - 1);
}

void ViewProp::Lock_Table(bool lock) {
  const int t = Current_Tab();
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  if (!lock) {
    if (tab.read_only == 1) {
      Msg().Error("The File Containing The Table Data Is Set As Read Only Access. The Table Cannot Be Unlocked...");
      return;
    }
    if (Msg().Yes_No("Really Unlock The Table For Editing...", Title_Message, Msg_Icon::Question) != Msg_Answer::Yes)
      return;
  }
  tab.locked = lock ? 1 : 0;
  Show_Lock_Images(t);
  Set_Changed(t);
}

void ViewProp::Merge_Table() {
  const int t = Current_Tab();
  const Table_Kind kind = static_cast<Table_Kind>(t);
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  Msg_Answer a = Msg().Yes_No_Cancel("Insert At Currently Selected Row Location (Yes) Or Add To End Of Table (No)...",
                                     Title_Message);
  if (a == Msg_Answer::Cancel) return;
  const int start = a == Msg_Answer::Yes ? std::max(Current_Row(t), 1) : tab.grid.Rows();
  Hilit_Row(t, true);
  Table_IO(3, t, start, 0, "");
  Colour_Calculated_Cells(kind, tab.grid);
  Set_Changed(t);
  Refresh(t);
}

// ---- dialogs

void ViewProp::Find_Record() {
  const int t = Current_Tab();
  Find_Globals().Find_Tab = t;
  FindValue dialog(this, [this](int k) -> const Table_Grid& {
    return tabs_[static_cast<size_t>(std::clamp(k, 0, Table_Kind_Count - 1))].grid;
  });
  dialog.FRM->setTitle("Size/Type Code Value...");
  Run_Modal(dialog);
  const int found = Find_Globals().Found_Row;
  if (Dialog_Flag() == 0 && found != 0) {
    Prop_Grid* g = GRD[static_cast<size_t>(t)];
    // A row found on a longer tab may lie past this grid's rows: nothing to scroll to.
    QModelIndex i = g->model()->index(found - 1, std::max(Current_Col(t), 0));
    if (i.isValid()) g->scrollTo(i, QAbstractItemView::PositionAtTop);
  }
}

void ViewProp::Select_Columns() {
  const int t = Current_Tab();
  Columns_Caller() = ViewProp_Form_Number;
  SetColumns dialog(this, &tabs_[static_cast<size_t>(t)].grid, static_cast<Table_Kind>(t),
                    [this](const std::string& s) { return Text_Width_Twips(s); });
  Run_Modal(dialog);
  Apply_Widths(t);
}

void ViewProp::Display_All_Columns() {
  const int t = Current_Tab();
  const Table_Kind kind = static_cast<Table_Kind>(t);
  Make_Kind_Header(kind, tabs_[static_cast<size_t>(t)].grid, [this](const std::string& s) { return Text_Width_Twips(s); },
                   kind != Table_Kind::Meter);
  Refresh(t);
}

// ---- records

void ViewProp::Sort(int order) {
  const int t = Current_Tab();
  const int col = Current_Col(t);
  if (col == table_col::Rec_No) {
    Msg().Error("Click On A Column Heading. Then Select The Desired Sort Icon...");
    return;
  }
  Sort_Rows(tabs_[static_cast<size_t>(t)].grid, order, col, col);
  GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
  Set_Current_Cell(t, 1, col);
  Set_Changed(t);
}

void ViewProp::Add_Record(int mode) {
  const int t = Current_Tab();
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  Hilit_Row(t, true);
  Grid_Busy = true;
  const int n = kx::Add_Record(static_cast<Table_Kind>(t), tab.grid, mode, Current_Row(t));
  GRD[static_cast<size_t>(t)]->Model()->Reset();
  Apply_Widths(t);
  Grid_Busy = false;
  Set_Current_Cell(t, n, 2);
  GRD[static_cast<size_t>(t)]->scrollTo(GRD[static_cast<size_t>(t)]->currentIndex());
  User_Click = false;
  Grid_Click(t);
  Set_Changed(t);
}

void ViewProp::Del_Record() {
  const int t = Current_Tab();
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  const int col = Current_Col(t);
  const int r = kx::Del_Record(tab.grid, Current_Row(t));
  GRD[static_cast<size_t>(t)]->Model()->Reset();
  Apply_Widths(t);
  if (r < tab.grid.Rows()) {
    Set_Current_Cell(t, r, col);
    hilit_[static_cast<size_t>(t)].row = -1;
    Hilit_Row(t, false);
  }
  Set_Changed(t);
}

void ViewProp::Move_Record() {
  const int t = Current_Tab();
  Hide_Edit(t, false);
  const int a = Current_Row(t);
  if (a < 2) return;
  if (Msg().Show({"Select The New Row Location...", Title_Message, Msg_Icon::None, Msg_Buttons::OkCancel}) !=
      Msg_Answer::Ok)
    return;
  // The next row made current is the new place; the click that picks it opens no editor.
  pick_ = Pick::Move;
  pick_from_ = a;
}

void ViewProp::Extract_Record() {
  const int t = Current_Tab();
  Hide_Edit(t, false);
  const int first = std::max(Current_Row(t), 1);
  if (tabs_[static_cast<size_t>(t)].grid.Rows() < 2) return;
  if (Msg().Show({"Select The Ending Record...", Title_Message, Msg_Icon::None, Msg_Buttons::OkCancel}) !=
      Msg_Answer::Ok)
    return;
  pick_ = Pick::Extract;
  pick_from_ = first;
}

bool ViewProp::Pick_Row(int t, int row) {
  if (pick_ == Pick::None || t != Current_Tab()) return false;
  const Pick pick = pick_;
  const int from = pick_from_;
  if (pick == Pick::Move && row == from) return false;
  pick_ = Pick::None;
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  const Table_Kind kind = static_cast<Table_Kind>(t);
  if (pick == Pick::Move) {
    const int col = Current_Col(t);
    if (row > 0 && Move_Row(kind, tab.grid, from, row)) {
      Set_Changed(t);
      // The view is told after the current index settles.
      QMetaObject::invokeMethod(this, [this, t, row, col] {
        GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
        Set_Current_Cell(t, row, col);
      }, Qt::QueuedConnection);
      GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
    }
    return true;
  }
  if (Msg().Yes_No(Extract_Question(from, row), Title_Message, Msg_Icon::Question) == Msg_Answer::Yes) {
    Extract_Rows(kind, tab, from, row);
    Show_Notices(tab.notices);
  }
  return true;
}

void ViewProp::Swap_Flags(bool all_no) {
  const int t = Current_Tab();
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  const Table_Kind kind = static_cast<Table_Kind>(t);
  bool done = all_no ? Swap_Yes(kind, tab.grid, Current_Col(t)) : Swap_YesNo(kind, tab.grid, Current_Col(t));
  if (!done) return;
  GRD[static_cast<size_t>(t)]->Model()->Cells_Changed();
  Set_Changed(t);
}

// ---- clipboard

void ViewProp::Copy_To_Clipboard() {
  const int t = Current_Tab();
  QClipboard* clip = QGuiApplication::clipboard();
  clip->clear();
  Set_Pointer(-1);
  clip->setText(QString::fromStdString(Table_Text(tabs_[static_cast<size_t>(t)].grid)));
  Set_Pointer(0);
  Msg().Show({"The Table Contents Have Been Saved To The Windows Clipboard...", Title_Message, Msg_Icon::None,
              Msg_Buttons::Ok});
}

void ViewProp::Paste_From_Clipboard() {
  const int t = Current_Tab();
  Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  Set_Pointer(-1);
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  int current = Current_Row(t);
  const int col = Current_Col(t);
  Messenger_Dialogue dialogue;
  const int pasted = Paste_Table_Text(static_cast<Table_Kind>(t), tab.grid, current, text, current, dialogue);
  if (pasted >= 0) {
    Set_Changed(t);
    GRD[static_cast<size_t>(t)]->Model()->Reset();
    Apply_Widths(t);
    if (t == static_cast<int>(Table_Kind::Pipe) && pasted > 0) Set_Current_Cell(t, current, pipe_col::Inside_Dia);
    else if (current > 0) Set_Current_Cell(t, current, col);
  }
  Set_Pointer(0);
}

// ---- printing

void ViewProp::Print_Data_Loop() {
  Printing_Report = true;
  Msg_Answer a = Msg().Yes_No_Cancel("Print All Tables...", Title_Message);
  if (a == Msg_Answer::Yes) {
    for (int k = 0; k < TB->count(); ++k) {
      if (!TB->isTabEnabled(k)) continue;
      Print_Tab(k);
      if (Dialog_Flag() != 0) break;
    }
  } else if (a == Msg_Answer::No) {
    Print_Tab(Current_Tab());
  }
  Printing_Report = false;
}

void ViewProp::Print_Tab(int t) {
  Apply_Print_Settings();
  Printer_Surface_Scope scope;
  const Table_Tab& tab = tabs_[static_cast<size_t>(t)];
  Tab_Print_Source source(tab.grid, GRD[static_cast<size_t>(t)]);
  Table_Print_Job job;
  job.caption = TB->tabText(t).toStdString();
  job.file = tab.file_name;
  job.grid = &source;
  job.aligns = tab.grid.aligns;
  job.cols = tab.grid.Cols();
  job.rows = tab.grid.Rows();
  job.screen_sample_twips = Screen_Sample_Twips(this);
  Print_Data(job, 1, Dialog_Flag());
}

// ---- closing

void ViewProp::Save_All() {
  for (int k = 0; k < Table_Kind_Count; ++k) {
    Table_Tab& tab = tabs_[static_cast<size_t>(k)];
    Table_IO(0, k, 1, tab.grid.Rows() - 1, tab.file_name);
  }
  changed_.fill(false);
}

bool ViewProp::Ask_Save_All() {
  if (!Tables_Changed()) return true;
  Msg_Answer a = Msg().Yes_No_Cancel("Save Changes To Property Tables...", Title_Message);
  if (a == Msg_Answer::Cancel) return false;
  if (a == Msg_Answer::Yes) Save_All();
  changed_.fill(false);
  return true;
}

void ViewProp::Close_Clicked() {
  Hide_Edit(Current_Tab(), true);
  if (Printing_Report) {
    Msg().Show({"Printing Report - Cannot Close At This Time...", Title_Warning, Msg_Icon::Error, Msg_Buttons::Ok});
    return;
  }
  const bool close_now = Ask_Save_All();
  Show_Notices(Load_Prop_Tables());
  if (!close_now) return;
  closing_ = true;
  Frame_Of(this)->close();
}

void ViewProp::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    Hide_Edit(Current_Tab(), true);
    if (Printing_Report) {
      Msg().Show({"Printing Report - Cannot Close At This Time...", Title_Warning, Msg_Icon::Error, Msg_Buttons::Ok});
      event->ignore();
      return;
    }
    if (Tables_Changed()) {
      // Cancel keeps the window and its unsaved rows.
      const bool close_now = Ask_Save_All();
      Show_Notices(Load_Prop_Tables());
      if (!close_now) {
        event->ignore();
        return;
      }
    }
  }
  Unload();
  QWidget::closeEvent(event);
}

void ViewProp::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Find_Globals().Found_Row = 0;
  for (int k = 0; k < Table_Kind_Count; ++k)
    Write_Column_Layout(tabs_[static_cast<size_t>(k)].grid, Column_Layout_File(k));
  Close_Form(this, ViewProp_Form_Number, Current_Tab(), 1);
}

}  // namespace kx
