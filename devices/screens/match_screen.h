// What the MatchMakers share. Their listing grid: a result grid at the foot of the window with
// its sort buttons, four empty rows before a listing (kept by a listing that finds nothing),
// number columns the width of a number and text columns flush left. Their report: the choice
// of type, the target operating data, the gas block, the grid section and the closing comment
// of the list's style. And, for the Device and Station MatchMakers, `Match_Screen`: a listing
// screen with no quantity to solve for whose two list commands (CMD 0 all, CMD 6 matching)
// fill the grid, which sorts by its current column, highlights rows and columns and forgets
// the list on any change. The flow field stands for the solved quantity: a new decimals count
// keeps its text and lists again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "app/frame/result_grid.h"

class QTableWidget;

namespace kx {

Result_Column Number_Column(std::string caption);
// A text column of `thirds` thirds of the grid's width, flush left; `fits` widens it to its
// longest text. It sorts as the number columns do: numbers by value, before the texts.
Result_Column Text_Column(std::string caption, int thirds = 1, bool fits = false);
Result_Grid_Spec Listing_Grid(std::vector<Result_Column> columns, std::string tooltip);

// The parts of a MatchMaker's report that differ between them.
struct Match_Report_Parts {
  std::string kind;                 // "Device Matching"
  std::vector<Report_Row> choice;   // the type (and manufacturer) rows
  std::vector<Report_Row> target;   // the rows under "Target Operating Data..."
  Gas_Print_Flags gas;              // the gas block's rows
  std::vector<Report_Row> listing;  // the grid section(s)
  std::function<int(const Calc_Print_Data&)> style;  // Match_Style: -1 none, 0 matching, 1 all
  std::string matching, all;        // the comments of the two styles
};
Report_Spec Match_Report(Match_Report_Parts parts);
// "Minimum Inlet Pressure" and "Maximum Inlet Pressure" (DAT 2 and 3, in UNIT_LST 2) on one line.
Report_Row Match_Inlet_Row();
// The gas rows of the Device and Meter MatchMakers: base conditions, gravity, specific heat
// ratio and the atmospheric pressure with its method.
Gas_Print_Flags Match_Gas_Rows();

class Match_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  Match_Screen(Screen_Spec spec, int flow_decimals_style);
  QTableWidget* GRD() const { return Grid().grid(); }
  Result_Grid& Grid() const { return *Result_Grid_Of(0); }
  // The screen's listing grid: Listing_Grid with this screen's clicks and sort buttons.
  static Result_Grid_Spec Grid_Spec(std::vector<Result_Column> columns, std::string tooltip);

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
  // A cell clicked (once or twice) while a listing is shown.
  void Cell_Clicked(int row, int col, bool twice);

  int Match_Style = -1;
  void Keep_For_Report(Calc_Print_Data& d) const override { d.values["Match Style"] = Match_Style; }

 protected:
  void Run_Calculation(bool report) override;
  void Results_Cleared() override;
  void File_Read() override;
  // Connects the two list commands; call from Set_Up.
  void Connect_List_Commands();
  // The code of the chosen type (the item data of the type list); -1 while none is chosen.
  int Chosen_Type() const;
  // Whether the grid is set up (the Device MatchMaker's only once a type is chosen).
  virtual bool Grid_Ready() const { return true; }
  virtual void Grid_Clicked(int row, int col) = 0;
  virtual void Grid_Double_Clicked(int row, int col) = 0;
  // After the rows are filled: the grid enabled with column 0 current, and the count told.
  void Listing_Done(int count);

 private:
  int flow_decimals_style_;
  int next_style_ = 1;  // Enter lists all
  bool tell_count_ = false;
};

}  // namespace kx
