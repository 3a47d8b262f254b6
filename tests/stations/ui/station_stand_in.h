// A station screen reduced to the controls its files and reports name, as the station screen
// declares them: the inputs and results by index, the unit, equation and device lists, the
// calculation style, the two check boxes, the four component lists and the two design grids
// as plain tables (row 0 and column 0 their headings).
#pragma once

#include <QTableWidget>
#include <QVBoxLayout>

#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "stations/engine/station_file.h"
#include "stations/screens/station_files.h"

namespace kx::test {

inline Screen_Spec Station_Stand_In_Spec() {
  Screen_Spec s;
  s.form_number = 26;
  s.window_name = "CalcRegRlf";
  s.caption = "Regulator & Relief Valve System...";
  s.title = "Regulator & Relief Valve System";
  s.extension = "rrs";
  s.signature = Station_Signature;
  s.older_signatures = Station_Older_Signatures();
  s.frames = {{0, "Inputs..."}, {1, "Results..."}};
  // Each unit list with the entry the station screen starts it at.
  const std::map<int, std::pair<std::string, int>> units = {{0, {"EUS", 0}},  {2, {"PUS", 23}}, {3, {"LUS", 3}},
                                                            {4, {"TUS", 3}},  {6, {"PUS", 23}}, {7, {"QUS", 1}},
                                                            {9, {"PUS", 23}}};
  for (int dat = 0; dat <= 24; ++dat) {
    Field_Spec f{.dat = dat, .caption = "Input " + std::to_string(dat) + ":", .frame = 0};
    if (const auto it = units.find(dat); it != units.end()) {
      f.unit_list = it->second.first;
      f.unit_entry = it->second.second;
    }
    f.number = !(dat == 11 || (dat >= 15 && dat <= 21) || dat == 23);
    s.fields.push_back(f);
  }
  // The drawing's name is an input in spite of its index: results never blank it.
  s.fields.push_back({.dat = 800, .caption = "Station Drawing:", .frame = 0, .number = false, .input_only = true});
  for (int dat = 100; dat <= 147; ++dat) {
    Field_Spec f{.dat = dat, .caption = "Result " + std::to_string(dat) + ":", .frame = 1};
    if (dat == 109) {
      f.unit_list = "AUS";
      f.unit_entry = 2;
    }
    if (dat == 131) {
      f.unit_list = "VELUS";
      f.unit_entry = 0;
    }
    s.fields.push_back(f);
  }
  s.lists = {
      {.index = 0,
       .caption = "Calculation Style:",
       .entries = {{"Normal - Regulator Controlling Normally, Relief Valve Closed", 0},
                   {"Failed - Regulator Failed Wide Open, Relief Valve Open", 1},
                   {"Maximum Station Capacity - No Velocity Limit", 2},
                   {"Maximum Station Capacity - Velocity Limited", 3}},
       .default_entry = -1},
      {.index = 1, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .data_list = true},
      {.index = 25, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .data_list = true},
      {.index = 26, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .data_list = true},
      {.index = 5, .caption = "Size/Type:", .entries = {{"REG-A", 1}, {"REG-B", 2}}, .default_entry = -1,
       .data_list = true},
      {.index = 8, .caption = "Size/Type:", .entries = {{"RLF-1", 1}, {"RLF-2", 2}}, .default_entry = -1,
       .data_list = true},
      {.index = 11, .caption = "Number Of Valves:", .keyword = "1TO2", .default_entry = -1, .data_list = true},
  };
  s.checks = {{0, "Include When Performing Station Matching"}, {1, "Set To Atmospheric Pressure"}};
  for (int c = 0; c <= 3; ++c)
    s.component_lists.push_back(
        {.index = c, .frame = 0, .add = 40 + 4 * c, .remove = 41 + 4 * c, .insert = 42 + 4 * c, .clear = 43 + 4 * c});
  s.commands = {{0, Command::Calculate}, {2, Command::Save}, {3, Command::Print}, {4, Command::Close},
                {6, Command::Open},      {18, Command::Notes}, {19, Command::Clear}, {20, Command::Cancel}};
  s.share_group = 2;
  Declare_Station_Files(s);
  return s;
}

class Station_Stand_In : public Calc_Screen {
 public:
  Station_Stand_In() : Calc_Screen(Station_Stand_In_Spec()) {}
  QTableWidget* Grid(int i) const { return qobject_cast<QTableWidget*>(Find_Control(this, Role::GRD, i)); }
  QTableWidgetItem* Item(int grid, int row, int col) const { return Grid(grid)->item(row, col); }

 protected:
  void Run_Calculation(bool) override { Results_Done(); }
  void Build_Own() override {
    for (int g = 0; g <= 1; ++g) {
      // Row 0 and column 0 are the headings, as on the station screen.
      auto* t = g == 0 ? new QTableWidget(4, 6) : new QTableWidget(Station_Design_Rows + 1, 7);
      Tag_Control(t, Role::GRD, g);
      for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) t->setItem(r, c, new QTableWidgetItem);
      for (int r = 1; r < t->rowCount(); ++r)
        t->item(r, 0)->setText(QString::fromStdString(
            g == 0 ? Limits_Row_Captions()[static_cast<size_t>(r - 1)] : Design_Rows()[static_cast<size_t>(r - 1)].first));
      Body_Layout()->addWidget(t);
    }
  }
};

}  // namespace kx::test
