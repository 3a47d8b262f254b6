#include "pipe/screens/calc_pipe_purge.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "pipe/engine/purge.h"

namespace kx {

Report_Spec Purge_Report();  // calc_pipe_purge_report.cpp

namespace {

using K = File_Line::Kind;

// The input lines of both versions: the thirteen values, the units (the elevation's after
// the gas block, which sets its list), the equation (its code, or in the older version its
// short name), the method by its text, the box, the three option groups and both lists.
std::vector<File_Line> Purge_Lines(bool eq_by_name) {
  std::vector<File_Line> lines;
  for (int i = 0; i <= 12; ++i) lines.push_back({K::Value_Single, Role::DAT, i});
  for (int i : {1, 2, 3, 6, 11, 101, 102, 103, 104})
    lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = i, .late = i == 1});
  File_Line eq{.kind = K::List_Code, .role = Role::DAT_LST, .index = 7, .no_code = -1};
  if (eq_by_name) eq.code_of_name = [](const std::string& name) { return Pipe_Eq_Code(name); };
  lines.push_back(eq);
  lines.push_back({.kind = K::List_Text, .role = Role::LST, .index = 0, .first_when_missing = true});
  lines.push_back({K::Check, Role::CK, 0});
  for (auto [first, count] : {std::pair{0, 3}, std::pair{3, 3}, std::pair{7, 2}})
    lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = first, .option_count = count});
  lines.push_back({K::List_Lines, Role::COMP, 0});
  lines.push_back({K::List_Lines, Role::COMP, 1});
  return lines;
}

const char* const Component_Tip = "Double Click A Component To Edit Or Use The Command Buttons Below To Edit The List";

Screen_Spec Purge_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcPipePurge");
  s.input_decimals_max = 12;
  s.result_decimals_max = 103;
  s.dialog_title = "Pipe Purge/Clearing";
  s.frames = {{0, "Calculation Method..."}, {1, "Segments To Be Purged..."}, {2, "Pipe Data..."},
              {3, "Vent Connection..."},   {4, "Volume Exchange Margin..."}, {5, "Initial Contents..."},
              {6, "Purge Medium..."},      {7, "Calculated Value Units..."}, {8, "Calculated Values..."}};
  const int percent = 999;  // a unit label that no unit list drives: "%"
  s.fields = {
      {.dat = 1, .caption = "Elevation:", .lbl = 1, .unit_list = "ZUS", .unit_entry = 1, .frame = 2},
      {.dat = 2, .caption = "Temperature:", .lbl = 13, .unit_list = "TUS", .unit_entry = 3, .frame = 2},
      {.dat = 3, .caption = "Outlet Pressure:", .lbl = 3, .unit_list = "PUS", .unit_entry = 23, .frame = 2},
      {.dat = 4, .caption = "Supply Pressure:", .lbl = 4, .units_of = 3, .frame = 2},
      {.dat = 5, .caption = "Minimum Velocity:", .lbl = 5, .units_of = 103, .frame = 2},
      {.dat = 6, .caption = "Pipe Efficiency:", .lbl = 6, .unit_list = "EUS", .unit_entry = 0, .frame = 2},
      {.dat = 11, .caption = "Inert Slug Length:", .lbl = 8, .unit_list = "LUS", .unit_entry = 3, .frame = 2,
       .refusal = "Unacceptable Slug Length Value..."},
      {.dat = 9, .caption = "Velocity Safety Factor:", .lbl = 9, .frame = 2},
      {.dat = 10, .caption = "Displacement Efficiency:", .lbl = 10, .units_of = percent, .frame = 2,
       .kind = Value_Kind::Fraction},
      {.dat = 0, .caption = "Number Of Vents:", .lbl = 0, .frame = 3, .refusal = "Unacceptable Vent Count Value..."},
      {.dat = 12, .caption = "Vent Efficiency:", .lbl = 12, .units_of = 6, .frame = 3},
      {.dat = 7, .caption = "Volume Exchanges:", .lbl = 207, .frame = 4, .after_options = true, .refusal = "Unacceptable Number Of Volume Exchanges Value..."},
      {.dat = 8, .caption = "Extended Time:", .lbl = 208, .units_of = percent, .frame = 4, .after_options = true},
      {.dat = 101, .caption = "Volume Units:", .lbl = 101, .unit_list = "VOLUS", .unit_entry = 0, .frame = 7,
       .units_only = true},
      {.dat = 102, .caption = "Flow Units:", .lbl = 102, .unit_list = "QUS", .unit_entry = 0, .frame = 7,
       .units_only = true},
      {.dat = 103, .caption = "Velocity Units:", .lbl = 103, .unit_list = "VELUS", .unit_entry = 0, .frame = 7,
       .units_only = true},
      {.dat = 104, .caption = "Time Units:", .lbl = 104, .unit_list = "TIMESUS", .unit_entry = 0, .frame = 7,
       .units_only = true},
      {.dat = 100, .caption = "Calculated Values...", .lbl = 11, .frame = 8, .text_box = true},
  };
  List_Spec methods{.index = 0, .frame = 0, .tooltip = "Calculation Method - Select One From The List",
                    .kept_by_clear = true};
  for (int code : Purge_Method_Order) methods.entries.emplace_back(Purge_Method_Text(code), code);
  // The supply pressure is an input of the set-pressure method only, the minimum velocity of
  // the entered-velocity method only; every other method (or none) takes the safety factor.
  s.variants = {{.codes = {Purge_Set_Pressure}, .rows = {{.dat = 4}}, .enables = true},
                {.codes = {Purge_Entered_Velocity}, .rows = {{.dat = 5}}, .enables = true},
                {.codes = {-1, Purge_Strat_Velocity, Purge_Fixed_44, Purge_Entered_Velocity, Purge_Fixed_333},
                 .rows = {{.dat = 9}},
                 .enables = true}};
  s.lists = {methods,
             {.index = 7, .caption = "Equation:", .lbl = 7, .keyword = "EQ", .frame = 2,
              .tooltip = "Select An Equation From The List", .kept_by_clear = true, .data_list = true}};
  s.checks = {{0, "Atmospheric Pressure", false, 2, "Check To Set The Outlet Pressure Equal To The Atmospheric Pressure"}};
  s.options = {{0, "Air", 5}, {1, "Gas", 5}, {2, "Nitrogen", 5}, {3, "Air", 6}, {4, "Gas", 6}, {5, "Nitrogen", 6},
               {7, "Number Of Volume Exchanges:", 4}, {8, "Extended Time Duration:", 4}};
  s.component_lists = {{.index = 0, .frame = 1, .add = 1000, .remove = 1001, .insert = 1002, .clear = 1003,
                        .fittings = 0, .tooltip = Component_Tip, .report_heading = "Segments To Be Vented..."},
                       {.index = 1, .frame = 3, .add = 2000, .remove = 2001, .insert = 2002, .clear = 2003,
                        .fittings = 1, .insert_fittings = 0, .tooltip = Component_Tip,
                        .report_heading = "Vent Connection Segments..."}};
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},   {5, Command::Base_Conditions},
                {6, Command::Open},      {11, Command::Cancel}, {12, Command::Clear},
                {17, Command::Help}};
  s.file_lines = Purge_Lines(false);
  s.older_layouts = {{.signature = "KX50_PPURGE", .input_decimals_max = 12, .result_decimals_max = 103,
                      .lines = Purge_Lines(true), .gas_record = true}};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcPipePurge")) s.share = map->links;
  for (Share_Link& l : s.share) {
    // The supply pressure is handed on only while a method uses it; an outlet pressure fixed
    // at atmospheric takes no shared value.
    if (l.field == "Inlet_Pressure")
      l.when = [](const QWidget* w) { return static_cast<const CalcPipePurge*>(w)->DAT(4)->isEnabled(); };
    if (l.field == "Outlet_Pressure")
      l.take_if = [](const QWidget* w) { return !static_cast<const CalcPipePurge*>(w)->CK(0)->isChecked(); };
  }
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  auto opt = [](int i) { return Control_Ref{Role::OPT, i}; };
  s.sample = {"Purging A Mile Of 12 Inch Main With Nitrogen",
              {{{Role::LST, 0}, Purge_Method_Text(Purge_Fixed_333)},
               {{Role::DAT_LST, 7}, "Weymouth"},
               {{Role::COMP, 0}, "P: 12 STL STD  L: 5280 Feet"},
               {{Role::COMP, 1}, "P: 2 STL STD  L: 10 Feet"},
               {dat(0), "1"},
               {unit(1), "Feet"},
               {dat(1), "0"},
               {unit(2), "Fahrenheit"},
               {dat(2), "60"},
               {unit(3), "Psi"},
               {dat(3), "0"},
               {unit(6), "Percent"},
               {dat(6), "100"},
               {dat(12), "100"},
               {opt(7), "1"},
               {dat(7), "1"},
               {dat(8), "100"},
               {dat(9), "1"},
               {dat(10), "100"},
               {unit(11), "Feet"},
               {dat(11), "0"},
               {opt(1), "1"},
               {opt(5), "1"}}};
  s.help = {"The purge of a pipeline section through one or more vent connections: the purge flow, supply "
            "pressure, velocities, purge time and volumes for a purge medium of air, gas or nitrogen pushing out "
            "initial contents of air, gas or nitrogen.",
            {"Minimum Purge Velocity Based On Stratification Velocity - Gas Research Institute, Pipeline Purging "
             "Principles and Practices Research, GRI-91/0104, 1997.",
             "Fixed Purge Velocity Of 2 Minutes Per Mile - American Gas Association, Purging Principles And "
             "Practice, Third Ed, 2001.",
             "Fixed Purge Velocity Of 200 Feet Per Minute - Industrial Press, Gas Engineers Handbook, 1965.",
             "Entered Purge Velocity And Entered Supply Pressure - Derived: the pipe and vent flows of the chosen "
             "equation balanced at the velocity or the supply pressure given."}};
  s.report = Purge_Report();
  return s;
}

class Wait_Cursor {
 public:
  Wait_Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Wait_Cursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CalcPipePurge::CalcPipePurge() : Small_Pipe_Screen(Purge_Spec()) {}

void CalcPipePurge::Build_Own() {
  for (int dat : {8, 10}) UNITS(dat)->setText(QStringLiteral("%"));
  // A new screen, before any file: gas pushed out by nitrogen, the margin as a number of
  // volume exchanges.
  OPT(1)->setChecked(true);
  OPT(5)->setChecked(true);
  OPT(7)->setChecked(true);
  // A method change sets the rows it uses and only clears the results.
  Take_Method_List([this] {
    Show_Variant(0);
    Clear_Form();
  });
  for (int i : {7, 8}) connect(OPT(i), &QRadioButton::toggled, this, Guarded([this] { Margin_Able(); }));
  disconnect(CK(0), &QCheckBox::toggled, this, nullptr);
  connect(CK(0), &QCheckBox::toggled, this, Guarded([this] {
    Outlet_Able();
    Clear_Form();
  }));
}

void CalcPipePurge::Set_Up() {
  Margin_Able();
  Outlet_Able();
  Set_Patm(Screen_Gas_Record.Patm_Method);
}

void CalcPipePurge::Set_Patm(int code) { Adapt_Elevation(code, 1, 3); }

void CalcPipePurge::Margin_Able() {
  const bool extended = OPT(8)->isChecked();
  DAT(7)->setEnabled(!extended);
  DAT(8)->setEnabled(extended);
}

void CalcPipePurge::Outlet_Able() {
  if (CK(0)->isChecked()) {
    DAT(3)->setText(QString::fromStdString(Format_Value(0, Decimals_Of(3))));
    Set_Input_Style(DAT(3), 1, 0);
  } else {
    Set_Input_Style(DAT(3), 0, 0);
  }
}

void CalcPipePurge::Option_Clicked(int index) {
  if (index != 7 && index != 8) {
    CK_Calc();
    return;
  }
  Clear_Form();
  if (isVisible()) DAT(index)->setFocus();
}

void CalcPipePurge::Inputs_Cleared() {
  const std::pair<int, const char*> values[] = {{0, "1"}, {6, "1"}, {7, "1"}, {8, "100"}, {9, "1"}, {10, "100"},
                                                {12, "0.5"}};
  for (auto [dat, text] : values) DAT(dat)->setText(QString::fromLatin1(text));
  UNIT_LST(6)->setCurrentIndex(0);
  CK(0)->setChecked(true);
  Outlet_Able();
}

void CalcPipePurge::Run_Calculation(bool report) {
  Purge_Run run;
  {
    Wait_Cursor wait;
    run = Run_Pipe_Purge(Snapshot(report), Screen_Gas_Record);
  }
  Atm_Pressure = run.Atm_Pressure;
  // The results text first, then what the model says of it (a choke, a velocity not met).
  if (Show_Outcome(run, report) && report && !run.Notice.empty()) Msg().Error(run.Notice);
}

bool CalcPipePurge::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (w && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const QString role = w->objectName();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (role == QLatin1String("OPT") || role == QLatin1String("CK") || role == QLatin1String("COMP"))) {
      if (Is_Calculated)
        Calculate();
      else
        Next_Field(w);
      return true;
    }
  }
  return Small_Pipe_Screen::eventFilter(watched, event);
}

QWidget* Create_CalcPipePurge() { return Create_Screen<CalcPipePurge>(); }

}  // namespace kx
