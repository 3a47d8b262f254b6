// What the Device and Station MatchMakers share: a listing screen with no quantity to solve
// for whose two list commands (CMD 0 all, CMD 6 matching) fill a result grid that sorts by its
// current column, highlights rows and columns and forgets the list on any change. The flow
// field stands for the solved quantity: a new decimals count keeps its text and lists again.
#pragma once

#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "app/frame/result_grid.h"

class QTableWidget;

namespace kx {

struct Match_Grid_Layout {
  std::vector<std::string> headings;
  std::vector<int> text_columns;
  int last_text_factor = 1;
  const char* tooltip = "";
};

class Match_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  Match_Screen(Screen_Spec spec, Match_Grid_Layout layout, int flow_decimals_style);
  QTableWidget* GRD() const { return grid.grid(); }

  // A list command: style 0 matching, 1 all. The frame's calculation runs it, so that a fault
  // gives the calculation-error message with the pointer restored.
  void List(int style);
  // The listing itself (after the frame's Clear_Form), with the count box when `tell_count`.
  virtual void Turn_On_Match(int style) = 0;
  void Turn_Off_Match();
  void Make_Grid();
  // Order 0 descending, 1 ascending, by the grid's current column.
  void Sort_Rows(int order);
  void Clear_All() override;
  void Edit_Field_Decimals(int dat) override;

  int Match_Style = -1;
  Result_Grid grid;

 protected:
  void Run_Calculation(bool report) override;
  void Results_Cleared() override;
  void File_Read() override;
  // Builds the grid under the frame's rows and connects the list commands, sort buttons and
  // cells; call from Set_Up.
  void Set_Up_Grid();
  // Whether the grid is set up (the Device MatchMaker's only once a type is chosen).
  virtual bool Grid_Ready() const { return true; }
  virtual void Grid_Clicked(int row, int col) = 0;
  virtual void Grid_Double_Clicked(int row, int col) = 0;
  // After the rows are filled: the grid cut to `count` rows (four empty ones when none),
  // enabled with column 0 current, and the count told.
  void Listing_Done(int count);

 private:
  Match_Grid_Layout layout_;
  int flow_decimals_style_;
  int next_style_ = 1;  // Enter lists all
  bool tell_count_ = false;
};

}  // namespace kx
