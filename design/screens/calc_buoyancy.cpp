/*
 * Builds the buoyancy screen mostly from data: Buoyancy_Spec fills a Screen_Spec with the fields,
 * file lines, older layouts, share links, sample, help and report, and CalcBuoyancy hands it to
 * Stress_Screen. The class adds the fluid list, the picker connections and a fresh table wall when
 * the pipe, its unit or a file changes. A calculation takes a snapshot of the controls, passes it
 * to Run_Buoyancy and gives the outcome to Show_Outcome. The indices of the buoy namespace tie
 * spec, files and methods together, so they have to agree on them.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/number_entry.h"
#include "design/engine/stress_calc.h"
#include "design/screens/stress_screens.h"
#include "report/engine/report.h"
#include "utilities/screens/select_data.h"

namespace kx {

namespace {

// One entry of the fluid list: a specific gravity and the text put after it. An empty name leaves
// the bare number, so 1.25 is listed as "1.25" and 1.03 as "1.03 - Salt Water".
struct Fluid {
  double value;
  const char* name;
};
// The order is part of the file format: a picked fluid is saved by its place in this list, so a
// new fluid belongs at the end. An entry put in the middle would make saved files select another
// fluid.
constexpr Fluid Fluids[] = {{1.00, " - Fresh Water"}, {1.03, " - Salt Water"}, {1.25, ""}, {1.50, " - Mud"},
                            {1.75, ""},               {2.00, " - Wet Sand"},   {2.25, ""}, {2.50, ""}};

// Neither older version stored a density: their pipe was steel.
void Steel_Density(const Calc_Snapshot&, Calc_Snapshot& fill) {
  using namespace buoy;
  // The number and its unit are set as a pair, since 490 is steel only when read in pounds per
  // cubic foot.
  fill.Set_Text(Role::DAT, Density, "490");
  fill.Set_Text(Role::UNIT_LST, Density, "LBF/CF");
}

// The older versions stored the fluid's specific gravity: the entry of that gravity, else the
// number typed in.
File_Line Fluid_Gravity() {
  using namespace buoy;
  // Matching by number lets a plain stored gravity find a longer entry: 1.03 in the file selects
  // "1.03 - Salt Water" although the texts differ.
  return {
      .kind = File_Line::Kind::Value_Single, .role = Role::DAT_LST, .index = Specific_Gravity, .match_number = true};
}

// Describes the two older layouts. The lines of a layout stand in the order in which its files
// hold them, so a line left out or moved would put the values after it into the wrong controls.
std::vector<Calc_File_Layout> Older_Layouts() {
  using namespace buoy;
  using K = File_Line::Kind;
  Calc_File_Layout kx40{"KX40_BOY", -1, 99, {}, false};
  kx40.decimals_bounds = false;
  // Seven decimals counts precede the values, and the count for index 1 stands before that for
  // index 0. Sorting this list would swap the two.
  for (int entry : {1, 0, 100, 101, 102, 103, 104})
    kx40.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  kx40.lines.push_back({.kind = K::Value_Single, .role = Role::DAT, .index = Wall, .decimals = 0});
  kx40.lines.push_back(Saved_Text_Line(Role::UNIT_LST, Pipe));
  kx40.lines.push_back(Saved_Text_Line(Role::DAT_LST, Pipe));
  kx40.lines.push_back(Fluid_Gravity());
  kx40.title_only = true;
  kx40.fill_in = Steel_Density;
  // Version 3: the diameter as a number, a line nothing takes, and no notes.
  Calc_File_Layout kx30{"KX30_BUOYANCY", -1, 99, {}, false};
  kx30.decimals_bounds = false;
  // The fixed text entry is a placeholder that uses up one line of the file; without it the
  // gravity would be read one line too early.
  kx30.lines = {{.kind = K::Value_Single, .role = Role::DAT_LST, .index = Pipe, .decimals = 1},
                {.kind = K::Value_Single, .role = Role::DAT, .index = Wall, .decimals = 1},
                Saved_Text_Line(Role::UNIT_LST, Pipe),
                {.kind = K::Fixed_Text},
                Fluid_Gravity()};
  kx30.no_notes = true;
  kx30.fill_in = Steel_Density;
  return {kx40, kx30};
}

// Describes the whole screen as data. The parts refer to one another by role and index, so a
// control that is renumbered or removed has to be followed through the fields, file lines, share
// links, sample and report.
Screen_Spec Buoyancy_Spec() {
  using namespace buoy;
  Screen_Spec s = Catalogue_Spec("CalcBuoyancy");
  s.input_decimals_max = 10;
  s.result_decimals_max = 104;
  s.frames = {{Pipe_Frame, "Pipe Data..."}, {Fluid_Frame, "Fluid Data..."}, {Results_Frame, "Calculated Values..."}};
  // The heading is placed by naming the field it precedes, which parts the three weight
  // requirements from the weight in air and the net buoyancy.
  s.headings = {{.lbl = Added_Weight_Heading,
                 .caption = "Additonal Weight Required To Offset Buoyancy...",
                 .frame = Results_Frame,
                 .before = No_Buoyancy}};
  s.fields = {
      {.dat = Pipe,
       .caption = "Outside Diameter:",
       .lbl = Pipe,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{Select_Pipe, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Info, "i", "Click To Display Pipe Data"}}},
      {.dat = Wall, .caption = "Wall Thickness:", .lbl = Wall, .units_of = Pipe, .frame = Pipe_Frame},
      {.dat = Density,
       .caption = "Material Density:",
       .lbl = Density,
       .unit_list = "DENSITY_WT",
       .unit = "Lbf/cf",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {{Select_Density, "?", "Click To Display A Selection List"}},
       .refusal = "Unacceptable Pipe Material Density Value..."},
      // An editable list of fluids (filled at set-up); a typed specific gravity is taken too.
      {.dat = Specific_Gravity,
       .caption = "Specific Gravity Of Fluid Surrounding The Pipe:",
       .lbl = Specific_Gravity,
       .frame = Fluid_Frame,
       .code_list = "FLUID"},
      {.dat = Weight_In_Air,
       .caption = "Pipe Weight In Air:",
       .lbl = Weight_In_Air,
       .unit_list = "WT/LUS",
       .unit = "Lbf/ft",
       .frame = Results_Frame},
      {.dat = Net_Buoyancy,
       .caption = "Net Buoyancy:",
       .lbl = Net_Buoyancy,
       .frame = Results_Frame,
       .whole_text = true},
      {.dat = No_Buoyancy, .caption = "No Buoyancy:", .lbl = No_Buoyancy, .frame = Results_Frame, .whole_text = true},
      {.dat = Ten_Percent, .caption = "10% Negative:", .lbl = Ten_Percent, .frame = Results_Frame, .whole_text = true},
      {.dat = Twenty_Percent,
       .caption = "20% Negative:",
       .lbl = Twenty_Percent,
       .frame = Results_Frame,
       .whole_text = true},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  // The fluid as a picked entry (minus its place) or a typed specific gravity (always with a
  // decimal point, so that a typed 0 or less never reads back as an entry).
  s.file_lines = {
      {File_Line::Kind::Value_Double, Role::DAT, Wall},
      {File_Line::Kind::Value_Double, Role::DAT, Density},
      {File_Line::Kind::Whole_Line, Role::DAT_LST, Pipe},
      {.kind = File_Line::Kind::List_Code, .role = Role::DAT_LST, .index = Specific_Gravity, .minus_index = true},
      Saved_Text_Line(Role::UNIT_LST, Pipe),
      Saved_Text_Line(Role::UNIT_LST, Density),
      Saved_Text_Line(Role::UNIT_LST, Weight_In_Air)};
  s.older_layouts = Older_Layouts();
  s.share_part = Share_Part::Full;
  // The diameter and the density travel with their units as separate links. The thickness has no
  // unit link because the wall is measured in the pipe's unit.
  s.share = Share_Links(
      "CalcBuoyancy",
      {Share_Value("Code", {Role::DAT_LST, Pipe}), Share_Value("Thickness", {Role::DAT, Wall}),
       Share_Value("Diameter_Units", {Role::UNIT_LST, Pipe}), Share_Value("Material_Density", {Role::DAT, Density}),
       Share_Value("Density_Units", {Role::UNIT_LST, Density})});
  // The fluid is given by the full text of its entry, which has to stay equal to what Build_Own
  // composes from Fluids: 1.00 with two decimals, then " - Fresh Water".
  s.sample = {"Buoyancy Of A 12 Inch Line In Fresh Water",
              {{{Role::UNIT_LST, Pipe}, "Inches"},
               {{Role::DAT_LST, Pipe}, "12.75"},
               {{Role::DAT, Wall}, "0.375"},
               {{Role::UNIT_LST, Density}, "Lbf/cf"},
               {{Role::DAT, Density}, "490"},
               {{Role::DAT_LST, Specific_Gravity}, "1.00 - Fresh Water"},
               {{Role::UNIT_LST, Weight_In_Air}, "Lbf/ft"}}};
  s.help = {"The weight in air of one foot of empty pipe, its net buoyancy in a fluid of a given specific "
            "gravity and the weight to be added so that it does not float, and so that its weight exceeds the "
            "buoyant force by 10 % and by 20 %.",
            {"Material Volume - American Institute of Steel Construction, Manual of Steel Construction, 8th Ed, "
             "1981.",
             "Bouyancy Calculation - Derived. See Calculation Reference For Documentation."}};
  Report_Spec& r = s.report;
  r.kind = "Bouyancy Calculation";
  // each requirement's value follows its caption on one wrapped line
  Report_Row weights = Report_Expanded([](const Calc_Print_Data& c) {
    // The results do not exist when the spec is built, so these rows are composed later from the
    // print data handed to the function.
    auto text = [&c](int dat) { return c.Dat(dat); };
    return std::vector<Report_Row>{Report_Text("For No Negative Buoyancy: " + text(No_Buoyancy), 0.1),
                                   Report_Text("For 10% Negative Buoyancy: " + text(Ten_Percent), 0.1),
                                   Report_Text("For 20% Negative Buoyancy: " + text(Twenty_Percent), 0.1)};
  });
  r.rows = {Pipe_Size_Report_Row(),
            Report_Field("Pipe Wall Thickness", {Role::DAT, Wall}, Control_Ref{Role::UNIT_LST, Pipe}),
            Report_Field("Pipe Material Density", {Role::DAT, Density}, Control_Ref{Role::UNIT_LST, Density}),
            Report_Blank(),
            Report_Field("Specific Gravity Of Fluid Surrounding The Pipe", {Role::DAT_LST, Specific_Gravity}),
            Report_Blank(),
            Report_Field("Pipe Weight In Air", {Role::DAT, Weight_In_Air}, Control_Ref{Role::UNIT_LST, Weight_In_Air}),
            Report_Field("Net Buoyancy", {Role::DAT, Net_Buoyancy}),
            Report_Blank(),
            Report_Text("Additional Weight Requirements..."),
            weights};
  r.notes = {Report_Status("*** Calculation Not Completed ***"),
             Report_With_Results(Report_Text("Comments:")),
             Report_With_Results(Report_Text("These calculations are only valid for circular pipe containing natural gas.", 0.1)),
             Report_With_Results(Report_Text("The reported Additional Weight values represent the weight in the fluid. The air "
                                 "weight equivalent must be determined based on the weighting method to be used.",
                                 0.1))};
  // Takes both method texts from the help, with the pipe weight reference between them. The help
  // therefore has to be filled in before this line and has to keep its two entries in this order.
  r.references = {s.help.methods[0], "Pipe Material Weight - Derived. See Calculation Reference For Documentation.",
                  s.help.methods[1]};
  r.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

// The base class is constructed before the members of this class, so the spec comes from a free
// function that needs nothing from the screen.
CalcBuoyancy::CalcBuoyancy() : Stress_Screen(Buoyancy_Spec()) {}

// The fluids are there before the last inputs pick one.
void CalcBuoyancy::Build_Own() {
  using namespace buoy;
  QComboBox* list = DAT_LST(Specific_Gravity);
  // Filling the list and resetting its index both disturb the edit text, so the text is kept here
  // and put back at the end.
  const QString text = list->currentText();
  // Signals stay off until the method returns; otherwise connected handlers would take the filling
  // for a pick by the user.
  const QSignalBlocker block(list);
  for (const Fluid& f : Fluids) list->addItem(QString::fromStdString(Format_Value(f.value, 2) + f.name));
  // Qt makes the first item added to an empty combo box the current one. Without this line fresh
  // water would stay the current entry behind whatever text is restored.
  list->setCurrentIndex(-1);
  list->setEditText(text);
}

void CalcBuoyancy::Set_Up() {
  using namespace buoy;
  // The connections are made on the first call only; made twice, a click would run its handler
  // twice. The table wall below is refreshed on each call.
  if (!set_up_) {
    set_up_ = true;
    Connect_Pipe_Buttons();
    Connect_Reference_Picker(Select_Density, Density, 5);
    Connect_Shift_Picker(Density, 5);
    // The signal textEdited comes from the user's typing and not from setText, so a diameter
    // written by the program leaves the wall's style alone. Style 0 makes the wall an ordinary
    // input again.
    connect(DAT_LST(Pipe)->lineEdit(), &QLineEdit::textEdited, this, [this] { Set_Input_Style(DAT(Wall), 0); });
  }
  Show_Table_Wall();
}

void CalcBuoyancy::Code_Picked(int dat) {
  using namespace buoy;
  // Lists other than the pipe's are ignored: the choice of a fluid has no bearing on the wall.
  if (dat == Pipe) Show_Table_Wall();
}

void CalcBuoyancy::Unit_Picked(int index) {
  using namespace buoy;
  // The wall shares the pipe's unit, so it has to be shown again when that unit changes; the units
  // of density and weight leave it alone.
  if (index == Pipe) Show_Table_Wall();
}


// The five results are shown alike: a count set on one is the count of all of them.
void CalcBuoyancy::Decimals_Changed(int dat) {
  using namespace buoy;
  // Inputs keep their own counts. The loop below relies on the results being numbered without a
  // gap from Weight_In_Air to Twenty_Percent, and dat has to be a valid index of Field_Decimals.
  if (dat < Weight_In_Air) return;
  const std::int16_t count = Field_Decimals[static_cast<size_t>(dat)];
  for (size_t i = Weight_In_Air; i <= Twenty_Percent && i < Field_Decimals.size(); ++i) Field_Decimals[i] = count;
}

// The engine works on the snapshot and not on the widgets. The report flag goes both into the
// snapshot and to Show_Outcome.
void CalcBuoyancy::Run_Calculation(bool report) { Show_Outcome(Run_Buoyancy(Snapshot(report)), report); }

// A file brings its own pipe and unit, so the table wall has to be worked out again after reading.
void CalcBuoyancy::File_Read() { Show_Table_Wall(); }

QWidget* Create_CalcBuoyancy() { return Create_Screen<CalcBuoyancy>(); }

}  // namespace kx
