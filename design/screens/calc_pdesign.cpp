/*
 * Screen that solves the design relation of plastic pipe for one unknown: diameter or dimension
 * ratio, wall, strength or pressure. A specification built once describes the fields, file lines,
 * older layouts, shared values, sample and report, and the constructor hands it to the base
 * screen. The method code ties the parts together: it indexes the table of looks, decides which
 * lists and captions show, and picks the report's wording. Set_Up wires the controls and must
 * build the method's look first; from then on a change of method, pipe, unit or unknown brings the
 * table wall up to date. A calculation passes a snapshot of the screen to the engine and shows its
 * outcome.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/plastic_design_calc.h"
#include "design/screens/pipe_design_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "tables/engine/prop_tables.h"
#include "utilities/screens/select_data.h"

namespace kx {

namespace {

// What each method shows, by method code.
struct Method_Look {
  // Also the text by which the older files' preset names the method, so the list and the preset
  // cannot drift apart.
  const char* entry;
  const char* diameter;   // CALC(Pipe)
  const char* list_0;     // DAT_LST(Pipe)'s list
  const char* list_2;     // DAT_LST(Temperature_Factor)'s list, nullptr: hidden
  const char* caption_3;  // LBL(Design_Factor)
  const char* list_3;
  bool text_default_3;    // DAT_LST(Design_Factor) starts with "1.0" (else the entry of code 0)
  const char* strength;   // CALC(Strength)
  int select_kind;        // the reference table of the strength's "?"
};
// The row number is the method code. The method list carries it as item data, Method_Changed
// indexes by it, and the report's references follow the same order, so a row moved here must move
// there and in the PD_ codes too.
const Method_Look Looks[6] = {
    {"US DOT 192.121 - 2011 - Wall Thickness Method", "Outside Diameter:", "PIPE", nullptr, "Design Factor:", "P_DF",
     false, "Hydrostatic Design Basis:", 11},
    {"US DOT 192.121 - 2011 - Dimension Ratio Method", "Dimension Ratio:", "DR", nullptr, "Design Factor:", "P_DF",
     false, "Hydrostatic Design Basis:", 11},
    {"Plastic Pipe Institute", "Dimension Ratio:", "DR", "PPI_FT", "Environmental Factor:", "PPI_AF", true,
     "Hydrostatic Design Stress:", 8},
    {"API 15LE - Wall Thickness Method", "Outside Diameter:", "PIPE", "API_TSF", "Service Factor:", "API_FSF", true,
     "Hydrostatic Design Stress:", 8},
    {"API 15LE - Dimension Ratio Method", "Dimension Ratio:", "DR", "API_TSF", "Service Factor:", "API_FSF", true,
     "Hydrostatic Design Stress:", 8},
    {"ANSI/ASME B31.8 - 2007", "Outside Diameter:", "PIPE", nullptr, "Material Type:", "B318_PTYPE", false,
     "LT Hydrostatic Strength:", 12},
};

std::string Trimmed(std::string text) {
  // Text after an embedded NUL is dropped first, so that spaces standing before it count as
  // trailing: "11  " followed by a NUL and more text gives "11". Leading spaces stay, and a text
  // of spaces alone becomes empty, which Method_Changed takes as no previous entry.
  if (const size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Selects the entry of a text, or types the text into the editable list.
void Set_List_Text(QComboBox* list, const std::string& text) {
  // The list must be editable for the second case: setEditText has no effect on a combo box
  // without a line edit.
  if (!Select_List_Text(list, text)) list->setEditText(QString::fromStdString(text));
}

// The report: the method, then by its family (wall thickness, dimension ratio, the Plastic Pipe
// Institute) the pipe or its ratio, the factors and strength as the screen captions them, the
// design pressure, the comment on what the relation holds for and the method's reference.
Report_Spec PDesign_Report() {
  using namespace pdesign;
  Report_Spec r;
  r.kind = "Plastic Pipe Design Calculation";
  r.prompt = Prompt_Unknown_Error;
  // The small functions are captured by value in the rows below, because the rows call them when a
  // report is made, long after this function has returned.
  auto method_of = [](const Calc_Print_Data& c) { return c.Code(Role::LST, Method); };
  auto chosen = [method_of](const Calc_Print_Data& c) { return method_of(c) >= 0 && method_of(c) <= 5; };
  auto with_unit = [](const Calc_Print_Data& c, int dat, int units) { return Field_With_Unit(c, dat, units); };
  auto caption = [](const std::string& label) { return Trim_Caption(label); };
  Report_Row method = Report_Expanded([](const Calc_Print_Data& c) {
    return std::vector<Report_Row>{Report_Value("Calculation Method", c.Text(Role::LST, Method)),
                                   Report_Blank()};
  });
  Report_Row size = Pipe_Size_Report_Row({Role::CALC, Pipe});
  // A ratio method has no pipe size to print; its ratio comes from the value rows instead.
  size.shown = [method_of](const Calc_Print_Data& c) { return Plastic_Wall_Method(method_of(c)); };
  // the captions and factors follow the method
  Report_Row values = Report_Expanded([method_of, with_unit, caption](const Calc_Print_Data& c) {
    const int m = method_of(c);
    std::vector<Report_Row> rows;
    // The same range as the table of methods. Without a method there are no captions to follow, so
    // no value rows are printed.
    if (m < 0 || m > 5) return rows;
    // The Plastic Pipe Institute method prints its temperature factor in any case; for the others
    // the visibility of the label decides, which Method_Changed sets from list_2.
    const bool temperature = m == PD_PPI || c.Visible(Role::LBL, Temperature_Factor);
    if (Plastic_Wall_Method(m))
      rows.push_back(Report_Value("Pipe Wall Thickness", with_unit(c, Wall, Pipe)));
    else
      rows.push_back(Report_Value("Dimension Ratio - SDR/DR", Trimmed(c.Text(Role::DAT_LST, Pipe))));
    if (temperature) rows.push_back(Report_Value("Temperature Factor", Trimmed(c.Text(Role::DAT_LST, Temperature_Factor))));
    // The row's name comes from the screen's caption, so the API methods print a service factor,
    // the DOT methods a design factor and B31.8 its material type without a case for each.
    rows.push_back(Report_Value(m == PD_PPI ? "Environmental Factor" : caption(c.Text(Role::LBL, Design_Factor)),
                                Trimmed(c.Text(Role::DAT_LST, Design_Factor))));
    const std::string strength = m == PD_B318  ? "Long Term Hydrostatic Strength"
                                 : m == PD_PPI ? "Hydrostatic Design Stress"
                                               : caption(c.Text(Role::CALC, Strength));
    // The strength and the pressure carry their own units, whereas the wall above is printed with
    // the diameter's.
    rows.push_back(Report_Value(strength, with_unit(c, Strength, Strength)));
    rows.push_back(Report_Value("Design Pressure", with_unit(c, Pressure, Pressure)));
    return rows;
  });
  r.rows = {method, size, values};
  // The comment with current results; then how the method calculates, whatever the state.
  Report_Row comments = Report_Expanded([method_of](const Calc_Print_Data& c) {
    const char* const comment =
        method_of(c) == PD_PPI
            ? "These calculations are only valid for Polyethelene pipe and fittings containing non-regulated fluids."
            : "These calculations are only valid for Polyethelene or Polyamide 11 pipe and fittings containing dry "
              "natural gas or propane.";
    return std::vector<Report_Row>{Report_Blank(), Report_Text("Comments:"), Report_Text(comment, 0.1)};
  }, Report_When::Results);
  Report_Row performed = Report_Expanded([method_of](const Calc_Print_Data& c) {
    const int m = method_of(c);
    const char* const how = Plastic_Wall_Method(m) ? "Calculations performed using the Wall Thickness Method."
                            : m == PD_PPI          ? "Calculations performed using the Plastic Pipe Institute Method."
                                                   : "Calculations performed using the Dimension Ratio Method.";
    return std::vector<Report_Row>{Report_Blank(), Report_Text(how)};
  });
  r.notes = {comments, performed};
  Report_Row reference = Report_Expanded([method_of](const Calc_Print_Data& c) {
    // Indexed by method code, so the DOT and API texts stand twice, once for the wall method and
    // once for the ratio method. The range check below must come before the lookup.
    static const char* const references[] = {
        "US Department of Transportation, Pipeline Safety Regulations, Part 192, June 2011.",
        "US Department of Transportation, Pipeline Safety Regulations, Part 192, June 2011.",
        "Plastic Pipe Institute, Handbook of Polyethylene Pipe, Second Edition, 2008.",
        "American Petroleum Institute, Specification For Polyethylene Line Pipe, Specification 15LE, 2008.",
        "American Petroleum Institute, Specification For Polyethylene Line Pipe, Specification 15LE, 2008.",
        "American Society of Mechanical Engineers, ASME B31.8-2007."};
    const int m = method_of(c);
    std::vector<Report_Row> rows;
    if (m < 0 || m > 5) return rows;
    rows.push_back(Report_Text(references[m], 0.1));
    if (m != PD_PPI) rows.push_back(Report_Text("Additional restrictions may apply. See the reference for details.", 0.1));
    return rows;
  });
  r.reference_rows = {reference};
  // Without a method the report goes from the method line to the user's notes.
  r.notes_shown = chosen;
  return r;
}

// Neither older version knew a method: both are of the US DOT wall method, chosen before the
// lines so that the diameter read is not lost to a method change.
void Dot_Wall_Method(Calc_Snapshot& set) {
  using namespace pdesign;
  // Uses the table's own entry text, since the method is set by its text and not by its code.
  set.Set_Text(Role::LST, Method, Looks[PD_DOT_Wall].entry);
}

// The older versions' unknown: 0 the diameter, 1 the wall, 2 the strength, 3 the design
// pressure; any other number marks nothing.
int Older_Unknown(int n) {
  using namespace pdesign;
  return n == 0 ? Pipe : n == 1 ? Wall : n == 2 ? Strength : n == 3 ? Pressure : -1;
}

// Version 4: the decimals of slots 0, 1, 4 and 5 as numbers, the three values, the diameter
// unit, the pipe and the two units, the unknown, the title and the notes; its factor is the
// polyethylene design factor. Version 3: no header, the diameter as a number beside the values
// (the diameter and wall shown with slot 1, the strength and pressure with slot 5), four units
// of which the wall's is the diameter's, the unknown, no notes.
std::vector<Calc_File_Layout> PDesign_Older() {
  using namespace pdesign;
  using K = File_Line::Kind;
  // The lines are read in the order they are added here, so this order is the file format: four
  // decimals counts, three values, four texts, then the unknown.
  Calc_File_Layout kx40{"KX40_PPD", -1, 99, {}, false};
  kx40.decimals_bounds = false;
  for (int slot : {0, 1, 4, 5}) kx40.lines.push_back({.kind = K::Decimals_Count, .decimals = slot});
  for (int dat : {Wall, Strength, Pressure}) kx40.lines.push_back({K::Value_Single, Role::DAT, dat});
  kx40.lines.push_back(Saved_Text_Line(Role::UNIT_LST, Pipe));
  kx40.lines.push_back(Saved_Text_Line(Role::DAT_LST, Pipe));
  kx40.lines.push_back(Saved_Text_Line(Role::UNIT_LST, Strength));
  kx40.lines.push_back(Saved_Text_Line(Role::UNIT_LST, Pressure));
  kx40.lines.push_back({.kind = K::Solve_For, .number_of = Older_Unknown});
  kx40.title_only = true;
  kx40.preset = Dot_Wall_Method;
  // The old format holds no factor at all, so one is supplied here. The text is that of a list
  // entry, number and material together.
  kx40.fill_in = [](const Calc_Snapshot&, Calc_Snapshot& fill) {
    fill.Set_Text(Role::DAT_LST, Design_Factor, ".32 - Polyethylene");
  };
  Calc_File_Layout kx30{"KX30_PDESIGN", -1, 99, {}, false};
  kx30.decimals_bounds = false;
  // The wall's unit line keeps its place in the sequence although its text is not used; without it
  // the strength would take the wall's unit and each later line would be off by one.
  kx30.lines = {{.kind = K::Value_Single, .role = Role::DAT_LST, .index = Pipe, .decimals = 1},
                {.kind = K::Value_Single, .role = Role::DAT, .index = Wall, .decimals = 1},
                {.kind = K::Value_Single, .role = Role::DAT, .index = Strength, .decimals = 5},
                {.kind = K::Value_Single, .role = Role::DAT, .index = Pressure, .decimals = 5},
                Saved_Text_Line(Role::UNIT_LST, Pipe),
                {.kind = K::Fixed_Text},  // the wall's unit: the diameter's
                Saved_Text_Line(Role::UNIT_LST, Strength),
                Saved_Text_Line(Role::UNIT_LST, Pressure),
                {.kind = K::Solve_For, .number_of = Older_Unknown}};
  kx30.no_notes = true;
  kx30.preset = Dot_Wall_Method;
  return {kx40, kx30};
}

// Builds the whole description of the screen. Captions and code lists given here are only the
// starting ones: Method_Changed replaces those of the first quantity, the strength and the two
// factors.
Screen_Spec PDesign_Spec() {
  using namespace pdesign;
  Screen_Spec s = Catalogue_Spec("CalcPDesign");
  s.input_decimals_max = 5;
  s.result_decimals_max = 5;
  s.frames = {{Method_Frame, "Calculation Method..."}, {Pipe_Frame, "Pipe Data..."}};
  std::vector<std::pair<std::string, int>> methods;
  // Filled from the last code to the first, so position and code differ: position = 5 - code. ASME
  // B31.8, code 5, stands first, and the Plastic Pipe Institute, code 2, stands at position 3.
  // Code that needs the method must therefore read the item data, not the current index.
  for (int code = 5; code >= 0; --code) methods.emplace_back(Looks[code].entry, code);
  s.lists = {{.index = Method,
              .entries = methods,
              .default_entry = -1,
              .frame = Method_Frame,
              .tooltip = "Calculation Method - Select One From The List"}};
  // The wall has no unit list of its own: units_of ties it to the diameter's, which is why a
  // change of that unit must refresh the wall as well.
  s.fields = {
      {.dat = Pipe,
       .caption = "Outside Diameter:",
       .calc = Pipe,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .decimals = 1,
       .code_list = "PIPE",
       .buttons = {{Select_Pipe, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Info, "i", "Click To Display Device Data"}}},
      {.dat = Wall, .caption = "Wall Thickness:", .calc = Wall, .units_of = Pipe, .frame = Pipe_Frame},
      {.dat = Strength,
       .caption = "Hydrostatic Strength:",
       .calc = Strength,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {{Select_Strength, "?", "Click To Display A Selection List"}},
       .kind = Value_Kind::Strength},
      {.dat = Pressure,
       .caption = "Design Pressure:",
       .calc = Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame},
      {.dat = Temperature_Factor,
       .caption = "Temperature Factor:",
       .lbl = Temperature_Factor,
       .frame = Pipe_Frame,
       .code_list = "API_TSF"},
      {.dat = Design_Factor,
       .caption = "Design Factor:",
       .lbl = Design_Factor,
       .frame = Pipe_Frame,
       .code_list = "P_DF"},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},   {3, Command::Print},
                {4, Command::Close},     {5, Command::Notes, "", "Click To View & Edit Calculation Notes"},  {6, Command::Cancel}, {7, Command::Clear},
                {17, Command::Help}};
  // The two factors are absent: they are inputs under every method and cannot be solved for.
  s.solve_for = {Pipe, Wall, Strength, Pressure};
  s.default_solve_for = Pressure;
  // After the values, each in quotes: the method (first: choosing it refills the lists the
  // other lines name), the diameter and the two factors, the three units; then the quantity
  // solved for.
  using K = File_Line::Kind;
  s.file_lines = {{K::Value_Double, Role::DAT, Wall},
                  {K::Value_Double, Role::DAT, Strength},
                  {K::Value_Double, Role::DAT, Pressure},
                  {.kind = K::Text, .role = Role::LST, .index = Method, .first_when_missing = true, .quoted = true}};
  // These follow the method line because a change of method refills all three lists and resets
  // their texts; read earlier, their values would be lost.
  for (int i : {Pipe, Temperature_Factor, Design_Factor})
    s.file_lines.push_back({.kind = K::Text, .role = Role::DAT_LST, .index = i, .quoted = true});
  // Three units for four quantities, the wall sharing the diameter's.
  for (int i : {Pipe, Strength, Pressure})
    s.file_lines.push_back({.kind = K::Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true,
                            .empty_clears = true, .quoted = true});
  s.file_lines.push_back({.kind = K::Solve_For});
  s.older_layouts = PDesign_Older();
  s.share_part = Share_Part::Full;
  s.share = Share_Links(
      "CalcPDesign",
      {Share_Value("Code", {Role::DAT_LST, Pipe}), Share_Value("Thickness", {Role::DAT, Wall}),
       Share_Value("Diameter_Units", {Role::UNIT_LST, Pipe}), Share_Value("Inlet_Pressure", {Role::DAT, Pressure}),
       Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure})});
  // A dimension ratio is no pipe: the ratio methods publish no pipe code, wall or diameter unit.
  for (Share_Link& l : s.share)
    if (l.field == "Code" || l.field == "Thickness" || l.field == "Diameter_Units")
      l.when = [](const QWidget* screen) {
        // The caption tells the two families apart: "Dimension Ratio:" contains "Ratio" and stops
        // the link, "Outside Diameter:" does not. The match is case-sensitive, so a new ratio
        // caption in the table must keep that word. The links for the pressure and its unit have
        // no such condition and are published by both families.
        const QLabel* diameter = qobject_cast<const QLabel*>(Find_Control(screen, Role::CALC, Pipe));
        return !diameter || !diameter->text().contains(QLatin1String("Ratio"));
      };
  // The method comes first, for the same reason as in the file lines. By the relation in the help
  // text, with both factors 1.0, the pressure comes to 2 x 800 x 1.0 / (11 - 1) = 160 Psi.
  s.sample = {"Polyethylene Dimension Ratio 11",
              {{{Role::LST, Method}, "Plastic Pipe Institute"},
               {{Role::DAT_LST, Pipe}, "11"},
               {{Role::DAT_LST, Temperature_Factor}, "1.0"},
               {{Role::DAT_LST, Design_Factor}, "1.0"},
               {{Role::UNIT_LST, Strength}, "Psi"},
               {{Role::DAT, Strength}, "800"},
               {{Role::UNIT_LST, Pressure}, "Psi"}},
              Pressure};
  // The two forms are one relation, the ratio DR being D / t: dividing the first above and below
  // by t gives the second. A diameter of 11 with a wall of 1 has the ratio 11, and both forms give
  // 2 S F / 10.
  s.help = {"The design relation of plastic gas pipe, P = 2 S t F / (D - t) or P = 2 S F / (DR - 1): any one "
            "of outside diameter or dimension ratio, wall thickness, strength and design pressure solved by the "
            "US DOT 192.121 wall thickness or dimension ratio method, the Plastic Pipe Institute method, the API "
            "15LE wall thickness or dimension ratio method or ASME B31.8, with the codes' wall and pressure limits.",
            {"US Department of Transportation, Pipeline Safety Regulations, Part 192, June 2011.",
             "Plastic Pipe Institute, Handbook of Polyethylene Pipe, Second Edition, 2008.",
             "American Petroleum Institute, Specification For Polyethylene Line Pipe, Specification 15LE, 2008.",
             "American Society of Mechanical Engineers, ASME B31.8-2007."}};
  // The first quantity is the outside diameter of the wall-thickness methods, else the ratio.
  auto wall = [](const Calc_Print_Data& c) { return Plastic_Wall_Method(c.Code(Role::LST, Method)); };
  s.report = PDesign_Report();
  // The first two sentences name the same quantity under opposite conditions, so exactly one of
  // them can apply to a solved diameter or ratio.
  s.report.solved_sentences = {{Pipe, "Outside Diameter", false, wall},
                               {Pipe, "Dimension Ratio", false, [wall](const Calc_Print_Data& c) { return !wall(c); }},
                               {Wall, "Wall Thickness", false, wall},
                               {Strength, "Hydrostatic Strength"},
                               {Pressure, "Design Pressure"}};
  return s;
}

}  // namespace

// The unknown passed here is the same as the specification's default_solve_for; the two must be
// changed together.
CalcPDesign::CalcPDesign() : Design_Screen(PDesign_Spec(), pdesign::Pressure) {}

// The engine is asked first, as its wording depends on both method and field. An empty answer, or
// no method chosen, falls back to the general text of Calc_Screen.
std::string CalcPDesign::Input_Refusal_Text(const Field_Spec& f) const {
  using namespace pdesign;
  const int method = LST(Method) && LST(Method)->currentIndex() >= 0 ? LST(Method)->currentData().toInt() : -1;
  const std::string own = method >= 0 ? Plastic_Design_Refusal(method, f.dat) : std::string();
  return own.empty() ? Calc_Screen::Input_Refusal_Text(f) : own;
}

// Runs its body once per screen. The flag matters because a second pass would connect the line
// edit's handler again, and it is set before Method_Changed so that a call coming back here does
// nothing.
void CalcPDesign::Build_Own() {
  using namespace pdesign;
  if (built_) return;
  built_ = true;
  QComboBox* methods = LST(Method);
  // Drops whatever this screen already had connected to the list's signal, leaving Method_Changed
  // as its single handler there.
  disconnect(methods, &QComboBox::currentIndexChanged, this, nullptr);
  connect(methods, &QComboBox::currentIndexChanged, this, Guarded([this] { Method_Changed(); }));
  // A typed outside diameter is no table pipe: the wall is the user's again.
  connect(DAT_LST(Pipe)->lineEdit(), &QLineEdit::textEdited, this, [this] {
    // textEdited is sent for the user's typing only, not for texts set by the program, so
    // Method_Changed can refill the field without touching the wall's style. When the wall is the
    // unknown its style is left alone.
    if (Solve_For_Index != Wall) Set_Input_Style(DAT(Wall), 0);
  });
  // No index has changed yet, so the first look has to be set up by a direct call.
  Method_Changed();
}

// Build_Own comes first, so that the captions, lists and select_kind_ belong to the current method
// before the buttons are connected and the unknown is applied.
void CalcPDesign::Set_Up() {
  using namespace pdesign;
  Build_Own();
  Connect_Pipe_Buttons();
  connect(CMD(Select_Strength), &QPushButton::clicked, this, Guarded([this] {
            // select_kind_ is read at the click, not when connecting, so the button follows the
            // method. Only a completed pick recalculates; the focus moves on in either case.
            if (Pick_Reference_Field(select_kind_, DAT(Strength), Decimals_Of(Strength),
                                     UNIT_LST(Strength)->currentText().toStdString(), UNIT_LST(Strength)))
              CK_Calc();
            Next_Field(CMD(Select_Strength));
          }));
  // Brings the buttons into line with the unknown already set, as no change of it has been
  // signalled here.
  Solve_For_Changed(Solve_For_Index);
}

// Reshapes the screen for the chosen method: captions, lists, defaults and visibility. The old
// entry and its kind must be read before anything is rewritten, since the caption is the only
// record of whether the text was a diameter or a ratio.
void CalcPDesign::Method_Changed() {
  using namespace pdesign;
  const std::string previous = Trimmed(DAT_LST(Pipe)->currentText().toStdString());
  const bool previous_od = CALC(Pipe)->text().startsWith(QLatin1Char('O'), Qt::CaseInsensitive);
  Is_Calculated = false;
  const int code = Get_List_Data(LST(Method));
  // Guards the table lookup below: with no valid method the form is cleared and the present look
  // stays.
  if (code < 0 || code > 5) {
    Clear_Form();
    return;
  }
  const Method_Look& look = Looks[code];
  const bool wall = Plastic_Wall_Method(code);
  CALC(Pipe)->setText(QString::fromLatin1(look.diameter));
  QComboBox* field = DAT_LST(Pipe);
  {
    // Signals are held back while the list is refilled, otherwise each passing state would be
    // taken for a pipe picked by the user. The index and the text are both cleared, so that
    // nothing of the old list remains.
    const QSignalBlocker block(field);
    if (wall)
      Fill_Equip_List(field, "PIPE", true);
    else
      Fill_Option_List(field, "DR", true);
    field->setCurrentIndex(-1);
    field->setEditText(QString());
  }
  // A diameter is carried over only to another diameter method, and not to B31.8, which starts
  // empty. A ratio of 11 must not turn into a pipe of diameter 11.
  if (wall && code != PD_B318 && previous_od && !previous.empty()) Set_List_Text(field, previous);
  // A ratio carries over between ratio methods: 17 stays 17. Coming from a diameter, or from an
  // empty field, the ratio starts at 11.
  if (!wall) Set_List_Text(field, !previous_od && !previous.empty() ? previous : "11");
  // A ratio has no unit and already contains the wall, so the ratio methods hide both. The null
  // check covers a control that does not exist.
  for (QWidget* w : std::initializer_list<QWidget*>{UNIT_LST(Pipe), CALC(Wall), DAT(Wall), UNITS(Wall)})
    if (w) w->setVisible(wall);
  const bool factor_2 = look.list_2 != nullptr;
  LBL(Temperature_Factor)->setVisible(factor_2);
  DAT_LST(Temperature_Factor)->setVisible(factor_2);
  // The factor's list is refilled only when shown. Its text is set after the blocker has gone out
  // of scope, so that change is signalled normally.
  if (factor_2) {
    {
      const QSignalBlocker block(DAT_LST(Temperature_Factor));
      Fill_Option_List(DAT_LST(Temperature_Factor), look.list_2, true);
    }
    Set_List_Text(DAT_LST(Temperature_Factor), "1.0");
  }
  LBL(Design_Factor)->setText(QString::fromLatin1(look.caption_3));
  {
    const QSignalBlocker block(DAT_LST(Design_Factor));
    Fill_Option_List(DAT_LST(Design_Factor), look.list_3, true);
    DAT_LST(Design_Factor)->setCurrentIndex(-1);
  }
  // The factor lists have two kinds of default. The text kind starts at "1.0", typed in if the
  // list lacks it. The other looks for the entry with item data 0 and, failing that, takes the
  // first entry; an empty list is left without a selection.
  if (look.text_default_3)
    Set_List_Text(DAT_LST(Design_Factor), "1.0");
  else if (!Select_By_Item_Data(DAT_LST(Design_Factor), 0) && DAT_LST(Design_Factor)->count() > 0)
    DAT_LST(Design_Factor)->setCurrentIndex(0);
  CALC(Strength)->setText(QString::fromLatin1(look.strength));
  // Kept for the strength's "?" button, which opens this table when clicked.
  select_kind_ = look.select_kind;
  CMD(Select_Pipe)->setVisible(wall);
  CMD(Pipe_Info)->setVisible(wall);
  Set_Wall_T();
  Clear_Form();
}

// A table pipe's wall under the wall-thickness methods, whenever the wall is not the unknown.
void CalcPDesign::Set_Wall_T() {
  using namespace pdesign;
  // Does nothing under the ratio methods, so callers need not check the method themselves.
  if (Plastic_Wall_Method(Get_List_Data(LST(Method)))) Set_Table_Wall();
}

// Fills the strength from the table pipe. A typed strength stays when the pipe is not found or its
// table strength is zero, and nothing is written when the strength is the unknown. The table's
// value is divided by the factor of the unit selected for the strength, so the number shown is in
// that unit.
void CalcPDesign::Pipe_Strength() {
  using namespace pdesign;
  if (!Plastic_Wall_Method(Get_List_Data(LST(Method))) || Solve_For_Index == Strength) return;
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  if (Get_Pipe_Data(DAT_LST(Pipe)->currentText().toStdString(), od, wall, id, roughness, efficiency, smys) &&
      smys != 0) {
    const float f = Get_Unit_Factor("PUS", UNIT_LST(Strength)->currentText().toStdString());
    DAT(Strength)->setText(QString::fromStdString(Format_Value(smys / f, Decimals_Of(Pressure))));
  }
}

// Both wall and strength depend on the pipe, and picks in the two factor lists affect neither.
void CalcPDesign::Code_Picked(int dat) {
  using namespace pdesign;
  if (dat != Pipe) return;
  Set_Wall_T();
  Pipe_Strength();
}

// The wall is shown in the diameter's unit, so a table wall has to be written again when that unit
// changes. The other units do not touch it.
void CalcPDesign::Unit_Picked(int index) {
  using namespace pdesign;
  if (index == Pipe) Set_Wall_T();
}

// The unknown cannot also be picked from a table, so its buttons are disabled. The wall is looked
// up again because a table wall becomes an input once the unknown has moved off it.
void CalcPDesign::Solve_For_Changed(int index) {
  using namespace pdesign;
  // The call may come while the buttons do not exist yet; Set_Up repeats it once they are
  // connected.
  if (!CMD(Select_Pipe)) return;
  for (int b : {Select_Pipe, Pipe_Info}) CMD(b)->setEnabled(index != Pipe);
  CMD(Select_Strength)->setEnabled(index != Strength);
  Set_Wall_T();
}

// Clear: the first method (ASME B31.8), set up afresh with its lists' defaults.
void CalcPDesign::Inputs_Cleared() {
  using namespace pdesign;
  // Setting the index a list already has sends no signal, so at position 0 the set-up is called
  // directly. From another position the change of index reaches Method_Changed through the
  // connection made in Build_Own.
  if (LST(Method)->currentIndex() == 0)
    Method_Changed();
  else
    LST(Method)->setCurrentIndex(0);
}

// The DOT limits apply only when both conditions hold, and they are settled before the run, so the
// engine receives a plain flag. The dialogue is a local object and lives until the outcome has
// been shown.
void CalcPDesign::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const bool dot_limits = Settings().Regulatory_Code == 1 && Startup_Done() != 0;
  Show_Outcome(Run_Plastic_Design(Snapshot(report), dot_limits, dialogue), report);
}

// Refuses one case only: the signature "KX50_PPD" in a container file. Any other signature, such
// as "KX40_PPD", is accepted without the path being looked at.
bool CalcPDesign::Is_Own_File(const std::string& path, const std::string& signature) const {
  return signature != "KX50_PPD" || !Is_Container_File(path);
}

// The pipe, its unit and the unknown are all known only once the whole file has been read, so the
// table wall is settled here.
void CalcPDesign::File_Read() { Set_Wall_T(); }

// Returns one kept screen, made on first use. QPointer does not own it and becomes null when Qt
// deletes the screen, so the next call makes a new one instead of using a dead pointer.
CalcPDesign* Default_PDesign() {
  static QPointer<CalcPDesign> kept;
  if (!kept) kept = static_cast<CalcPDesign*>(Create_Screen<CalcPDesign>());
  Show_Child(kept);
  return kept;
}

// Makes a new screen at each call, independent of the one Default_PDesign keeps.
QWidget* Create_CalcPDesign() { return Create_Screen<CalcPDesign>(); }

}  // namespace kx
