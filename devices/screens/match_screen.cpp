#include "devices/screens/match_screen.h"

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

namespace kx {

Match_Screen::Match_Screen(Screen_Spec spec, Match_Grid_Layout layout, int flow_decimals_style)
    : Calc_Screen(std::move(spec)), layout_(std::move(layout)), flow_decimals_style_(flow_decimals_style) {}

void Match_Screen::Set_Up_Grid() {
  grid.Build(this, Body_Layout(), QString::fromLatin1(layout_.tooltip));
  QTableWidget* g = grid.grid();
  connect(static_cast<QPushButton*>(grid.Sort_Button(0)), &QPushButton::clicked, this, [this] { Sort_Rows(0); });
  connect(static_cast<QPushButton*>(grid.Sort_Button(1)), &QPushButton::clicked, this, [this] { Sort_Rows(1); });
  connect(g, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (grid.grid()->isEnabled()) Grid_Clicked(r, c);
  });
  connect(g, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
    if (grid.grid()->isEnabled()) Grid_Double_Clicked(r, c);
  });
  if (QPushButton* b = CMD(0)) connect(b, &QPushButton::clicked, this, [this] { List(1); });
  if (QPushButton* b = CMD(6)) connect(b, &QPushButton::clicked, this, [this] { List(0); });
}

void Match_Screen::List(int style) {
  next_style_ = style;
  tell_count_ = true;
  Calculate();
  next_style_ = 1;
  tell_count_ = false;
  if (grid.grid() && grid.grid()->isEnabled()) grid.grid()->setFocus();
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
  if (!grid.grid() || !Grid_Ready()) return;
  grid.Make(layout_.headings, layout_.text_columns, layout_.last_text_factor);
}

void Match_Screen::Listing_Done(int count) {
  if (count > 0) grid.Set_Rows(count);
  QTableWidget* g = grid.grid();
  g->setEnabled(true);
  g->setCurrentCell(0, 0);
  grid.Hilited_Col = -1;
  Set_Pointer(0);
  Results_Done();  // a listing stands until the next change
  if (count == 0)
    Msg().Error("No Matches Found...");
  else if (tell_count_)
    Msg().Show({std::to_string(count) + " Matches Found...", Title_Message, Msg_Icon::None, Msg_Buttons::Ok});
}

void Match_Screen::Sort_Rows(int order) {
  if (!grid.Sort_Rows(grid.grid()->currentColumn(), order)) {
    Msg().Error("Click On A Column Heading. Then Select The Desired Sort Icon...");
    return;
  }
  grid.grid()->setCurrentCell(1, grid.grid()->currentColumn());
}

// The notes stay through Clear, as the type, the units and the manufacturer do.
void Match_Screen::Clear_All() {
  const Notes_Texts notes = Notes;
  Calc_Screen::Clear_All();
  Notes = notes;
}

void Match_Screen::Edit_Field_Decimals(int dat) {
  if (dat != 0) {
    Calc_Screen::Edit_Field_Decimals(dat);
    return;
  }
  Decimals_To_Edit() = Decimals_Of(0);
  Dialog_Flag() = -1;
  if (Show_Decimals_Dialog() != 0) return;
  Field_Decimals[0] = static_cast<std::int16_t>(std::clamp(Decimals_To_Edit(), 0, File_Max_Decimals));
  if (!DAT(0)->text().trimmed().isEmpty() && Is_Calculated) List(flow_decimals_style_);
}

}  // namespace kx
