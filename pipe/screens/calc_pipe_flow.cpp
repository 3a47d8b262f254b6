/*
 * Declares the Pipe Flow screen as one specification and adds the behaviour its tables can't
 * express. Pipe_Flow_Spec describes the tabs, fields, lists, variants, sample, report and shared
 * values; the Calc_Screen base builds the controls from it, and Build_Own and Set_Up add the
 * sizing groups, the notice label and the signal connections. Handlers keep derived displays
 * (inside diameter, additional length, roughness, outlet temperature style) in step with the pipe,
 * units, equation and unknown. A calculation goes from a Snapshot of the controls through
 * Run_Pipe_Flow into a Pipe_Flow_Run, which is kept because the report and the gas block read it
 * later.
 */
#include "pipe/screens/calc_pipe_flow.h"
#include "pipe/screens/calc_pipe_flow_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "pipe/engine/pipe_flow_file.h"
#include "pipe/screens/select_pipe.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"
#include "tables/screens/set_component.h"
#include "utilities/screens/select_data.h"

namespace kx {

namespace {

// The "?" beside a conductivity: the reference tables of pipe (13), insulation (15) and
// environment (14) conductivities. The three fields share the pipe conductivity's unit list,
// which only the pipe's pick sets.
Button_Spec Conductivity_Picker(int dat) {
  using namespace pf;
  // The lambda captures dat by value because it runs on a click, long after this function has
  // returned. The button's index is Picker_Base + dat, the same sum the heat variants use to show
  // it, so the two must change together.
  return {Picker_Base + dat, "?", "Click To Display A Selection List", [dat](Calc_Screen& s) {
            // Insulation_Conductivity, for example, fails the first test, passes the second and
            // opens table 15; an index that is neither pipe nor insulation falls through to 14.
            const int table = dat == Pipe_Conductivity ? 13 : dat == Insulation_Conductivity ? 15 : 14;
            // The unit text is read from the pipe conductivity's list whichever button was
            // clicked, since the other two fields have no list of their own.
            QComboBox* units = s.UNIT_LST(Pipe_Conductivity);
            // Recalculation is considered only when the pick reports success, so a dismissed
            // selection leaves the screen as it was.
            if (Pick_Reference_Field(table, s.DAT(dat), s.Decimals_Of(dat), units->currentText().toStdString(),
                                     dat == Pipe_Conductivity ? units : nullptr))
              s.CK_Calc();
          }};
}

// The screen's controls are named in pipe/engine/pipe_flow_calc.h (namespace pf).
Screen_Spec Pipe_Flow_Spec() {
  using namespace pf;
  // Everything below adds to or overrides what the catalogue entry supplies, so these assignments
  // must follow this line.
  Screen_Spec s = Catalogue_Spec("CalcPipeFlow");
  s.input_decimals_max = 20;
  s.result_decimals_max = 106;
  // Three tabs, each holding the frame of its index (the equation sits on the first).
  s.tabs = {"P&ipe Data", "Other &Data", "&Heat Loss/Gain Data"};
  s.frames = {{Pipe_Frame, "", Pipe_Page},
              {Equation_Frame, "Pipe Flow Equation...", Pipe_Page},
              {Other_Frame, "Other Data...", Other_Page},
              {Heat_Frame, "Heat Loss/Gain Data...", Heat_Page},
              {Results_Frame, "Calculated Values..."}};
  s.headings = {{Segment_Heading, "Segment Data...", Pipe_Frame, Pipe},
                {Ends_Heading, "End Conditions...", Pipe_Frame, In_Pressure}};
  // Used as units_of, it gives the field a unit label without tying it to a list. The code or a
  // variant then writes the label itself, as Display_Eq_L does for the additional length.
  const int none = 999;  // a unit label that no unit list drives
  // A field with unit_list owns a unit list; one with units_of follows the list of the field it
  // names, so Out_Pressure is always in the unit picked for In_Pressure. Swap_Pressures relies on
  // this sharing. The designated members must stay in the order the struct declares them, or the
  // table won't compile.
  s.fields = {
      {.dat = Pipe,
       .caption = "Diameter:",
       .calc = Pipe,
       .unit_list = "DUS",
       .unit = "Inches",
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{Pipe_Button, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Data_Button, "i", "Click To Display Pipe Data"}}},
      {.dat = Length, .caption = "Length:", .calc = Length, .unit_list = "LUS", .unit = "Feet"},
      {.dat = Efficiency, .caption = "Efficiency:", .calc = Efficiency, .unit_list = "EUS", .unit = "Percent"},
      {.dat = Roughness, .caption = "Roughness:", .calc = Roughness, .unit_list = "DUS", .unit = "Inches", .initial = " "},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh"},
      {.dat = In_Pressure, .caption = "In Pressure:", .calc = In_Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi"},
      {.dat = Out_Pressure, .caption = "Out Pressure:", .calc = Out_Pressure, .units_of = In_Pressure},
      // The screen's own texts: for an atmosphere at each end, and for the temperatures' mean.
      // Each end's elevation, or its atmosphere entered, starting in the inlet pressure's unit.
      {.dat = In_Elevation, .caption = "In Elevation:", .lbl = In_Elevation, .unit_list = "LUS", .unit = "Feet",
       .atm = {.caption = "In Atm Press:", .pressure_list = In_Pressure}, .kind = Value_Kind::Elevation,
       .refusal = "Unacceptable Atmospheric Pressure 1 Value..."},
      {.dat = Out_Elevation, .caption = "Out Elevation:", .lbl = Out_Elevation, .units_of = In_Elevation, .atm = {.caption = "Out Atm Press:"},
       .refusal = "Unacceptable Atmospheric Pressure 2 Value..."},
      {.dat = In_Temperature, .caption = "In Temperature:", .lbl = In_Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .refusal = "Unacceptable Average Temperature..."},
      {.dat = Out_Temperature, .caption = "Out Temperature:", .lbl = Out_Temperature, .units_of = In_Temperature},
      {.dat = Allowable_Velocity, .caption = "Allowable Velocity:", .lbl = Allowable_Velocity,
       .units_of = Velocity_Units, .frame = Other_Frame},
      {.dat = Selected_Sizes, .caption = "Selected Pipe Sizes:", .lbl = Selected_Sizes, .frame = Other_Frame, .decimals = 1, .whole_text = true},
      // What the components add to the length, shown under the sizing options.
      {.dat = Additional_Length, .caption = "Additional Length:", .lbl = Additional_Length, .units_of = none, .frame = Other_Frame, .input_only = true,
       .after_options = true},
      {.dat = Ambient_Temperature, .caption = "Wall Temperature:", .lbl = Ambient_Temperature, .units_of = none, .frame = Heat_Frame, .initial = " "},
      {.dat = Insulation_Thickness, .caption = "Insulation Thickness:", .lbl = Insulation_Thickness, .unit_list = "DUS", .unit = "Inches", .units_label = true,
       .frame = Heat_Frame, .initial = " "},
      {.dat = Influence_Factor, .caption = "Influence Factor:", .lbl = Influence_Factor, .units_of = none, .frame = Heat_Frame, .initial = " "},
      {.dat = Pipe_Conductivity, .caption = "Pipe Conductivity:", .lbl = Pipe_Conductivity, .unit_list = "THERM_COND",
       .unit = "Btu/hr-ft-F", .frame = Heat_Frame, .initial = " ", .buttons = {Conductivity_Picker(Pipe_Conductivity)}},
      {.dat = Insulation_Conductivity, .caption = "Insulation Conductivity:", .lbl = Insulation_Conductivity,
       .units_of = Pipe_Conductivity, .frame = Heat_Frame, .initial = " ", .buttons = {Conductivity_Picker(Insulation_Conductivity)}},
      {.dat = Environment_Conductivity, .caption = "Environment Conductivity:", .lbl = Environment_Conductivity,
       .units_of = Pipe_Conductivity, .frame = Heat_Frame, .initial = " ", .buttons = {Conductivity_Picker(Environment_Conductivity)}},
      {.dat = Heat_Row_17, .caption = "", .lbl = Heat_Row_17, .units_of = none, .frame = Heat_Frame, .initial = " "},
      {.dat = Heat_Row_18, .caption = "", .lbl = Heat_Row_18, .units_of = none, .frame = Heat_Frame, .initial = " "},
      {.dat = Pressure_Drop, .caption = "Pressure Drop:", .lbl = Pressure_Drop_Label, .frame = Results_Frame},
      {.dat = Ave_Pressure, .caption = "Ave Pressure:", .lbl = Ave_Pressure_Label, .frame = Results_Frame},
      {.dat = Compressibility, .caption = "Compressibility:", .lbl = Compressibility_Label, .frame = Results_Frame},
      {.dat = Line_Volume, .caption = "Line Volume:", .lbl = Line_Volume_Label, .frame = Results_Frame},
      {.dat = Velocity, .caption = "Min / Max Velocity:", .lbl = Velocity_Label, .unit_list = "VELUS",
       .unit_index = Velocity_Units, .unit = "Feet/sec", .frame = Results_Frame},
      {.dat = Inside_Diameter, .caption = "Inside Diameter:", .lbl = Inside_Diameter, .units_of = none, .frame = Results_Frame,
       .input_only = true},
  };
  // Each Heat_Method entry pairs its text with a code, and the codes are not positions:
  // "Convection & Conduction" is the third entry but has code 3, and "Overall Heat Transfer
  // Coefficient" is fourth with code 4. The variants and Get_List_Data work with the codes, so an
  // entry may move but its code must stay.
  s.lists = {
      {.index = Equation, .keyword = "EQ_LONG", .frame = Equation_Frame, .tooltip = "Select An Equation From The List"},
      {.index = Sizing_Group,
       .caption = "Sizing Group:",
       .lbl = Sizing_Group_Label,
       .frame = Other_Frame,
       .tooltip = "Select A Sizing Group From The List",
       .buttons = {{Group_Button, "?", "Click To Display Pipe Selection Screen", [](Calc_Screen& screen) {
                      QComboBox* group = screen.LST(Sizing_Group);
                      // Selected_Group() carries the name both ways: the current choice goes in
                      // before the dialog opens, and the user's choice is read back after it. The
                      // list is changed only if Dialog_Flag() is 0 then.
                      Selected_Group() = group->currentText().toStdString();
                      Show_Select_Group();
                      if (Dialog_Flag() == 0) Select_List_Text(group, Selected_Group());
                      Next_Field(screen.CMD(Group_Button));
                    }}}},
      {.index = Heat_Method,
       .caption = "Calculation Method:",
       .lbl = Heat_Method_Label,
       .entries = {{"None", 0}, {"Convection Only", 1}, {"Convection & Conduction", 3},
                   {"Overall Heat Transfer Coefficient", 4}},
       .frame = Heat_Frame,
       .tooltip = "Select A Calculation Method From The List"},
  };
  s.checks = {{Ignore_Components, "Ignore Components", false, Other_Frame},
              {Single_Size, "Use A Single Pipe Size Only", false, Other_Frame},
              {Joule_Thomson, "Include Joule-Thomson Cooling", false, Heat_Frame}};
  s.component_lists = {{.index = Components, .frame = Other_Frame}};
  s.commands = {{0, Command::Calculate}, {6, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {8, Command::Notes},     {7, Command::Cancel}, {17, Command::Help}};
  s.file_lines = Pipe_Flow_Lines();
  s.gas_record = true;
  s.older_layouts = Pipe_Flow_Older_Layouts();
  // Both casts hold only because the CalcPipeFlow constructor is the one user of this
  // specification. Giving the specification to another screen class would make them undefined
  // behaviour.
  s.button_row = {{Swap_Button, "S&wap Pressures", "Click To Exchange The Inlet & Outlet Conditions",
                   [](Calc_Screen& screen) { static_cast<CalcPipeFlow&>(screen).Swap_Pressures(); }},
                  {Clear_Button, "Clea&r", "Click To Clear Data Values",
                   [](Calc_Screen& screen) { static_cast<CalcPipeFlow&>(screen).Clear_Pipe_Inputs(); }}};
  s.solve_for = {Pipe, Length, Efficiency, Roughness, Flow, In_Pressure, Out_Pressure};
  // Clear_Pipe_Inputs returns to this same unknown by name, so a new default has to be set in both
  // places.
  s.default_solve_for = Out_Pressure;
  // The label named here is not in the field table; Build_Own creates it.
  s.result_notes = {{Role::LBL, Notice}};
  // The heat loss or gain rows of each calculation method (rows 17 and 18 no method shows).
  const Variant_Row ambient = {.dat = Ambient_Temperature, .caption = "Ambient Temperature:", .units_of = In_Temperature,
                               .tooltip = "Temperature Of The Environment Surrounding The Pipe - Enter A Value"};
  // A copy that differs from ambient in its tooltip alone, for the overall coefficient method.
  Variant_Row ambient_4 = ambient;
  ambient_4.tooltip = "Temperature Of The Envionment Surrounding The Pipe - Enter A Value";
  // The number in braces is the method code that shows the rows. One control can mean different
  // things: the Insulation_Thickness field holds a thickness in a chosen unit under code 3, but an
  // overall coefficient in Btu/Hr-Ft-F under code 4, so its number means nothing without the
  // method. The last entry is keyed on the unknown rather than on a list, and appears only when
  // the diameter is solved for.
  s.variants = {
      {Heat_Method, {1}, {{.dat = Ambient_Temperature, .caption = "Wall Temperature:", .units_of = In_Temperature,
                 .tooltip = "Pipe Wall Temperature (If Unknown, Assume The Same As The Surrounding Temperature) - "
                            "Enter A Value"}}},
      {Heat_Method,
       {3},
       {ambient,
        {.dat = Insulation_Thickness, .caption = "Insulation Thickness:", .unit_list = "DUS",
         .tooltip = "Thickness Of The Insulation Surrounding The Pipe - Enter A Value"},
        {.dat = Influence_Factor, .caption = "Influence Factor:", .units = "Number Of Pipe Diameters",
         .tooltip = "Distance Of Pipe Temperature Influence On Surrounding Environment In Number Of Pipe Diameters - "
                    "Enter A Value"},
        {.dat = Pipe_Conductivity, .caption = "Pipe Conductivity:", .unit_list = "THERM_COND",
         .unit_pick = "Btu/Hr-Ft-F", .tooltip = "Conductivity Of The Pipe Material - Enter A Value",
         .buttons = {Picker_Base + Pipe_Conductivity}},
        {.dat = Insulation_Conductivity, .caption = "Insulation Conductivity:", .units_of = Pipe_Conductivity,
         .tooltip = "Conductivity Of The Insulating Material - Enter A Value",
         .buttons = {Picker_Base + Insulation_Conductivity}},
        {.dat = Environment_Conductivity, .caption = "Environment Conductivity:", .units_of = Pipe_Conductivity,
         .tooltip = "Conductivity Of The Environment Surrounding The Pipe - Enter A Value",
         .buttons = {Picker_Base + Environment_Conductivity}}}},
      {Heat_Method,
       {4},
       {ambient_4,
        {.dat = Insulation_Thickness, .caption = "Overall Coefficient:", .units = "Btu/Hr-Ft-F",
         .tooltip = "Overall Heat Transfer Coefficient - Enter A Value"}}},
      {Heat_Method, {}, {{.dat = Heat_Row_17}, {.dat = Heat_Row_18}}},
      // Sizing a diameter: the sizing group, the sizes chosen, the velocity allowed.
      {Variant_Solve_For,
       {Pipe},
       {{.dat = Sizing_Group, .role = Role::LST, .buttons = {Group_Button}},
        {.dat = Selected_Sizes},
        {.dat = Allowable_Velocity, .units_of = Velocity_Units},
        {.dat = Single_Size, .role = Role::CK}}},
  };
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  // The closing Flow names the unknown, which is why the list gives both pressures but no flow
  // rate.
  s.sample = {"Weymouth Line - Flow Rate",
              {{{Role::LST, Equation}, "Weymouth"},
               {{Role::DAT_LST, Pipe}, "4 STL STD"},
               {dat(Length), "1000"},
               {dat(Efficiency), "95"},
               {dat(In_Pressure), "60"},
               {dat(Out_Pressure), "50"},
               {dat(In_Elevation), "0"},
               {dat(Out_Elevation), "0"},
               {dat(In_Temperature), "60"},
               {dat(Out_Temperature), "60"}},
              Flow};
  s.help = {"The flow of gas through one pipe segment between two end conditions, solved for the diameter, "
            "length, efficiency, roughness, flow rate, inlet or outlet pressure, with attached piping "
            "components, pipe sizing by sizing group and the heat lost or gained along the pipe.",
            {"The pipe flow equation chosen in the list (AGA, Weymouth, Panhandle, Mueller, Spitzglass, IGT and "
             "the others of the list), each with its published coefficients.",
             "Compressibility by the method of the base conditions (AGA 8, NX-19, GPSA ...).",
             "Equivalent lengths of the piping components by their resistance coefficients."}};
  s.report = Pipe_Flow_Report();
  s.share_part = Share_Part::Full;
  // The sizing values are published only while the sizing controls are shown.
  const Control_Ref sizing_group{Role::LST, Sizing_Group};
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // The pipe goes out as the text of its list, a code such as "4 STL STD", with an empty thickness
  // beside it. Values sharing a unit list are published with one unit entry: both pressures go
  // with Pressure_Units and both elevations with Elevation_Units.
  s.share = Share_Links(
      "CalcPipeFlow",
      {Share_Value("Code", {Role::DAT_LST, Pipe}), Share_Empty("Thickness"), Share_Value("Diameter_Units", unit(Pipe)),
       Share_Code("Flow_Equation", {Role::LST, Equation}), Share_Value("Length", dat(Length)),
       Share_Value("Length_Units", unit(Length)), Share_Value("Pipe_Efficiency", dat(Efficiency)),
       Share_Value("Efficiency_Units", unit(Efficiency)), Share_Value("Flow_Rate", dat(Flow)),
       Share_Value("Flow_Rate_Units", unit(Flow)), Share_Value("Inlet_Pressure", dat(In_Pressure)),
       Share_Value("Outlet_Pressure", dat(Out_Pressure)), Share_Value("Pressure_Units", unit(In_Pressure)),
       Share_Value("Inlet_Elevation", dat(In_Elevation)), Share_Value("Outlet_Elevation", dat(Out_Elevation)),
       Share_Value("Elevation_Units", unit(In_Elevation)), Share_Patm("Patm_Method"),
       Share_Value("Inlet_Temperature", dat(In_Temperature)), Share_Value("Outlet_Temperature", dat(Out_Temperature)),
       Share_Value("Temperature_Units", unit(In_Temperature)), Share_Value("Maximum_Velocity", dat(Allowable_Velocity), Share_While_Not_Hidden(dat(Allowable_Velocity))),
       Share_Value("Velocity_Units", unit(Velocity_Units)), Share_Components("Component_List(0)", Components),
       Share_Value("Sizing_Group", sizing_group, Share_While_Not_Hidden(sizing_group))});
  return s;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Only the specification is passed here. A virtual call made while the base constructor runs would
// not reach this class's overrides, so work on finished controls belongs in Build_Own and Set_Up.
CalcPipeFlow::CalcPipeFlow() : Calc_Screen(Pipe_Flow_Spec()) {}

// The factor of the unit now picked in a list. Engine values are divided by it for display: with a
// factor of 12, an engine value of 6 is shown as 0.5. unit_class must match the list's own class,
// such as "DUS" for a diameter.
float CalcPipeFlow::Factor(const char* unit_class, int unit_list) const {
  return Get_Unit_Factor(unit_class, Unit_Text(unit_list));
}

// Gives an empty string when the field has no unit list, so callers need no null test.
std::string CalcPipeFlow::Unit_Text(int unit_list) const {
  const QComboBox* c = UNIT_LST(unit_list);
  return c ? c->currentText().toStdString() : std::string();
}

// ---- building what the field table cannot say: tabs, the pipe list, components, buttons ----

void CalcPipeFlow::Set_Up() {
  using namespace pf;
  // The atmosphere method comes from the screen's gas record and decides whether the elevation
  // rows take elevations or atmospheric pressures. The tab is selected last because its handler
  // locks frames and moves the focus, which should meet controls already in their final state.
  Set_Patm(Screen_Gas_Record.Patm_Method);
  Set_Out_Temp();
  Set_Roughness_Enable();
  Display_Eq_L();
  Select_Tab(Pipe_Page);
}

void CalcPipeFlow::Build_Own() {
  using namespace pf;
  // The sizing groups of the equipment tables, after "None".
  QComboBox* group = LST(Sizing_Group);
  // Emptied first so that "None" is item 0, which the selection below depends on.
  group->clear();
  group->addItem(QStringLiteral("None"), -1);
  Fill_Equip_List(group, "SIZE_GROUP", false);
  group->setCurrentIndex(0);
  // The label starts hidden, and its visibility carries meaning: the report prints the notice only
  // while this label is not hidden. It is hidden explicitly, so showing the window does not reveal
  // it.
  auto* notice = new QLabel;
  Tag_Control(notice, Role::LBL, Notice);
  notice->hide();
  auto* results = qobject_cast<QGridLayout*>(Find_Control(this, Role::FRM, Results_Frame)->layout());
  // rowCount() is the first row past the existing ones, so the notice lands under the results, one
  // row high and three columns wide. Adding it to the layout also gives the label its parent,
  // which then owns it.
  results->addWidget(notice, results->rowCount(), 0, 1, 3);

  // The heat method and the Joule-Thomson box each can make the outlet temperature a calculated
  // value, so both lead to the same refresh.
  connect(LST(Heat_Method), &QComboBox::currentIndexChanged, this, Guarded([this] { Set_Out_Temp(); }));
  connect(CK(Joule_Thomson), &QCheckBox::toggled, this, Guarded([this] { Set_Out_Temp(); }));
  // Equivalent lengths depend on the equation as well as on the components, so a new equation
  // means summing again. With no components the length is zero under any equation and the refresh
  // is skipped.
  connect(LST(Equation), &QComboBox::currentIndexChanged, this, Guarded([this] {
    Set_Roughness_Enable();
    if (COMP(Components)->count() > 0) Display_Eq_L();
  }));

  // A tab's frame is the only one the keyboard reaches.
  connect(TB(), &QTabWidget::currentChanged, this, Guarded([this](int tab) {
    // The frame constants are compared directly with the tab's index, so these three must keep the
    // values 0, 1 and 2 in tab order. The results frame sits outside the tabs and is left out.
    for (int frame : {Pipe_Frame, Other_Frame, Heat_Frame})
      Lock_With_Page(Find_Control(this, Role::FRM, frame), frame != tab);
    QWidget* target = tab == 0   ? static_cast<QWidget*>(DAT_LST(Pipe))
                      : tab == 1 ? LST(Sizing_Group)
                                 : LST(Heat_Method);
    // The first control of a tab can be unavailable: the pipe list is disabled while the diameter
    // is the unknown, and the sizing group is hidden while it is not. The focus then stays where
    // it is.
    if (target && target->isEnabled() && target->isVisible()) target->setFocus();
  }));

  connect(CMD(Pipe_Button), &QPushButton::clicked, this, Guarded([this] { Pick_Pipe(); }));
  connect(CMD(Pipe_Data_Button), &QPushButton::clicked, this, Guarded([this] { Show_Pipe_Info(); }));
}

// Shows a tab and makes sure the currentChanged handler runs. QTabWidget emits that signal only
// when the index really changes, so choosing the tab already in front, as Set_Up may do on
// opening, would otherwise leave the frames unlocked and the focus unset.
void CalcPipeFlow::Select_Tab(int tab) {
  QTabWidget* tabs = TB();
  if (!tabs) return;
  if (tabs->currentIndex() == tab) {
    emit tabs->currentChanged(tab);
  } else {
    tabs->setCurrentIndex(tab);
  }
}

// ---- handlers ----

void CalcPipeFlow::Pipe_Picked() {
  using namespace pf;
  // The diameter and roughness are refreshed before CK_Calc, so a recalculation reads the new
  // pipe's roughness and not the old one's.
  Code_Picked(Pipe);
  CK_Calc();
}

// The index is ignored because Pipe is the only field here with a code list. Passing true replaces
// the roughness on the screen with the picked pipe's own.
void CalcPipeFlow::Code_Picked(int /*dat*/) { Set_Diameter(true); }

void CalcPipeFlow::Unit_Picked(int index) {
  using namespace pf;
  // The inside diameter is shown in the pipe's unit and must be rewritten. The roughness has its
  // own unit list, so false leaves the entered value alone.
  if (index == Pipe) Set_Diameter(false);
  // The additional length has no unit list and borrows the length's, both for its number and its
  // label.
  if (index == Length) Display_Eq_L();
}

// Enables or disables the pipe controls for the new unknown. The closing Set_Diameter tests
// Solve_For_Index, not this argument, so the frame must have stored the new unknown before it
// calls here.
void CalcPipeFlow::Solve_For_Changed(int index) {
  using namespace pf;
  QComboBox* pipe = DAT_LST(Pipe);
  if (!pipe) return;  // while the frame builds
  CMD(Pipe_Button)->setEnabled(index != Pipe);
  CMD(Pipe_Data_Button)->setEnabled(index != Pipe);
  pipe->setEnabled(index != Pipe);
  // Another unknown makes a sized diameter an input again; the diameter solved for keeps what it
  // shows (a file's sized result read back before its unknown).
  const QString text = pipe->currentText();
  // A sized result is recognised by " SIZED)" in any letter case. It is replaced by the plain
  // number read from the text, in the diameter's decimals, so that it can serve as a typed
  // diameter.
  if (index != Pipe && text.toUpper().contains(QStringLiteral(" SIZED)")))
    pipe->setEditText(Q(Format_Value(Text_To_Value(text.toStdString()), Decimals_Of(Diameter_Decimals))));
  Set_Diameter(false);
}

bool CalcPipeFlow::eventFilter(QObject* watched, QEvent* event) {
  using namespace pf;
  // The additional length is shown with the length's decimals and the inside diameter with
  // the diameter's: a double-click edits those counts.
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == DAT(Additional_Length) || watched == DAT(Inside_Diameter))) {
    // Neither field has a decimals count of its own, so the edit goes to the count it borrows and
    // the field is then redrawn with it.
    if (watched == DAT(Additional_Length)) {
      Edit_Field_Decimals(Length);
      Display_Eq_L();
      if (Solve_For_Index == Pipe && Is_Calculated) Calculate();
    } else {
      Edit_Field_Decimals(Diameter_Decimals);
      Pipe_Picked();
    }
    // The double-click ends here; passed on, it would also reach the line edit and select a word.
    return true;
  }
  return Calc_Screen::eventFilter(watched, event);
}

// Enables the roughness caption, value and unit list only for equations that use roughness. The
// report relies on the result: it prints its roughness row only while the caption is enabled.
void CalcPipeFlow::Set_Roughness_Enable() {
  using namespace pf;
  const bool on = Uses_Roughness(Get_List_Data(LST(Equation)));
  for (QWidget* w : std::initializer_list<QWidget*>{CALC(Roughness), DAT(Roughness), UNIT_LST(Roughness)})
    if (w) w->setEnabled(on);
  // A disabled roughness can't remain the unknown, so the flow rate takes over.
  if (!on && Solve_For_Index == Roughness) Solve_For_Click(Flow);
}

// Looks up the pipe in the list and shows its inside diameter with the unit appended.
// fill_roughness is true when a pipe was picked and false when only the unit, the unknown or the
// results changed, which keeps a roughness the user typed.
void CalcPipeFlow::Set_Diameter(bool fill_roughness) {
  using namespace pf;
  QLineEdit* inside = DAT(Inside_Diameter);
  if (!inside || !DAT_LST(Pipe)) return;
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  // The test of the unknown comes first, so no lookup is made while the diameter is being solved
  // for. That case and an unrecognised pipe both end in "*Not Found*".
  if (Solve_For_Index != Pipe &&
      Get_Pipe_Data(DAT_LST(Pipe)->currentText().toStdString(), od, wall, id, roughness, efficiency, smys)) {
    inside->setText(Q(Result_Value_Text(id / Factor("DUS", Pipe), Decimals_Of(Diameter_Decimals)) + " " +
                      Unit_Text(Pipe)));
    // Divided by the roughness's own unit factor, which can differ from the pipe's: the diameter
    // may be in one unit and the roughness in another.
    if (fill_roughness)
      DAT(Roughness)->setText(Q(Format_Value(roughness / Factor("DUS", Roughness), Decimals_Of(Roughness))));
  } else {
    inside->setText(QStringLiteral("*Not Found*"));
  }
}

// Works out the length the attached components add, and shows it in the length's unit and
// decimals. The component count goes into the tab's title, so it can be seen from the other tabs.
void CalcPipeFlow::Display_Eq_L() {
  using namespace pf;
  QListWidget* comp = COMP(Components);
  if (!comp) return;
  const int code = Get_List_Data(LST(Equation));
  // A pipe field that yields no diameter counts as 0 here instead of stopping the display.
  const auto pipe_id = static_cast<float>(
      Pipe_Field_Diameter(DAT_LST(Pipe)->currentText().toStdString(), Factor("DUS", Pipe)).value_or(0));
  float length = 0;
  if (comp->count() > 0) {
    try {
      // The components are first summed into an equivalent length for a diameter of their own
      // (sums.diameter), then Scale_Equiv_Length converts that to the pipe's inside diameter. Both
      // steps take the equation code and must get the same one.
      const Component_Sums sums = Sum_Component_List(Component_Lines(comp), code);
      length = Scale_Equiv_Length(pipe_id, sums.diameter, sums.main_length, code);
    } catch (const std::exception&) {
      length = 0;  // a broken entry is reported by the calculation
    }
  }
  DAT(Additional_Length)
      ->setText(Q(Result_Value_Text(length / Get_Unit_Factor("LUS", Unit_Text(Length)), Decimals_Of(Length))));
  if (QLabel* u = UNITS(Additional_Length)) u->setText(UNIT_LST(Length)->currentText());
  // With three components the title reads "Other Data (3)"; the & only marks the shortcut letter.
  if (QTabWidget* tabs = TB())
    Set_Tab_Text(tabs, 1, comp->count() == 0 ? QStringLiteral("Other &Data")
                                              : QStringLiteral("Other &Data (%1)").arg(comp->count()));
}

void CalcPipeFlow::Swap_Pressures() {
  using namespace pf;
  // Only the texts trade places. No conversion is needed, as each pair shares one unit list, and
  // the unknown stays the one chosen. The elevation pair also covers entered atmospheric
  // pressures, which use the same two fields.
  for (auto [a, b] : {std::pair{In_Pressure, Out_Pressure}, std::pair{In_Elevation, Out_Elevation},
                      std::pair{In_Temperature, Out_Temperature}}) {
    const QString t = DAT(a)->text();
    DAT(a)->setText(DAT(b)->text());
    DAT(b)->setText(t);
  }
  Clear_Form();
}

void CalcPipeFlow::Clear_Components() {
  using namespace pf;
  COMP(Components)->clear();
  // Emptying the list widget does not itself update the length and the tab's title, so the handler
  // is called with cleared set to true.
  Components_Changed(Components, true);
  Clear_Form();
}

void CalcPipeFlow::Components_Changed(int /*index*/, bool cleared) {
  using namespace pf;
  if (!cleared) {
    Display_Eq_L();
    return;
  }
  // A cleared list leaves the field blank, whereas Display_Eq_L would write a formatted zero.
  DAT(Additional_Length)->clear();
  Set_Tab_Text(TB(), 1, QStringLiteral("Other &Data"));
}

void CalcPipeFlow::Clear_Pipe_Inputs() {
  using namespace pf;
  Is_Calculated = false;
  DAT_LST(Pipe)->setEditText(QString());
  // Runs over consecutive control indexes, so it depends on their numbering: a new field numbered
  // between Length and Allowable_Velocity is cleared too, and one outside that range is not.
  // Indexes with no line edit are skipped. The pipe is emptied separately because it is an
  // editable list.
  for (int i = Length; i <= Allowable_Velocity; ++i)
    if (QLineEdit* e = DAT(i)) e->clear();
  DAT(Inside_Diameter)->clear();
  // Item 0 is "None". Together with the unchecked Joule-Thomson box it makes the outlet
  // temperature an input again.
  LST(Heat_Method)->setCurrentIndex(0);
  CK(Joule_Thomson)->setChecked(false);
  Clear_Components();
  Notes = Notes_Texts{};
  Clear_Form();
  Solve_For_Click(Out_Pressure);
}

void CalcPipeFlow::Pick_Pipe() {
  using namespace pf;
  // Only a completed pick refreshes the screen, but the move to the next field happens either way.
  if (Pick_Pipe_Code(DAT_LST(Pipe))) Pipe_Picked();
  Next_Field(CMD(Pipe_Button));
}

void CalcPipeFlow::Show_Pipe_Info() {
  using namespace pf;
  Show_Pipe_Data(DAT_LST(Pipe));
  Next_Field(CMD(Pipe_Data_Button));
}

// ---- heat loss or gain ----

void CalcPipeFlow::Paint_Thermal() {
  using namespace pf;
  // The rows, captions and units of each method are in the specification's variants, so a change
  // to a method's inputs belongs there.
  Show_Variant(Heat_Method);
}

void CalcPipeFlow::Set_Out_Temp() {
  using namespace pf;
  // Either control may not exist yet while the screen is being built.
  if (!LST(Heat_Method) || !CK(Joule_Thomson)) return;
  // Either source is enough: method "None" with the Joule-Thomson box checked still gives style 1,
  // calculated. The report's Temperature_Calculated looks at the same two controls once there are
  // results, so the two tests should stay in agreement.
  const bool calculated = Get_List_Data(LST(Heat_Method)) != 0 || CK(Joule_Thomson)->isChecked();
  Set_Input_Style(DAT(Out_Temperature), calculated ? 1 : 0);
}

// ---- the calculation (pipe/engine/pipe_flow_calc) ----

bool CalcPipeFlow::Get_T_Vars(Thermal_Inputs& inputs) {
  Messenger_Dialogue dialogue;
  // Snapshot(true) reads the controls as a report run does, and the engine's own reader fills
  // inputs, so the values match those of a calculation.
  return Pipe_Flow_Thermal_Inputs(Snapshot(true), dialogue, inputs);
}

void CalcPipeFlow::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  Pipe_Flow_Run run;
  // What the run worked out stays for the report, also when a fault ends it; the atmospheres
  // and the solved values it did not reach stay those of the run before.
  auto keep = [&] {
    // A copy, because the run itself is still needed by Show_Outcome after it has been kept.
    Pipe_Flow_Run kept = run;
    if (const Pipe_Flow_Run* last = Kept_Run<Pipe_Flow_Run>()) {
      // Suppose the last run was solved and this one fails after finding its atmospheres: the kept
      // run then has the new atmospheres beside the old compressibilities and velocity limit, with
      // Solved still true. The older values must be copied before Keep_Run replaces them.
      if (!run.Atm_Set) {
        kept.Atm_Set = last->Atm_Set;
        kept.Atm = last->Atm;
      }
      if (!run.Solved) {
        kept.Solved = last->Solved;
        kept.Compressibility = last->Compressibility;
        kept.Base_Compressibility = last->Base_Compressibility;
        kept.Velocity_Limit = last->Velocity_Limit;
      }
    }
    Keep_Run(std::move(kept));
  };
  try {
    Run_Pipe_Flow(Snapshot(report), Screen_Gas_Record, dialogue, run);
  } catch (...) {
    keep();
    // Rethrown so that the caller still learns of the fault; this method only makes sure the
    // partial run is kept first.
    throw;
  }
  keep();
  // The inside diameter is refreshed only when Show_Outcome reports success, and the roughness is
  // left as entered.
  if (Show_Outcome(run, report)) Set_Diameter(false);
}

// ---- files ----

void CalcPipeFlow::File_Read() { Display_Eq_L(); }

QWidget* Create_CalcPipeFlow() { return Create_Screen<CalcPipeFlow>(); }

void CalcPipeFlow::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  // Both values come from the last kept run, not from the present inputs; before any calculation
  // they are the defaults of a Pipe_Flow_Run.
  atm_pressure = Last_Run().Atm.Mean;
  compressibility = Last_Run().Compressibility;
}

const Pipe_Flow_Run& CalcPipeFlow::Last_Run() const {
  // Static, so the returned reference stays valid when no run has been kept. A reference to a kept
  // run should be used at once and not held across a calculation, which keeps a new one.
  static const Pipe_Flow_Run none;
  const Pipe_Flow_Run* kept = Kept_Run<Pipe_Flow_Run>();
  return kept ? *kept : none;
}

}  // namespace kx
