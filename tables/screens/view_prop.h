// The property-table editor ViewProp: one tab per table kind, each a grid of one row per
// record with in-cell editing, a toolbar of 26 images (find, columns, print, open, save,
// add/insert/delete/move, flags, sort, merge, current table, data sheet, clipboard,
// lock), closing with its save question and the reload of the calculation tables.
//
// Older table formats plug into Open and Merge through Set_Table_Importer (table_files.h):
// the editor reads every file through Lookup_IO, whose reader hands a file of a registered
// (kind, tag) to its importer with the tab and the start row.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "tables/engine/prop_editor.h"
#include "tables/engine/table_grid.h"
#include "tables/screens/prop_grid_host.h"

class QTabWidget;
class QToolButton;
class QPushButton;

namespace kx {

class Prop_Grid;

inline constexpr int ViewProp_Form_Number = 40;

// The editor's help document (ViewProp.pdf, written at build time): its tables and what each
// toolbar image does.
struct Help_Document;
Help_Document ViewProp_Help();

class ViewProp : public QWidget, public Prop_Grid_Host {
  Q_OBJECT
 public:
  ViewProp();
  ~ViewProp() override;

  // Loading: layouts, the nine tables through Lookup_IO, the tab switch, the layout files.
  void Form_Load();

  // The toolbar: image k's command (after committing an open edit; beeps on a locked tab
  // for the editing images).
  void Image_Click(int k);
  // The Close button.
  void Close_Clicked();
  // Prints every table or the current tab's (after the print settings were applied).
  void Print_Data_Loop();

  // The grid click handler of a tab (a data cell made current, Enter, Add_Record).
  void Grid_Click(int tab);
  // A click on a caption (column 0: the corner cell).
  void Caption_Click(int tab, int col);
  void Grid_Double_Click(int tab);
  // Ends the open in-cell edit of a tab, committing it with keep.
  void Hide_Edit(int tab, bool keep);

  int Current_Tab() const;
  // Opens a table file named from outside the program (the command line) in its kind's tab, as
  // Open would once the file is chosen; false when its name is of no table kind.
  bool Open_Table_File(const std::string& path);
  Table_Kind Current_Kind() const { return static_cast<Table_Kind>(Current_Tab()); }
  Table_Tab& Tab(int k) { return tabs_[static_cast<size_t>(k)]; }
  Prop_Grid* Grid(int k) const { return GRD[static_cast<size_t>(k)]; }
  // The current cell of a tab's grid in grid rows (0 when no data row is current).
  int Current_Row(int tab) const;
  int Current_Col(int tab) const;
  void Set_Current_Cell(int tab, int row, int col);
  // After a change of a tab's texts, rows or widths: the view follows its grid.
  void Refresh(int tab);
  void Apply_Widths(int tab);

  bool Tables_Changed() const;
  bool Tab_Changed(int tab) const { return changed_[static_cast<size_t>(tab)]; }
  void Set_Changed(int tab) { changed_[static_cast<size_t>(tab)] = true; }
  bool Picking() const { return pick_ != Pick::None; }
  bool Printing_Report = false;
  const Highlight_State& Highlight(int tab) const { return hilit_[static_cast<size_t>(tab)]; }

  QTabWidget* TB = nullptr;
  std::array<Prop_Grid*, Table_Kind_Count> GRD{};
  std::array<QToolButton*, 26> IMG{};
  QPushButton* CMD_0 = nullptr;

 protected:
  void closeEvent(class QCloseEvent* event) override;
  void showEvent(class QShowEvent* event) override;
  // Opens at its reset size (two thirds of the main window's width, half its height), so that
  // its grids show a page of rows, not the few a bare table asks for.
  QSize sizeHint() const override;

 private:
  enum class Pick { None, Move, Extract };
  void Tab_Switch(int previous);
  void Place_Edit(int kind);
  void Show_Lock_Images(int tab);
  void Hilit_Row(int tab, bool clear_only);
  void Hilit_Col(int tab, bool clear_only);
  // Lookup_IO on a tab, guarded: a failure inside a reader or importer never leaves the editor.
  void Table_IO(int action, int tab, int start_row, int end_row, const std::string& name);
  // Open: the current tab's table from the file dialog, or from `path` where one is given.
  void Open_Table(const std::string& path = "");
  void Save_As();
  // True when the tab's file holds the tab's rows as a save writes them.
  bool Table_Saved(int tab) const;
  void Lock_Table(bool lock);
  void Find_Record();
  void Select_Columns();
  void Display_All_Columns();
  void Sort(int order);
  void Merge_Table();
  void Add_Record(int mode);
  void Del_Record();
  void Move_Record();
  void Swap_Flags(bool all_no);
  void Copy_To_Clipboard();
  void Paste_From_Clipboard();
  void Extract_Record();
  void Print_Tab(int tab);
  void Maximize();
  void Reset_Size();
  // Asks to save when any tab changed; false when the answer was Cancel.
  bool Ask_Save_All();
  void Save_All();
  void Unload();
  // The current row of a pick (moving or extracting) was chosen; true when it was taken.
  bool Pick_Row(int tab, int row);
  double Text_Width_Twips(const std::string& text) const;

  std::array<Table_Tab, Table_Kind_Count> tabs_{};
  std::array<bool, Table_Kind_Count> changed_{};
  std::array<Highlight_State, Table_Kind_Count> hilit_{};
  int previous_tab_ = 0;
  Pick pick_ = Pick::None;
  int pick_from_ = 0;
  bool closing_ = false;
  bool unloaded_ = false;
  bool first_show_ = true;
  QRect reset_rect_;
};

QWidget* Create_ViewProp();

// The window while it is open (nullptr otherwise).
ViewProp* Open_ViewProp();

}  // namespace kx
