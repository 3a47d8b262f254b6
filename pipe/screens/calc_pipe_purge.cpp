/*
 * Declares the pipe purge screen as data and adds the few behaviours that the data cannot express.
 * Purge_Spec gathers the fields, lists, file lines, shared values, sample and report into one
 * Screen_Spec, which the constructor hands to Small_Pipe_Screen. Build_Own then sets the starting
 * options and connects the signals, and Set_Up brings the dependent fields in line with the
 * current choices. A calculation takes a snapshot of the inputs, runs the purge model with
 * Screen_Gas_Record and keeps the run, from which Gas_Block_Values later reads the atmospheric
 * pressure. The rest reacts to input: options, the box, clearing and the Enter key.
 */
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

// Stands in kx and outside the unnamed namespace below; declared inside that one, it would name a
// different function, which nothing defines.
Report_Spec Purge_Report();  // calc_pipe_purge_report.cpp

namespace {

using K = File_Line::Kind;

// The input lines of both versions: the thirteen values, the units (the elevation's after
// the gas block, which sets its list), the equation (its code, or in the older version its
// short name), the method by its text, the box, the three option groups and both lists.
std::vector<File_Line> Purge_Lines(bool eq_by_name) {
  using namespace purge;
  // One list serves both file versions, so a line added, removed or moved here changes how the
  // older files are read too, unless it depends on eq_by_name. The Results box has no line: its
  // text is not among the inputs stored here.
  std::vector<File_Line> lines;
  // All thirteen go in whatever the method or margin option, so a supply pressure that the chosen
  // method has disabled is still a line of the file.
  for (int i : {Vent_Count, Elevation, Temperature, Outlet_Pressure, Supply_Pressure, Minimum_Velocity, Pipe_Efficiency,
                Volume_Exchanges, Extended_Time, Safety_Factor, Displacement_Efficiency, Slug_Length, Vent_Efficiency})
    lines.push_back({K::Value_Single, Role::DAT, i});
  // Supply pressure, minimum velocity and vent efficiency are absent because they borrow the unit
  // of another field. The late flag is true for the elevation alone; the other eight units are not
  // late.
  for (int i : {Elevation, Temperature, Outlet_Pressure, Pipe_Efficiency, Slug_Length, Volume_Units, Flow_Units,
                Velocity_Units, Time_Units})
    lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = i, .late = i == Elevation});
  // Only the older layout gets code_of_name, which turns the short name into the code through
  // Pipe_Eq_Code.
  File_Line eq{.kind = K::List_Code, .role = Role::DAT_LST, .index = Equation, .no_code = -1};
  if (eq_by_name) eq.code_of_name = [](const std::string& name) { return Pipe_Eq_Code(name); };
  lines.push_back(eq);
  // Being stored as text makes the wording of Purge_Method_Text part of the file format.
  lines.push_back({.kind = K::List_Text, .role = Role::LST, .index = Method, .first_when_missing = true});
  lines.push_back({K::Check, Role::CK, Outlet_At_Atmosphere});
  // A group is given by its first index and its length, so the indices of a group must stay
  // consecutive: the pair By_Exchanges, 2 has to cover By_Extended_Time as well.
  for (auto [first, count] : {std::pair{Initial_Air, 3}, std::pair{Medium_Air, 3}, std::pair{By_Exchanges, 2}})
    lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = first, .option_count = count});
  lines.push_back({K::List_Lines, Role::COMP, Segments});
  lines.push_back({K::List_Lines, Role::COMP, Vents});
  return lines;
}

const char* const Component_Tip = "Double Click A Component To Edit Or Use The Command Buttons Below To Edit The List";

// The fields of the method, the segments, the supply, the vents and the results.
void Declare_Purge_Fields(Screen_Spec& s) {
  using namespace purge;
  // Build_Own writes the sign itself into the labels of the two fields that name this index.
  const int percent = Percent_Label;  // a unit label that no unit list drives: "%"
  // A field with unit_list owns a list of units, while one with units_of follows the unit of the
  // field it names. Supply pressure thus follows the outlet pressure, minimum velocity the
  // velocity units and vent efficiency the pipe efficiency: with Percent chosen for the pipe, a
  // vent efficiency of 50 is 50 percent too. The entries marked units_only carry a unit for the
  // calculated values and no input.
  s.fields = {
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "ZUS", .unit = "Feet",
       .frame = Pipe_Frame},
      {.dat = Temperature,
       .caption = "Temperature:",
       .lbl = Temperature_Label,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Pipe_Frame},
      {.dat = Outlet_Pressure,
       .caption = "Outlet Pressure:",
       .lbl = Outlet_Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame},
      {.dat = Supply_Pressure,
       .caption = "Supply Pressure:",
       .lbl = Supply_Pressure,
       .units_of = Outlet_Pressure,
       .frame = Pipe_Frame},
      {.dat = Minimum_Velocity,
       .caption = "Minimum Velocity:",
       .lbl = Minimum_Velocity,
       .units_of = Velocity_Units,
       .frame = Pipe_Frame},
      {.dat = Pipe_Efficiency,
       .caption = "Pipe Efficiency:",
       .lbl = Pipe_Efficiency,
       .unit_list = "EUS",
       .unit = "Decimal",
       .frame = Pipe_Frame},
      {.dat = Slug_Length,
       .caption = "Inert Slug Length:",
       .lbl = Slug_Length_Label,
       .unit_list = "LUS",
       .unit = "Feet",
       .frame = Pipe_Frame,
       .refusal = "Unacceptable Slug Length Value..."},
      {.dat = Safety_Factor, .caption = "Velocity Safety Factor:", .lbl = Safety_Factor, .frame = Pipe_Frame},
      {.dat = Displacement_Efficiency,
       .caption = "Displacement Efficiency:",
       .lbl = Displacement_Efficiency,
       .units_of = percent,
       .frame = Pipe_Frame,
       .kind = Value_Kind::Fraction},
      {.dat = Vent_Count,
       .caption = "Number Of Vents:",
       .lbl = Vent_Count,
       .frame = Vent_Frame,
       .refusal = "Unacceptable Vent Count Value..."},
      {.dat = Vent_Efficiency,
       .caption = "Vent Efficiency:",
       .lbl = Vent_Efficiency,
       .units_of = Pipe_Efficiency,
       .frame = Vent_Frame},
      {.dat = Volume_Exchanges,
       .caption = "Volume Exchanges:",
       .lbl = Volume_Exchanges_Label,
       .frame = Margin_Frame,
       .after_options = true,
       .refusal = "Unacceptable Number Of Volume Exchanges Value..."},
      {.dat = Extended_Time,
       .caption = "Extended Time:",
       .lbl = Extended_Time_Label,
       .units_of = percent,
       .frame = Margin_Frame,
       .after_options = true},
      {.dat = Volume_Units,
       .caption = "Volume Units:",
       .lbl = Volume_Units,
       .unit_list = "VOLUS",
       .unit = "Cf",
       .frame = Units_Frame,
       .units_only = true},
      {.dat = Flow_Units,
       .caption = "Flow Units:",
       .lbl = Flow_Units,
       .unit_list = "QUS",
       .unit = "Cfd",
       .frame = Units_Frame,
       .units_only = true},
      {.dat = Velocity_Units,
       .caption = "Velocity Units:",
       .lbl = Velocity_Units,
       .unit_list = "VELUS",
       .unit = "Feet/sec",
       .frame = Units_Frame,
       .units_only = true},
      {.dat = Time_Units,
       .caption = "Time Units:",
       .lbl = Time_Units,
       .unit_list = "TIMESUS",
       .unit = "S",
       .frame = Units_Frame,
       .units_only = true},
      {.dat = Results,
       .caption = "Calculated Values...",
       .lbl = Results_Label,
       .frame = Results_Frame,
       .text_box = true},
  };
}

// Starts from the catalogue's entry for this screen and fills in the rest. The variants, file
// lines, shares and sample all refer to controls by role and index, so an index that changes its
// meaning must be followed through each of them.
Screen_Spec Purge_Spec() {
  using namespace purge;
  Screen_Spec s = Catalogue_Spec("CalcPipePurge");
  s.input_decimals_max = Vent_Efficiency;
  s.result_decimals_max = Velocity_Units;
  s.dialog_title = "Pipe Purge/Clearing";
  s.frames = {{Method_Frame, "Calculation Method..."},     {Segments_Frame, "Segments To Be Purged..."},
              {Pipe_Frame, "Pipe Data..."},                {Vent_Frame, "Vent Connection..."},
              {Margin_Frame, "Volume Exchange Margin..."}, {Initial_Frame, "Initial Contents..."},
              {Medium_Frame, "Purge Medium..."},           {Units_Frame, "Calculated Value Units..."},
              {Results_Frame, "Calculated Values..."}};
  // Assigns the whole field list, so it replaces fields already in the spec and must come before
  // any code that would add one.
  Declare_Purge_Fields(s);
  List_Spec methods{.index = Method,
                    .frame = Method_Frame,
                    .tooltip = "Calculation Method - Select One From The List",
                    .kept_by_clear = true};
  // The code travels with each text, so the order shown can be changed in Purge_Method_Order
  // without touching the variants, which match by code and not by list position.
  for (int code : Purge_Method_Order) methods.entries.emplace_back(Purge_Method_Text(code), code);
  // The supply pressure is an input of the set-pressure method only, the minimum velocity of
  // the entered-velocity method only; every other method (or none) takes the safety factor.
  s.variants = {{.codes = {Purge_Set_Pressure}, .rows = {{.dat = Supply_Pressure}}, .enables = true},
                {.codes = {Purge_Entered_Velocity}, .rows = {{.dat = Minimum_Velocity}}, .enables = true},
                {.codes = {-1, Purge_Strat_Velocity, Purge_Fixed_44, Purge_Entered_Velocity, Purge_Fixed_333},
                 .rows = {{.dat = Safety_Factor}},
                 .enables = true}};
  s.lists = {methods,
             {.index = Equation,
              .caption = "Equation:",
              .lbl = Equation,
              .keyword = "EQ",
              .frame = Pipe_Frame,
              .tooltip = "Select An Equation From The List",
              .kept_by_clear = true,
              .data_list = true}};
  s.checks = {{Outlet_At_Atmosphere, "Atmospheric Pressure", false, Pipe_Frame,
               "Check To Set The Outlet Pressure Equal To The Atmospheric Pressure"}};
  s.options = {{Initial_Air, "Air", Initial_Frame},
               {Initial_Gas, "Gas", Initial_Frame},
               {Initial_Nitrogen, "Nitrogen", Initial_Frame},
               {Medium_Air, "Air", Medium_Frame},
               {Medium_Gas, "Gas", Medium_Frame},
               {Medium_Nitrogen, "Nitrogen", Medium_Frame},
               {By_Exchanges, "Number Of Volume Exchanges:", Margin_Frame},
               {By_Extended_Time, "Extended Time Duration:", Margin_Frame}};
  s.component_lists = {{.index = Segments,
                        .frame = Segments_Frame,
                        .add = Add_Segment,
                        .remove = Delete_Segment,
                        .insert = Insert_Segment,
                        .clear = Clear_Segments,
                        .fittings = 0,
                        .tooltip = Component_Tip,
                        .report_heading = "Segments To Be Vented..."},
                       {.index = Vents,
                        .frame = Vent_Frame,
                        .add = Add_Vent,
                        .remove = Delete_Vent,
                        .insert = Insert_Vent,
                        .clear = Clear_Vents,
                        .fittings = 1,
                        .insert_fittings = 0,
                        .tooltip = Component_Tip,
                        .report_heading = "Vent Connection Segments..."}};
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},   {5, Command::Base_Conditions},
                {6, Command::Open},      {11, Command::Cancel}, {12, Command::Clear},
                {17, Command::Help}};
  s.file_lines = Purge_Lines(false);
  // Files with this signature use the same lines as the current ones, apart from the equation,
  // which they hold by name; the decimals limits and the gas record also match the current
  // settings.
  s.older_layouts = {{.signature = "KX50_PPURGE",
                      .input_decimals_max = Vent_Efficiency,
                      .result_decimals_max = Velocity_Units,
                      .lines = Purge_Lines(true),
                      .gas_record = true}};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // Both efficiencies go out with the single Efficiency_Units, since they share one unit list. The
  // method, the margin and contents options, the minimum velocity, the safety factor and the
  // displacement efficiency are not shared, and of the slug length only the unit is.
  s.share = Share_Links("CalcPipePurge", {Share_Code("Flow_Equation", {Role::DAT_LST, Equation}),
                                          Share_Value("Inlet_Elevation", {Role::DAT, Elevation}),
                                          Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
                                          Share_Patm("Patm_Method"),
                                          Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
                                          Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
                                          Share_Value("Outlet_Pressure", {Role::DAT, Outlet_Pressure}),
                                          Share_Value("Pressure_Units", {Role::UNIT_LST, Outlet_Pressure}),
                                          Share_Value("Inlet_Pressure", {Role::DAT, Supply_Pressure}),
                                          Share_Value("Pipe_Efficiency", {Role::DAT, Pipe_Efficiency}),
                                          Share_Value("Vent_Efficiency", {Role::DAT, Vent_Efficiency}),
                                          Share_Value("Efficiency_Units", {Role::UNIT_LST, Pipe_Efficiency}),
                                          Share_Value("Vent_Count", {Role::DAT, Vent_Count}),
                                          Share_Value("Length_Units", {Role::UNIT_LST, Slug_Length}),
                                          Share_Value("Volume_Units", {Role::UNIT_LST, Volume_Units}),
                                          Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow_Units}),
                                          Share_Value("Velocity_Units", {Role::UNIT_LST, Velocity_Units}),
                                          Share_Value("Time_Units", {Role::UNIT_LST, Time_Units}),
                                          Share_Components("Component_List(0)", Segments),
                                          Share_Components("Component_List(1)", Vents)});
  // The links are found by their field names, so a name changed in the table above must be changed
  // here too, or its condition silently falls away. The enabled state of the supply pressure
  // stands for the method: the variants enable it for Purge_Set_Pressure alone.
  for (Share_Link& l : s.share) {
    // The supply pressure is handed on only while a method uses it; an outlet pressure fixed
    // at atmospheric takes no shared value.
    if (l.field == "Inlet_Pressure")
      l.when = [](const QWidget* w) { return static_cast<const CalcPipePurge*>(w)->DAT(Supply_Pressure)->isEnabled(); };
    // Outlet_Able writes its 0 only when it is called, so a pressure taken in while the box is
    // ticked would replace the 0 and contradict the box.
    if (l.field == "Outlet_Pressure")
      l.take_if = Share_While_Not_Checked(Outlet_At_Atmosphere);
  }
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  auto opt = [](int i) { return Control_Ref{Role::OPT, i}; };
  // Each unit comes before the value it belongs to. The vent efficiency has no unit of its own:
  // its 100 means 100 percent because the pipe efficiency's unit was set to Percent. Supply
  // pressure and minimum velocity are left out because the sample's method uses neither.
  s.sample = {"Purging A Mile Of 12 Inch Main With Nitrogen",
              {{{Role::LST, Method}, Purge_Method_Text(Purge_Fixed_333)},
               {{Role::DAT_LST, Equation}, "Weymouth"},
               {{Role::COMP, Segments}, "P: 12 STL STD  L: 5280 Feet"},
               {{Role::COMP, Vents}, "P: 2 STL STD  L: 10 Feet"},
               {dat(Vent_Count), "1"},
               {unit(Elevation), "Feet"},
               {dat(Elevation), "0"},
               {unit(Temperature), "Fahrenheit"},
               {dat(Temperature), "60"},
               {unit(Outlet_Pressure), "Psi"},
               {dat(Outlet_Pressure), "0"},
               {unit(Pipe_Efficiency), "Percent"},
               {dat(Pipe_Efficiency), "100"},
               {dat(Vent_Efficiency), "100"},
               {opt(By_Exchanges), "1"},
               {dat(Volume_Exchanges), "1"},
               {dat(Extended_Time), "100"},
               {dat(Safety_Factor), "1"},
               {dat(Displacement_Efficiency), "100"},
               {unit(Slug_Length), "Feet"},
               {dat(Slug_Length), "0"},
               {opt(Initial_Gas), "1"},
               {opt(Medium_Nitrogen), "1"}}};
  // The report names the same sources in Method_Reference, as separate strings; a change to one
  // wording has to be made in both places.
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

// Holds the wait cursor for the life of a block. Qt keeps override cursors on a stack, so each set
// needs its restore; the destructor gives it even when the block is left by an exception.
class Wait_Cursor {
 public:
  Wait_Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Wait_Cursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CalcPipePurge::CalcPipePurge() : Small_Pipe_Screen(Purge_Spec()) {}

// The options are set before Margin_Able is connected, so setting them here does not run it;
// Set_Up calls it later.
void CalcPipePurge::Build_Own() {
  using namespace purge;
  // No unit list drives these two labels, so their text is set once here.
  for (int dat : {Extended_Time, Displacement_Efficiency}) UNITS(dat)->setText(QStringLiteral("%"));
  // A new screen, before any file: gas pushed out by nitrogen, the margin as a number of
  // volume exchanges.
  OPT(Initial_Gas)->setChecked(true);
  OPT(Medium_Nitrogen)->setChecked(true);
  OPT(By_Exchanges)->setChecked(true);
  // A method change sets the rows it uses and only clears the results.
  Take_Method_List([this] {
    // Entered velocity is named in two variants and so enables both the minimum velocity and the
    // safety factor. Set pressure enables the supply pressure alone, and no selection, code -1,
    // the safety factor alone.
    Show_Variant(0);
    Clear_Form();
  });
  // Switching the margin toggles both buttons, so Margin_Able can run twice for one click. It
  // reads the button's state and not the signal's argument, which makes the repeat harmless.
  for (int i : {By_Exchanges, By_Extended_Time})
    connect(OPT(i), &QRadioButton::toggled, this, Guarded([this] { Margin_Able(); }));
  // Passing nullptr drops every connection from this signal to the screen, so the handler below is
  // the only one left. It must come before that connect, which it would otherwise remove as well.
  disconnect(CK(Outlet_At_Atmosphere), &QCheckBox::toggled, this, nullptr);
  connect(CK(Outlet_At_Atmosphere), &QCheckBox::toggled, this, Guarded([this] {
            Outlet_Able();
            Clear_Form();
          }));
}

// Brings the fields that depend on a choice in line with the choices as they now stand. The first
// two calls read only the controls, the last the gas record, so the order among them does not
// carry data.
void CalcPipePurge::Set_Up() {
  Margin_Able();
  Outlet_Able();
  Set_Patm(Screen_Gas_Record.Patm_Method);
}

void CalcPipePurge::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  // The type must be the one Run_Calculation passes to Keep_Run; the pointer is null until a run
  // has been kept.
  const Purge_Run* run = Kept_Run<Purge_Run>();
  atm_pressure = run ? run->Atm_Pressure : 0;
  compressibility = 1;
}

// The code decides what the elevation field stands for: with an entered atmospheric pressure it
// holds that pressure. This is why the elevation's unit is read late from a file, once the gas
// block has given the code.
void CalcPipePurge::Set_Patm(int code) {
  using namespace purge;
  Adapt_Elevation(code, Elevation, Outlet_Pressure);
}

// Exactly one of the two fields is enabled; with neither button checked it is the number of volume
// exchanges. The disabled field keeps its text, so switching back restores the earlier entry.
void CalcPipePurge::Margin_Able() {
  using namespace purge;
  const bool extended = OPT(By_Extended_Time)->isChecked();
  DAT(Volume_Exchanges)->setEnabled(!extended);
  DAT(Extended_Time)->setEnabled(extended);
}

void CalcPipePurge::Outlet_Able() {
  using namespace purge;
  if (CK(Outlet_At_Atmosphere)->isChecked()) {
    // The entry is overwritten, not remembered: with 25 typed in, ticking the box gives 0, and
    // unticking it unlocks the field with the 0 still there.
    DAT(Outlet_Pressure)->setText(QString::fromStdString(Format_Value(0, Decimals_Of(3))));
    Set_Input_Style(DAT(Outlet_Pressure), 1);
  } else {
    Set_Input_Style(DAT(Outlet_Pressure), 0);
  }
}

void CalcPipePurge::Option_Clicked(int index) {
  using namespace purge;
  // The six contents and medium options go to CK_Calc and stop here. The two margin options
  // instead clear the results, since the value they call for may still have to be typed.
  if (index != By_Exchanges && index != By_Extended_Time) {
    CK_Calc();
    return;
  }
  Clear_Form();
  // The focus moves only on a visible screen. Qt ignores setFocus on a disabled widget, so
  // Margin_Able must have enabled the field before this line.
  if (isVisible()) DAT(index == By_Exchanges ? Volume_Exchanges : Extended_Time)->setFocus();
}

void CalcPipePurge::Inputs_Cleared() {
  using namespace purge;
  const std::pair<int, const char*> values[] = {
      {Vent_Count, "1"},    {Pipe_Efficiency, "1"},           {Volume_Exchanges, "1"}, {Extended_Time, "100"},
      {Safety_Factor, "1"}, {Displacement_Efficiency, "100"}, {Vent_Efficiency, "0.5"}};
  for (auto [dat, text] : values) DAT(dat)->setText(QString::fromLatin1(text));
  // The vent efficiency follows this list too. Were Percent still chosen, the 1 and 0.5 written
  // above would read as 1 and 0.5 percent.
  UNIT_LST(Pipe_Efficiency)->setCurrentIndex(0);
  CK(Outlet_At_Atmosphere)->setChecked(true);
  // Called directly because setChecked emits toggled only when the state changes. With the box
  // already ticked no signal comes, and the outlet pressure would not get its 0 back.
  Outlet_Able();
}

void CalcPipePurge::Run_Calculation(bool report) {
  Purge_Run run;
  {
    // The inner block ends the wait cursor before the results or a message box appear.
    Wait_Cursor wait;
    run = Run_Pipe_Purge(Snapshot(report), Screen_Gas_Record);
  }
  // Kept before anything is shown and whatever the outcome, so Gas_Block_Values answers from this
  // run and not from the one before.
  Keep_Run(run);
  // The results text first, then what the model says of it (a choke, a velocity not met).
  if (Show_Outcome(run, report) && report && !run.Notice.empty()) Msg().Error(run.Notice);
}

// Takes Enter on options, check boxes and component lists, told apart by the object name that
// holds their role. Other keys, other widgets and objects that are no widget go on to the base
// class.
bool CalcPipePurge::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (w && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const QString role = w->objectName();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (role == QLatin1String("OPT") || role == QLatin1String("CK") || role == QLatin1String("COMP"))) {
      // Before the first calculation Enter walks to the next field, so the inputs can be filled in
      // from the keyboard; afterwards it recalculates.
      if (Is_Calculated)
        Calculate();
      else
        Next_Field(w);
      // Reports the key as handled, so neither the widget nor the base filter acts on it a second
      // time.
      return true;
    }
  }
  return Small_Pipe_Screen::eventFilter(watched, event);
}

QWidget* Create_CalcPipePurge() { return Create_Screen<CalcPipePurge>(); }

}  // namespace kx
