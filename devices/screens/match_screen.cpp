/*
 * Supplies the columns, grid and report the MatchMakers share, and the control flow of a listing.
 * A list command goes through List and the frame's Calculate to Run_Calculation, which hands the
 * style to the derived screen's Turn_On_Match; that fills the grid and ends with Listing_Done. The
 * style and the wish for a count travel in two members, since Calculate takes neither. When
 * results are cleared, the style goes back to none and the grid is made empty, except that a file
 * being loaded leaves the grid alone.
 */
#include "devices/screens/match_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "app/base/app_context.h"
#include "app/frame/dialogs.h"
#include "app/frame/form_registry.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "devices/engine/device_matchmaker.h"

namespace kx {

Result_Column Number_Column(std::string caption) {
  return {.caption = std::move(caption), .width = Column_Width::Number};
}

// The listings' text columns have always put a code or a name of digits first, by value.
Result_Column Text_Column(std::string caption, int thirds, bool fits) {
  return {.caption = std::move(caption), .width = Column_Width::Text, .number = true, .thirds = thirds,
          .fits_text = fits};
}

Result_Grid_Spec Listing_Grid(std::vector<Result_Column> columns, std::string tooltip) {
  Result_Grid_Spec g;
  g.columns = std::move(columns);
  g.empty_rows = 4;
  g.empty_rows_stay = true;
  g.sort_buttons = true;
  g.min_height = 140;
  g.tooltip = std::move(tooltip);
  return g;
}

Report_Row Match_Inlet_Row() {
  using namespace mm;
  Report_Row inlet;
  inlet.kind = Report_Kind::Two;
  // One unit list serves both pressures, so the maximum prints with the minimum's unit.
  const Control_Ref unit{Role::UNIT_LST, Min_Inlet_Pressure};
  inlet.columns = {{"Minimum Inlet Pressure", Control_Ref{Role::DAT, Min_Inlet_Pressure}, unit},
                   {"Maximum Inlet Pressure", Control_Ref{Role::DAT, Max_Inlet_Pressure}, unit}};
  return inlet;
}

Gas_Print_Flags Match_Gas_Rows() {
  Gas_Print_Flags gas;
  gas.Base_Pressure = gas.Base_Temperature = gas.Specific_Gravity = gas.Specific_Heat_Ratio = 1;
  gas.Atm_Pressure = gas.Atm_Method = 1;
  return gas;
}

Report_Spec Match_Report(Match_Report_Parts parts) {
  Report_Spec r;
  r.kind = std::move(parts.kind);
  Report_Row gas = Report_Gas_Block({});
  gas.gas = parts.gas;
  r.rows = {Report_Blank()};
  r.rows.insert(r.rows.end(), parts.choice.begin(), parts.choice.end());
  r.rows.push_back(Report_Blank());
  r.rows.push_back(Report_Text("Target Operating Data..."));
  r.rows.insert(r.rows.end(), parts.target.begin(), parts.target.end());
  r.rows.push_back(gas);
  r.rows.insert(r.rows.end(), parts.listing.begin(), parts.listing.end());
  r.notes = {Report_Match_Comments(std::move(parts.style), std::move(parts.matching), std::move(parts.all))};
  r.references_and_notes = false;  // a listing cites nothing, and its notes stay in the file
  return r;
}

Match_Screen::Match_Screen(Screen_Spec spec, int flow_decimals_style)
    : Calc_Screen(std::move(spec)), flow_decimals_style_(flow_decimals_style) {}

Result_Grid_Spec Match_Screen::Grid_Spec(std::vector<Result_Column> columns, std::string tooltip) {
  Result_Grid_Spec g = Listing_Grid(std::move(columns), std::move(tooltip));
  g.made_at_start = false;  // made by Set_Up, once the screen knows whether it is ready
  // These casts are unchecked, so the spec may be given only to a screen derived from
  // Match_Screen.
  g.sort = [](Calc_Screen& s, int order) { static_cast<Match_Screen&>(s).Sort_Rows(order); };
  g.clicked = [](Calc_Screen& s, int r, int c) { static_cast<Match_Screen&>(s).Cell_Clicked(r, c, false); };
  g.double_clicked = [](Calc_Screen& s, int r, int c) { static_cast<Match_Screen&>(s).Cell_Clicked(r, c, true); };
  return g;
}

int Match_Screen::Chosen_Type() const {
  using namespace mm;
  const QComboBox* list = LST(Type);
  // The index is tested because the data of an unchosen entry would convert to 0, which is a real
  // type code.
  return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1;
}

void Match_Screen::Connect_List_Commands() {
  using namespace mm;
  if (QPushButton* b = CMD(List_All)) connect(b, &QPushButton::clicked, this, Guarded([this] { List(1); }));
  if (QPushButton* b = CMD(List_Matching)) connect(b, &QPushButton::clicked, this, Guarded([this] { List(0); }));
}

void Match_Screen::Cell_Clicked(int row, int col, bool twice) {
  // Clicks on the empty rows stop here, so the two handlers can count on a listing.
  if (!Grid().Listed()) return;
  if (twice)
    Grid_Double_Clicked(row, col);
  else
    Grid_Clicked(row, col);
}

void Match_Screen::List(int style) {
  // Both members must be set before Calculate, which runs the listing, and go back to their
  // resting values after it. Otherwise a later Enter would repeat the last command's style and
  // show the count box.
  next_style_ = style;
  tell_count_ = true;
  Calculate();
  next_style_ = 1;
  tell_count_ = false;
  if (Grid().Listed()) GRD()->setFocus();
}

// Enter once a list command ran, and a sample from code: every listed item, without the count.
void Match_Screen::Run_Calculation(bool) { Turn_On_Match(next_style_); }

void Match_Screen::Results_Cleared() {
  Match_Style = -1;
  if (!Is_Loading) Turn_Off_Match();
}

void Match_Screen::File_Read() { Clear_Form(); }

void Match_Screen::Turn_Off_Match() { Make_Grid(); }

void Match_Screen::Make_Grid() {
  // Grid() dereferences its pointer unchecked, so this asks Result_Grid_Of directly and tests it.
  // A screen that is not ready keeps its grid unmade.
  if (Result_Grid* grid = Result_Grid_Of(0); grid && Grid_Ready()) grid->Make();
}

void Match_Screen::Listing_Done(int count) {
  QTableWidget* g = GRD();
  g->setEnabled(true);
  g->setCurrentCell(0, 0);
  Grid().Hilited_Col = -1;
  Set_Pointer(0);
  Results_Done();  // a listing stands until the next change
  // An empty result is reported however the listing was started; the count is told only after a
  // list command.
  if (count == 0)
    Msg().Error("No Matches Found...");
  else if (tell_count_)
    Msg().Show({std::to_string(count) + " Matches Found...", Title_Message, Msg_Icon::None, Msg_Buttons::Ok});
}

void Match_Screen::Sort_Rows(int order) {
  if (!Grid().Sort_Rows(GRD()->currentColumn(), order)) {
    Msg().Error("Click On A Column Heading. Then Select The Desired Sort Icon...");
    return;
  }
  // Row 1 is the first below the heading. Keeping the column lets the other sort icon act on the
  // same one.
  GRD()->setCurrentCell(1, GRD()->currentColumn());
}

// The notes stay through Clear, as the type, the units and the manufacturer do.
void Match_Screen::Clear_All() {
  const Notes_Texts notes = Notes;
  Calc_Screen::Clear_All();
  Notes = notes;
}

void Match_Screen::Edit_Field_Decimals(int dat) {
  using namespace mm;
  if (dat != Flow) {
    Calc_Screen::Edit_Field_Decimals(dat);
    return;
  }
  Decimals_To_Edit() = Decimals_Of(Flow);
  Dialog_Flag() = -1;
  if (Show_Decimals_Dialog() != 0) return;
  // Clamped before it is narrowed to 16 bits: -2 is kept as 0, and a count above File_Max_Decimals
  // as that limit.
  Field_Decimals[Flow] = static_cast<std::int16_t>(std::clamp(Decimals_To_Edit(), 0, File_Max_Decimals));
  // Only a standing listing with a flow entered is made again, in the style given to the
  // constructor.
  if (!DAT(Flow)->text().trimmed().isEmpty() && Is_Calculated) List(flow_decimals_style_);
}

}  // namespace kx
