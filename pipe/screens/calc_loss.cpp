/*
 * Calculates the gas lost through a puncture or a severed pipe fed by one or two supplies, and
 * puts the inputs and results on three tabs. Loss_Spec describes the fields, file layouts and
 * shared values as data, and the base class receives it at construction. Build_Own then adds the
 * controls that description doesn't cover and connects the signals, and Set_Up brings the
 * dependent controls in line with the current choices. A calculation goes from a snapshot of the
 * screen through Run_Gas_Loss into a kept run, which Last_Run hands back. The damage options, the
 * Two-Way Supply box and the current tab decide what is enabled, visible or blinking.
 */
#include "pipe/screens/calc_loss.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/controls.h"
#include "app/frame/screen_switches.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/gas_loss.h"
#include "tables/screens/set_component.h"

namespace kx {

// Takes the otherwise finished spec by value and gives it back, so Loss_Spec calls it as its last
// step.
Screen_Spec Loss_Report(Screen_Spec s);  // calc_loss_report.cpp

namespace {

// The values, the units (the elevation's once the file's atmospheric-pressure method has set
// its list), the flow equation, the checks, the chosen options of the damage and the puncture
// size, then both component lists.
std::vector<File_Line> Loss_Lines(bool kx51) {
  using namespace gas_loss;
  using K = File_Line::Kind;
  // The order of the pushes is the order of the lines in the file, which are told apart by
  // position alone. Moving or inserting one shifts the meaning of those after it for existing
  // files.
  std::vector<File_Line> lines;
  for (int i : {Hole_Diameter, Hole_Width, Hole_Height, Hole_Area, Shape_Factor, Break_Elevation, Hours, Minutes,
                Efficiency, Supply1_Pressure, Supply1_Elevation, Supply1_Temperature, Supply1_Flow_Limit,
                Supply2_Pressure, Supply2_Elevation, Supply2_Temperature, Supply2_Flow_Limit, Unit_Value})
    lines.push_back({K::Value_Single, Role::DAT, i});
  // Fields that repeat another field's unit have no line here: the hole height follows the width,
  // and supply 2 follows supply 1. Storing them as well would allow two units that disagree.
  for (int i : {Hole_Diameter, Hole_Width, Currency_Units, Hole_Area, Value_Per_Units, Break_Elevation, Efficiency,
                Supply1_Pressure, Supply1_Temperature, Supply1_Flow_Limit, Lost_Volume, Supply1_Flow})
    lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = i, .late = i == Break_Elevation});
  // With `kx51` set the line holds the equation's name, which Pipe_Eq_Code turns into a code;
  // otherwise the code itself is stored. -1 stands for no equation.
  File_Line eq{K::List_Code, Role::DAT_LST, Equation};
  eq.no_code = -1;
  if (kx51) eq.code_of_name = [](const std::string& name) { return Pipe_Eq_Code(name); };
  lines.push_back(eq);
  for (int i : {Two_Way_Supply, Limit_Supply1_Flow, Limit_Supply2_Flow}) lines.push_back({K::Check, Role::CK, i});
  // The five options are stored as two groups of neighbouring indexes: two from Loss_Opt_Puncture
  // for the damage and three from Loss_Opt_Circular for the hole's shape. The option constants
  // must stay consecutive in that order.
  lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = Loss_Opt_Puncture, .option_count = 2});
  lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = Loss_Opt_Circular, .option_count = 3});
  for (int list : {Supply1_Piping, Supply2_Piping})
    lines.push_back({.kind = K::List_Lines, .role = Role::COMP, .index = list, .whole = true});
  return lines;
}

// KX51 names its flow equation; KX50 has neither the unit value nor the units of fields 2 and
// 4. Their unit texts that no entry has choose the first entry.
Calc_File_Layout Older_Loss_Layout(const std::string& signature) {
  using namespace gas_loss;
  // Both signatures start from the current list with the equation read by name, so a line added to
  // Loss_Lines also lands in these older layouts unless it is removed here.
  std::vector<File_Line> lines = Loss_Lines(true);
  if (signature == "KX50_LOS")
    std::erase_if(lines, [](const File_Line& l) {
      // The role is compared along with the index because one index serves several roles:
      // Supply1_Pressure, for example, names both a value line and a unit line.
      return (l.role == Role::DAT && l.index == Unit_Value) ||
             (l.role == Role::UNIT_LST && (l.index == Currency_Units || l.index == Value_Per_Units));
    });
  // The late line, the break elevation's unit, is passed over: its list depends on the
  // atmospheric-pressure method, so its first entry is not a fixed fallback.
  for (File_Line& l : lines)
    if (l.role == Role::UNIT_LST && !l.late) l.first_when_missing = true;
  // Unit_Value and Total_Value are the same two decimals limits that Loss_Spec gives the current
  // format.
  Calc_File_Layout layout{signature, Unit_Value, Total_Value, lines};
  layout.gas_record = true;
  return layout;
}

// An older file's fitting entry carries no quantity: it is one.
std::string Entry_With_Qty(std::string item) { return Add_Qty_Suffix(item); }

// What "KX41_LOS" and "KX40_LOS" have no line for: no flow limits (0, boxes clear, the limit
// unit that of the pipe flow), and in "KX40_LOS" no shape factor either (1.00).
void KX41_Fill_In(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace gas_loss;
  // The zero is formatted with the decimals the screen uses for that field, so it looks like a
  // value entered there.
  for (int i : {Supply1_Flow_Limit, Supply2_Flow_Limit})
    fill.Set_Text(Role::DAT, i, Format_Value(0, shown.Decimals(i)));
  // The two units go to different roles: supply 1's limit has a unit list, supply 2's only a label
  // that repeats it. Both take the unit of supply 1's pipe flow.
  fill.Set_Text(Role::UNIT_LST, Supply1_Flow_Limit, shown.Unit(Supply1_Flow));
  fill.Set_Text(Role::UNITS, Supply2_Flow_Limit, shown.Unit(Supply1_Flow));
  // The empty value clears the box, so the zero limits written above are not in force after
  // opening such a file.
  for (int i : {Limit_Supply1_Flow, Limit_Supply2_Flow}) fill.Set(Role::CK, i, {});
}
void KX40_Fill_In(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace gas_loss;
  // This format lacks everything "KX41_LOS" lacks, so it takes that fill-in first and adds the
  // shape factor.
  KX41_Fill_In(shown, fill);
  fill.Set_Text(Role::DAT, Shape_Factor, "1.00");
}

// "KX41_LOS" and "KX40_LOS" have no header, no unit value and no gas block: 25 decimals
// counts (19 of the fields named here, six of fields that are no more), the values of the
// first 14 of those fields in the same order and the shape factor ("KX41_LOS" only), the
// units with the equation's name among them, the two-way box, an option index of either group
// each, both lists, the title and the notes. The unit value and the gas properties keep the
// screen's.
Calc_File_Layout KX4x_Loss_Layout(const std::string& signature) {
  using namespace gas_loss;
  using K = File_Line::Kind;
  // The two formats differ in just two places below: the fill-in function and the shape factor's
  // value line.
  const bool kx41 = signature == "KX41_LOS";
  Calc_File_Layout layout{signature, -1, 99};
  layout.revision_line = false;
  layout.decimals_bounds = false;
  layout.title_only = true;
  // The function picked here must match the lines below. "KX40_LOS" gets no shape factor line, so
  // its fill-in has to supply one.
  layout.fill_in = kx41 ? KX41_Fill_In : KX40_Fill_In;
  std::vector<File_Line>& lines = layout.lines;
  // The order serves twice: all 19 entries give the decimals lines, and entries 0 to 13,
  // Efficiency through Supply2_Temperature, give the value lines. Reordering or inserting an entry
  // breaks both blocks, and a new one among the first 14 pushes Supply2_Temperature out of the
  // values.
  const int fields[] = {Efficiency,        Break_Elevation,     Hours,          Supply1_Pressure,
                        Supply1_Elevation, Supply1_Temperature, Minutes,        Supply2_Pressure,
                        Hole_Diameter,     Hole_Width,          Hole_Height,    Hole_Area,
                        Supply2_Elevation, Supply2_Temperature, Break_Pressure, Supply1_Flow,
                        Lost_Volume,       Supply2_Flow,        Shape_Factor};
  for (int f : fields) lines.push_back({.kind = K::Decimals_Count, .decimals = f});
  // These lines use up the six counts that belong to no present field, making 19 + 6 = 25. Without
  // them the first value would be read from a decimals line.
  for (int k = 0; k < 6; ++k) lines.push_back({K::Skip});
  for (int k = 0; k < 14; ++k) lines.push_back({K::Value_Single, Role::DAT, fields[k]});
  // The shape factor is the last entry of `fields`, outside the first 14, so its value needs a
  // line of its own.
  if (kx41) lines.push_back({K::Value_Single, Role::DAT, Shape_Factor});
  // The units are read in this fixed order. The -1 in sixth place is no field but marks where the
  // equation's name stands among them.
  for (int u : {Efficiency, Supply1_Pressure, Break_Elevation, Hole_Width, Hole_Area, -1, Lost_Volume, Hole_Diameter,
                Supply1_Temperature, Supply1_Flow}) {
    if (u >= 0) {
      // The break elevation's unit is read in turn here, not late as in the newer formats, and
      // falls back to the first entry like the rest.
      lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = u, .first_when_missing = true});
      continue;
    }
    // The line holds a name here as well, so it needs the same conversion to a code as in
    // Loss_Lines(true).
    File_Line eq{K::List_Code, Role::DAT_LST, Equation};
    eq.no_code = -1;
    eq.code_of_name = [](const std::string& name) { return Pipe_Eq_Code(name); };
    lines.push_back(eq);
  }
  lines.push_back({K::Check, Role::CK, Two_Way_Supply});
  // Either index may name any of the five options.
  for (int k = 0; k < 2; ++k)
    lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = Loss_Opt_Puncture, .option_count = 5});
  // Entry_With_Qty runs on each entry read, so an old fitting without a quantity comes in with
  // one.
  for (int list : {Supply1_Piping, Supply2_Piping})
    lines.push_back({.kind = K::List_Lines, .role = Role::COMP, .index = list, .entry_of = Entry_With_Qty, .whole = true});
  return layout;
}

// The fields of the break and the two supplies.
void Declare_Loss_Fields(Screen_Spec& s) {
  using namespace gas_loss;
  // The break's and both supplies' elevations, or one entered atmosphere in the absolute form
  // of the supply pressure's unit; the supplies repeat the break's unit.
  const Atm_Row_Spec Atm{.caption = "Atm Pressure:", .pressure_list = Supply1_Pressure};
  // Shared by the flow limits of both supplies, so the two tooltips can't drift apart.
  const std::string Flow_Limit_Tip = "Enter 0 For Unlimited Or Enter A Limit Value ";
  // A field with `unit_list` gets a list of its own, while `units_of` makes it show another
  // field's unit. Changing the unit of the supply 1 pressure therefore applies to supply 2 as
  // well. Code that reaches for a unit control must use UNIT_LST for the first kind and UNITS for
  // the second. Fields with neither, such as the shape factor or the duration, get no unit control
  // from this table.
  s.fields = {
      {.dat = Hole_Diameter,
       .caption = "Diameter:",
       .lbl = Hole_Diameter,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Puncture_Frame,
       .refusal = "Unacceptable Puncture Size..."},
      {.dat = Hole_Width,
       .caption = "Dimensions:",
       .lbl = Hole_Width,
       .unit_list = "DUS",
       .unit = "cm",
       .frame = Puncture_Frame},
      {.dat = Hole_Height, .caption = "X", .lbl = Hole_Height, .units_of = Hole_Width, .frame = Puncture_Frame},
      {.dat = Hole_Area,
       .caption = "Total:",
       .lbl = Hole_Area,
       .unit_list = "AUS",
       .unit = "cm sq",
       .frame = Puncture_Frame},
      {.dat = Shape_Factor,
       .caption = "Shape Factor:",
       .lbl = Shape_Factor,
       .frame = Puncture_Frame,
       .tooltip = "Increases Or Decreases The Flow Rate Of The Puncture - Enter A Value Greater Than 0",
       .initial = "1.000",
       .refusal = "Unacceptable Shape Factor..."},
      {.dat = Puncture_Diameter,
       .caption = "Equivalent Puncture Diameter:",
       .lbl = Puncture_Diameter,
       .frame = Puncture_Frame},
      {.dat = Break_Pressure, .caption = "Pressure:", .lbl = Break_Pressure, .frame = Break_Frame},
      // Elevation units, or absolute pressures for an entered atmospheric pressure.
      {.dat = Break_Elevation,
       .caption = "Elevation:",
       .lbl = Break_Elevation,
       .unit_list = "LUS+PUS_ABS",
       .unit = "Feet",
       .frame = Break_Frame,
       .atm = Atm},
      {.dat = Hours,
       .caption = "Duration - Hours:",
       .lbl = Hours,
       .frame = Break_Frame,
       .refusal = "Unacceptable Duration Value..."},
      {.dat = Minutes, .caption = "Minutes:", .lbl = Minutes, .frame = Break_Frame, .refusal = "Unacceptable Duration Value..."},
      {.dat = Lost_Volume,
       .caption = "Lost Volume:",
       .lbl = Lost_Volume,
       .unit_list = "VOLUS",
       .unit = "Mcf",
       .frame = Break_Frame},
      {.dat = Unit_Value, .caption = "Unit Value:", .lbl = Unit_Value, .frame = Break_Frame},
      {.dat = Total_Value, .caption = "Total Value:", .lbl = Total_Value, .frame = Break_Frame},
      {.dat = Supply1_Pressure,
       .caption = "Pressure:",
       .lbl = Supply1_Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Supply1_Frame,
       .refusal = "Unacceptable Supply 1 Inlet Pressure..."},
      {.dat = Supply1_Elevation,
       .caption = "Elevation:",
       .lbl = Supply1_Elevation,
       .units_of = Break_Elevation,
       .frame = Supply1_Frame,
       .atm = Atm},
      {.dat = Supply1_Temperature,
       .caption = "Temperature:",
       .lbl = Supply1_Temperature,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Supply1_Frame,
       .refusal = "Unacceptable Supply 1 Inlet Temperature..."},
      {.dat = Efficiency,
       .caption = "Efficiency:",
       .lbl = Efficiency,
       .unit_list = "EUS",
       .unit = "Decimal",
       .frame = Supply1_Frame},
      {.dat = Supply1_Flow_Limit,
       .caption = "Flow Limit:",
       .lbl = Supply1_Flow_Limit,
       .unit_list = "QUS",
       .unit = "Mcfh",
       .frame = Supply1_Frame,
       .tooltip = Flow_Limit_Tip,
       .refusal = "Unacceptable Maximum Flow Rate For Supply 1..."},
      {.dat = Supply1_Flow,
       .caption = "Pipe Flow:",
       .lbl = Supply1_Flow,
       .unit_list = "QUS",
       .unit = "Mcfh",
       .frame = Supply1_Frame},
      {.dat = Supply1_Out_Pressure, .caption = "Out Pressure:", .lbl = Supply1_Out_Pressure, .frame = Supply1_Frame},
      {.dat = Supply2_Pressure,
       .caption = "Pressure:",
       .lbl = Supply2_Pressure,
       .units_of = Supply1_Pressure,
       .frame = Supply2_Frame,
       .refusal = "Unacceptable Supply 2 Inlet Pressure..."},
      {.dat = Supply2_Elevation,
       .caption = "Elevation:",
       .lbl = Supply2_Elevation,
       .units_of = Break_Elevation,
       .frame = Supply2_Frame,
       .atm = Atm},
      {.dat = Supply2_Temperature,
       .caption = "Temperature:",
       .lbl = Supply2_Temperature,
       .units_of = Supply1_Temperature,
       .frame = Supply2_Frame,
       .refusal = "Unacceptable Supply 2 Temperature..."},
      {.dat = Supply2_Flow_Limit,
       .caption = "Flow Limit:",
       .lbl = Supply2_Flow_Limit,
       .units_of = Supply1_Flow_Limit,
       .frame = Supply2_Frame,
       .tooltip = Flow_Limit_Tip,
       .refusal = "Unacceptable Maximum Flow Rate For Supply 2..."},
      {.dat = Supply2_Flow, .caption = "Pipe Flow:", .lbl = Supply2_Flow, .frame = Supply2_Frame},
      {.dat = Supply2_Out_Pressure, .caption = "Out Pressure:", .lbl = Supply2_Out_Pressure, .frame = Supply2_Frame},
  };
  // The piping of each supply route on its tab, under the equation, with Add, Insert, Delete
}

// Starts from the catalogue's entry for this screen and fills in the rest. It runs before the
// screen exists, so nothing in it may touch a control; conditions that depend on one are handed
// over as functions to be asked later.
Screen_Spec Loss_Spec() {
  using namespace gas_loss;
  Screen_Spec s = Catalogue_Spec("CalcLoss");
  // Keep these two limits equal to those in Older_Loss_Layout, or files of the older formats would
  // be read with other decimals bounds than the screen uses.
  s.input_decimals_max = Unit_Value;
  s.result_decimals_max = Total_Value;
  // The order must match Tab_Break, Tab_Supply1 and Tab_Supply2, which are compared with the page
  // number Qt reports. The ampersands give the shortcuts Alt+B, Alt+1 and Alt+2.
  s.tabs = {"&Break Data", "Supply &1 Data", "Supply &2 Data"};
  s.tab_navigation = {.first_command = Break_Back,
                      .back_tooltip = "Click To Display The Previous Tab",
                      .next_tooltip = "Click To Display The Next Tab"};
  // The puncture and severed frames share a caption and a tab because one takes the other's place:
  // Damage_Changed shows one and hides the other.
  s.frames = {{Break_Frame, "", Tab_Break},
              {Puncture_Frame, "Puncture Size...", Tab_Break},
              {Severed_Frame, "Puncture Size...", Tab_Break},
              {Supply1_Frame, "", Tab_Supply1},
              {Supply2_Frame, "", Tab_Supply2}};
  s.headings = {{Severed_Note,
                 "The Puncture Data Is Not Used When The Completely Severed Option Is Selected. Enter The "
                 "Appropriate Pipe Data On The Supply 1 And Supply 2 Data Tabs...",
                 Severed_Frame},
                {Supply1_Conditions_Heading, "Supply End Conditions...", Supply1_Frame, Supply1_Pressure},
                {Supply1_Results_Heading, "Calculated Values...", Supply1_Frame, Supply1_Flow},
                {Supply2_Conditions_Heading, "Supply End Conditions...", Supply2_Frame, Supply2_Pressure},
                {Supply2_Results_Heading, "Calculated Values...", Supply2_Frame, Supply2_Flow}};
  Declare_Loss_Fields(s);
  // and Clear; the report prints each pipe's size in the puncture size's unit.
  for (int list : {Supply1_Piping, Supply2_Piping})
    s.component_lists.push_back(
        {.index = list,
         .frame = list == Supply1_Piping ? Supply1_Frame : Supply2_Frame,
         .add = list == Supply1_Piping ? Add_Supply1 : Add_Supply2,
         .remove = list == Supply1_Piping ? Delete_Supply1 : Delete_Supply2,
         .insert = list == Supply1_Piping ? Insert_Supply1 : Insert_Supply2,
         .clear = list == Supply1_Piping ? Clear_Supply1 : Clear_Supply2,
         .report_heading = list == Supply1_Piping ? "Piping Components Along This Supply Route Are..."
                                                  : "The Piping Components Along This Supply Route Are...",
         .report_roughness = 1,
         .heading = "Components...",
         .button_order = {0, 2, 1, 3},
         .after_own_rows = true,
         .report_empty = list == Supply1_Piping ? "  No Components Are Defined Along This Supply Route"
                                                : "No Components Are Defined Along This Supply Route"});
  // The boxes start clear, so a new screen has one supply and no limits, and Set_Up disables the
  // limit fields to match.
  s.checks = {
      {Two_Way_Supply, "Two-Way Supply", false, Break_Frame, "Check If There Were Two Feeds Towards The Break"},
      {Limit_Supply1_Flow, "Limit Supply 1 Flow", false, Supply1_Frame, "Check To Enter A Limiting Flow Value"},
      {Limit_Supply2_Flow, "Limit Supply 2 Flow", false, Supply2_Frame, "Check To Enter A Limiting Flow Value"}};
  // The frame divides the options into two groups that are chosen independently: Puncture or
  // Completely Severed in the break frame, and the shape of the hole in the puncture frame.
  // Choosing a shape leaves the kind of damage as it was.
  s.options = {{Loss_Opt_Puncture, "Puncture", Break_Frame},
               {Loss_Opt_Severed, "Completely Severed", Break_Frame},
               {Loss_Opt_Circular, "Circular Hole", Puncture_Frame, "Select If Puncture Was A Circular Hole"},
               {Loss_Opt_Rectangular, "Rectangular Hole", Puncture_Frame, "Select If Puncture Was Rectangular Hole"},
               {Loss_Opt_Irregular, "Irregular Area", Puncture_Frame, "Select If Puncture Was Irregular Area"}};
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {6, Command::Open},      {15, Command::Clear}, {16, Command::Cancel},
                {17, Command::Help}};
  // Current files store the equation as a code, hence false. The name is needed only for the older
  // layouts below.
  s.file_lines = Loss_Lines(false);
  s.older_layouts = {Older_Loss_Layout("KX51_LOS"), Older_Loss_Layout("KX50_LOS"), KX4x_Loss_Layout("KX41_LOS"),
                     KX4x_Loss_Layout("KX40_LOS")};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // Supply 1 stands for the inlet side and supply 2 for the outlet side of the shared values.
  // Units are linked once, through the field that owns the list, and the shared component list
  // goes with supply 1's piping alone.
  s.share =
      Share_Links("CalcLoss", {Share_Value("Volume_Units", {Role::UNIT_LST, Lost_Volume}),
                               Share_Value("Inlet_Elevation", {Role::DAT, Break_Elevation}),
                               Share_Value("Elevation_Units", {Role::UNIT_LST, Break_Elevation}),
                               Share_Patm("Patm_Method"), Share_Value("Inlet_Pressure", {Role::DAT, Supply1_Pressure}),
                               Share_Value("Outlet_Pressure", {Role::DAT, Supply2_Pressure}),
                               Share_Value("Pressure_Units", {Role::UNIT_LST, Supply1_Pressure}),
                               Share_Value("Inlet_Temperature", {Role::DAT, Supply1_Temperature}),
                               Share_Value("Outlet_Temperature", {Role::DAT, Supply2_Temperature}),
                               Share_Value("Temperature_Units", {Role::UNIT_LST, Supply1_Temperature}),
                               Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Supply1_Flow}),
                               Share_Value("Pipe_Efficiency", {Role::DAT, Efficiency}),
                               Share_Value("Efficiency_Units", {Role::UNIT_LST, Efficiency}),
                               Share_Code("Flow_Equation", {Role::DAT_LST, Equation}),
                               Share_Components("Component_List(0)", Supply1_Piping)});
  // The supply 2 fields are the user's own while Two-Way Supply is checked: shared values
  // never overwrite them. The supply elevations take the break's elevation.
  const Share_Condition one_way = Share_While_Not_Checked(Two_Way_Supply);
  // Only the pressure and temperature of supply 2 get the condition. With the box clear they take
  // a shared outlet pressure; with it checked they keep what the user entered.
  for (Share_Link& l : s.share)
    if (l.role == Role::DAT && (l.index == Supply2_Pressure || l.index == Supply2_Temperature)) l.take_if = one_way;
  // The break elevation's link above already stands for the shared inlet elevation. With a `when`
  // that answers false, the two supply elevations follow that value without becoming further
  // sources of it.
  auto never = [](const QWidget*) { return false; };
  s.share.push_back({.field = "Inlet_Elevation", .index = Supply1_Elevation, .when = never});
  s.share.push_back({.field = "Inlet_Elevation", .index = Supply2_Elevation, .when = never, .take_if = one_way});
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // The duration comes to 1 hour 20 minutes, or 80 minutes in all. Data is given for supply 1
  // alone, which fits a one-way supply.
  s.sample = {"Half Inch Puncture In A Service Line",
              {{unit(Hole_Diameter), "Inches"},
               {dat(Hole_Diameter), ".5"},
               {dat(Shape_Factor), "1"},
               {dat(Hours), "1"},
               {dat(Minutes), "20"},
               {unit(Efficiency), "Decimal"},
               {dat(Efficiency), ".95"},
               {unit(Supply1_Pressure), "Psi"},
               {dat(Supply1_Pressure), "20"},
               {unit(Supply1_Temperature), "Fahrenheit"},
               {dat(Supply1_Temperature), "60"},
               {dat(Unit_Value), "3"},
               {Control_Ref{Role::COMP, Supply1_Piping}, "P: 1 STL STD  L: 100 Feet"}}};
  s.help = {"The gas lost through a puncture or a completely severed pipe fed by one or two supply routes over "
            "a duration, and its value.",
            {"Pipe Flow Equation - the chosen equation for each supply route.",
             "Flow Through The Puncture - Derived From American Gas Association, Report No 3, Orifice Metering of "
             "Natrual Gas, 3rd Ed, 1992."}};
  return Loss_Report(std::move(s));
}

}  // namespace

// The whole spec is built before the base class is constructed, which is why Loss_Spec is a free
// function and not a member.
CalcLoss::CalcLoss() : Calc_Screen(Loss_Spec()) {}

// Gives the last kept run, or an empty one before the first calculation, so callers need no null
// check. Read what you need at once: the next calculation keeps a new run in place of the old.
const Gas_Loss_Run& CalcLoss::Last_Run() const {
  // Static, so the returned reference stays valid after the call; a plain local would be gone by
  // then.
  static const Gas_Loss_Run none;
  const Gas_Loss_Run* run = Kept_Run<Gas_Loss_Run>();
  return run ? *run : none;
}

// The result is null when the control found is not a list widget, so callers must use an index
// that belongs to a component list.
QListWidget* CalcLoss::COMP(int i) const { return qobject_cast<QListWidget*>(Find_Control(this, Role::COMP, i)); }

// Needs the frames and fields of the spec to be in place already, because it looks them up to
// position its own controls. Start values are set before the matching signals are connected, so
// building the screen does not set off the handlers.
void CalcLoss::Build_Own() {
  using namespace gas_loss;
  // Neither this helper nor `grid` is followed by a null check, so they may be used only with
  // frames that exist and have a grid layout.
  auto frame = [this](int i) { return qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, i)); };
  auto grid = [&](int i) { return qobject_cast<QGridLayout*>(frame(i)->layout()); };
  // Finds the row a widget already occupies, so another can be put beside it without fixed row
  // numbers. Qt also reports the column and the spans, which are not used.
  auto row_of = [&](int f, QWidget* w) {
    int r = 0, c = 0, a = 0, b = 0;
    grid(f)->getItemPosition(grid(f)->indexOf(w), &r, &c, &a, &b);
    return r;
  };
  // The unit value: currency, amount, "per" and a volume or energy unit.
  auto* currency = new QComboBox;
  // The role and index are what Loss_Lines uses to name this list. Without the tag the list could
  // not be found for saving and loading.
  Tag_Control(currency, Role::UNIT_LST, Currency_Units);
  // The last argument tells a fresh fill from an addition: the `per` list below is filled with
  // volumes first and then extended with energy units.
  Fill_Unit_List(currency, "$US", true);
  currency->setCurrentIndex(0);
  auto* per = new QComboBox;
  Tag_Control(per, Role::UNIT_LST, Value_Per_Units);
  Fill_Unit_List(per, "VOLUS", true);
  Fill_Unit_List(per, "ENERGY_VOL", false);
  per->setCurrentIndex(0);
  {
    auto* row = new QHBoxLayout;
    row->addWidget(currency);
    row->addWidget(new QLabel(QStringLiteral("per")));
    row->addWidget(per);
    // Column 2 is free in this row because the unit value's field declares no unit list of its
    // own.
    grid(Break_Frame)->addLayout(row, row_of(Break_Frame, DAT(Unit_Value)), 2);
  }
  // Connected after both lists are filled and set, so neither step reaches Clear_Form. Later, a
  // change of currency or of the "per" unit does.
  for (QComboBox* c : {currency, per}) connect(c, &QComboBox::currentIndexChanged, this, Guarded([this] { Clear_Form(); }));

  // The equation of both supplies.
  auto* eq_label = new QLabel(QStringLiteral("Equation:"));
  Tag_Control(eq_label, Role::LBL, Equation);
  auto* eq = new QComboBox;
  Tag_Control(eq, Role::DAT_LST, Equation);
  Fill_Frame_List(eq, "EQ");
  eq->setCurrentIndex(0);
  eq->setToolTip(QStringLiteral("Select An Equation From The List"));
  // The row count is read once, before anything is added. Adding the label makes the grid grow, so
  // a second call would put the list one row lower than its label.
  const int eq_row = grid(Supply1_Frame)->rowCount();
  grid(Supply1_Frame)->addWidget(eq_label, eq_row, 0);
  grid(Supply1_Frame)->addWidget(eq, eq_row, 1, 1, 2);
  // There is one equation list for both supplies, placed on supply 1's tab, so a change here
  // affects supply 2's route too.
  connect(eq, &QComboBox::currentIndexChanged, this, Guarded([this] { CK_Calc(); }));

  // The schematic: break and supplies; a click shows the tab of its part.
  auto* schematic = new QGroupBox(QStringLiteral("Schematic..."));
  // The group box is tagged like the spec's frames, so it can be found by role and index although
  // the spec doesn't declare it.
  Tag_Control(schematic, Role::FRM, Schematic_Frame);
  auto* sl = new QHBoxLayout(schematic);
  const std::pair<int, const char*> parts[] = {
      {Schematic_Supply1, "Supply 1 >>>"}, {Schematic_Break, "...Break..."}, {Schematic_Supply2, "<<< Supply 2"}};
  for (auto [index, caption] : parts) {
    auto* l = new QLabel(QString::fromLatin1(caption));
    Tag_Control(l, Role::LBL, index);
    l->setToolTip(QStringLiteral("Click To Display Associated Data Tab"));
    // A QLabel has no clicked signal, so the screen watches its events; eventFilter passes them to
    // Loss_Label_Click.
    l->installEventFilter(this);
    sl->addWidget(l);
  }
  // Position 1 makes the schematic the second item of the body.
  Body_Layout()->insertWidget(1, schematic);
  // The schematic part follows the shown page, not the results: Clear leaves it blinking.
  flash_ = Add_Flasher(400, false);

  // Locks the frames of the pages not shown: on Tab_Supply1 the break and supply 2 frames are
  // locked and supply 1's is released. Tab_Able runs before Flash_Tab so that the supply 2 label
  // has its proper visibility before the blinking takes over.
  connect(TB(), &QTabWidget::currentChanged, this, Guarded([this](int tab) {
            for (auto [frame, its_tab] : {std::pair{Break_Frame, Tab_Break}, std::pair{Supply1_Frame, Tab_Supply1},
                                          std::pair{Supply2_Frame, Tab_Supply2}})
              Lock_With_Page(Find_Control(this, Role::FRM, frame), its_tab != tab);
            Tab_Able();
            Flash_Tab(tab);
          }));
  // The new state is not passed on, because Tab_Able reads the box itself and so can also be
  // called from elsewhere.
  connect(CK(Two_Way_Supply), &QCheckBox::toggled, this, Guarded([this] { Tab_Able(); }));
  // Supply 1 owns the unit list of the limit, so the list is switched with the value. Supply 2's
  // handler below switches a label instead, as its unit only repeats this one.
  connect(CK(Limit_Supply1_Flow), &QCheckBox::toggled, this, Guarded([this](bool on) {
            DAT(Supply1_Flow_Limit)->setEnabled(on);
            UNIT_LST(Supply1_Flow_Limit)->setEnabled(on);
          }));
  connect(CK(Limit_Supply2_Flow), &QCheckBox::toggled, this, Guarded([this](bool on) {
            DAT(Supply2_Flow_Limit)->setEnabled(on);
            UNITS(Supply2_Flow_Limit)->setEnabled(on);
          }));
  // A puncture of a circular hole until a file or the user says otherwise.
  OPT(Loss_Opt_Puncture)->setChecked(true);
  // Both defaults are set before their signals are connected, so the handlers don't run yet;
  // Set_Up calls them once for the first display.
  OPT(Loss_Opt_Circular)->setChecked(true);
  // One connection is enough for the two damage options: they exclude each other, so choosing
  // either one toggles this button.
  connect(OPT(Loss_Opt_Puncture), &QRadioButton::toggled, this, Guarded([this] { Damage_Changed(); }));
  // A change of shape toggles two buttons, the old one off and the new one on, so Opt_Able runs
  // twice. That does no harm because it rebuilds the whole state on each call.
  for (int i : {Loss_Opt_Circular, Loss_Opt_Rectangular, Loss_Opt_Irregular})
    connect(OPT(i), &QRadioButton::toggled, this, Guarded([this] { Opt_Able(); }));
}

// Turns a press on a part of the schematic into a change of tab. The result says whether the event
// was used, which decides if the base class still gets it.
bool Loss_Label_Click(CalcLoss& s, QObject* watched, QEvent* event) {
  using namespace gas_loss;
  // The event type is tested first, since an event filter sees every event of the watched labels,
  // including painting and mouse moves.
  if (event->type() != QEvent::MouseButtonPress) return false;
  const std::pair<int, int> tabs[] = {
      {Schematic_Break, Tab_Break}, {Schematic_Supply1, Tab_Supply1}, {Schematic_Supply2, Tab_Supply2}};
  for (auto [lbl, tab] : tabs)
    if (watched == s.LBL(lbl)) {
      // While there is one supply Tab_Able hides the supply 2 label, so it can't be pressed to ask
      // for the disabled tab.
      s.Select_Tab(tab);
      return true;
    }
  return false;
}

// The handlers connected in Build_Own run only when something changes, so the state that follows
// from unchanged defaults has to be applied here by hand.
void CalcLoss::Set_Up() {
  using namespace gas_loss;
  // Repeats what the two toggled handlers do, with the boxes as they stand now. A further control
  // tied to a limit box has to be added in both places.
  DAT(Supply1_Flow_Limit)->setEnabled(CK(Limit_Supply1_Flow)->isChecked());
  UNIT_LST(Supply1_Flow_Limit)->setEnabled(CK(Limit_Supply1_Flow)->isChecked());
  DAT(Supply2_Flow_Limit)->setEnabled(CK(Limit_Supply2_Flow)->isChecked());
  UNITS(Supply2_Flow_Limit)->setEnabled(CK(Limit_Supply2_Flow)->isChecked());
  // The elevation rows hold either an elevation or an atmospheric pressure, so they need the gas
  // record's current method before the user sees them.
  Set_Patm(Screen_Gas_Record.Patm_Method);
  Damage_Changed();
  Opt_Able();
  Tab_Able();
  // Comes after Tab_Able, and the break tab is one that Tab_Able leaves enabled, so it can be
  // selected with either kind of supply.
  Select_Tab(Tab_Break);
}

// Keeps the tab, the frame and the schematic label of supply 2 in step with the Two-Way Supply
// box. If the tab being disabled is the current one, Qt moves to another page.
void CalcLoss::Tab_Able() {
  using namespace gas_loss;
  const bool two = CK(Two_Way_Supply)->isChecked();
  if (QTabWidget* tabs = TB()) tabs->setTabEnabled(Tab_Supply2, two);
  if (QWidget* f = Find_Control(this, Role::FRM, Supply2_Frame)) f->setVisible(two);
  if (QLabel* l = LBL(Schematic_Supply2)) l->setVisible(two);
}

// Leaves enabled just the size fields that the chosen shape uses. Everything is switched off
// first, so the result doesn't depend on the shape chosen before.
void CalcLoss::Opt_Able() {
  using namespace gas_loss;
  for (int i : {Hole_Diameter, Hole_Width, Hole_Height, Hole_Area}) DAT(i)->setEnabled(false);
  // The hole height is missing from this list because it has no unit list of its own; it shows the
  // width's unit.
  for (int i : {Hole_Diameter, Hole_Width, Hole_Area}) UNIT_LST(i)->setEnabled(false);
  if (OPT(Loss_Opt_Circular)->isChecked()) {
    DAT(Hole_Diameter)->setEnabled(true);
    UNIT_LST(Hole_Diameter)->setEnabled(true);
  } else if (OPT(Loss_Opt_Rectangular)->isChecked()) {
    // A rectangle needs two values but one unit, so the width's list is enabled for both.
    DAT(Hole_Width)->setEnabled(true);
    DAT(Hole_Height)->setEnabled(true);
    UNIT_LST(Hole_Width)->setEnabled(true);
  } else if (OPT(Loss_Opt_Irregular)->isChecked()) {
    DAT(Hole_Area)->setEnabled(true);
    UNIT_LST(Hole_Area)->setEnabled(true);
  }
}

// Shows the controls that fit the kind of damage. The shape options are left alone, so going to
// Completely Severed and back keeps the chosen shape.
void CalcLoss::Damage_Changed() {
  using namespace gas_loss;
  const bool puncture = OPT(Loss_Opt_Puncture)->isChecked();
  if (QWidget* f = Find_Control(this, Role::FRM, Puncture_Frame)) f->setVisible(puncture);
  if (QWidget* f = Find_Control(this, Role::FRM, Severed_Frame)) f->setVisible(!puncture);
  // The out pressures appear only for a severed pipe. The value and its caption are separate
  // controls and must be hidden together.
  for (int i : {Supply1_Out_Pressure, Supply2_Out_Pressure}) {
    LBL(i)->setVisible(!puncture);
    DAT(i)->setVisible(!puncture);
  }
}

// Makes the schematic part of the given tab blink, one part at a time.
void CalcLoss::Flash_Tab(int tab) {
  using namespace gas_loss;
  // The old blink is stopped before the setting is tested, so a tab change also ends a running
  // blink after blinking has been switched off.
  Reset_Tmr(0);
  if (!Schematic_Item_Blinks()) return;
  // Any page other than the break's and supply 1's falls through to supply 2, so a fourth tab
  // would need a case of its own.
  QLabel* part = LBL(tab == Tab_Break ? Schematic_Break : tab == Tab_Supply1 ? Schematic_Supply1 : Schematic_Supply2);
  // Supply 2's part shows only with a second supply, whenever the blink leaves it.
  flash_->Start([this, part](bool shown) {
    // For the break and supply 1 the second test is true and the label just follows the blink. For
    // supply 2 with the box clear it is false, so the label stays hidden even in the lit phase.
    part->setVisible(shown && (part != LBL(Schematic_Supply2) || CK(Two_Way_Supply)->isChecked()));
  });
}

// Index 0 is the one timer there is here; other indexes are ignored. The pointer is tested so that
// a call before Build_Own has made the flasher does nothing.
void CalcLoss::Reset_Tmr(int index) {
  if (index == 0 && flash_) flash_->Stop();
}

// The base class clears first and this screen's defaults follow. In the reverse order the general
// clearing could wipe them out again.
void CalcLoss::Clear_All() {
  using namespace gas_loss;
  Calc_Screen::Clear_All();
  OPT(Loss_Opt_Puncture)->setChecked(true);
  OPT(Loss_Opt_Circular)->setChecked(true);
  // The same text as the field's `initial` in Declare_Loss_Fields; change both together, or a
  // cleared screen will differ from a new one.
  DAT(Shape_Factor)->setText(QStringLiteral("1.000"));
  DAT_LST(Equation)->setCurrentIndex(0);
  Clear_Form();
}

// Takes a snapshot of the screen, so the engine works on copied values and not on widgets, then
// stores the run and shows it. `report` tells whether the calculation is made for a report.
void CalcLoss::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Gas_Loss_Run run = Run_Gas_Loss(Snapshot(report), Screen_Gas_Record, dialogue);
  // The run is kept before it is shown, and kept even if it did not finish, so Last_Run speaks of
  // this attempt and not of an earlier one.
  Keep_Run(run);
  // Goes to the tab the run names if it did not finish. A negative Tab names none. Outside a
  // report the tab changes only for a run with status Stopped; for a report, any unfinished run
  // brings its tab forward.
  if (!run.Done() && run.Tab >= 0 && (report || run.status == Calc_Outcome::Status::Stopped)) Select_Tab(run.Tab);
  Show_Outcome(run, report);
}

// A unit picked for a field sets off nothing here. The currency and "per" lists don't rely on
// this, having their own connection in Build_Own.
void CalcLoss::Unit_Picked(int) {}

// The schematic labels are tried first. All other events must go on to the base class, or its own
// event handling would stop working on this screen.
bool CalcLoss::eventFilter(QObject* watched, QEvent* event) {
  if (Loss_Label_Click(*this, watched, event)) return true;
  return Calc_Screen::eventFilter(watched, event);
}

QWidget* Create_CalcLoss() { return Create_Screen<CalcLoss>(); }

// Supplies the gas block with the atmospheric pressure at the break from the last run. Before any
// calculation Last_Run gives the empty run, so the call works then too.
void CalcLoss::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  atm_pressure = Last_Run().Pa_Break;
  compressibility = 0;  // no compressibility line is printed
}

}  // namespace kx
