/*
 * Supplies what the small pipe calculators share: the pipe picker buttons, the elevation row that
 * doubles as an atmospheric-pressure row, the wall thickness looked up from a pipe code, and
 * builders for file lines, share links, component lists and report rows. The screen methods work
 * straight on the controls and keep no state of their own here; which quantity the elevation row
 * holds, for example, is read back from its caption. The report and link builders return
 * descriptions whose lambdas run later, against the print record, shared block or screen handed to
 * them, so what those lambdas need is captured by value.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "app/base/combo_lists.h"
#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "app/shell/literature_refs.h"
#include "common/atmosphere.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/base_cond.h"
#include "pipe/engine/small_pipe_controls.h"
#include "pipe/screens/select_pipe.h"
#include "pipe/screens/small_pipe_screens.h"
#include "tables/engine/prop_tables.h"

namespace kx {

void Small_Pipe_Screen::Connect_Pipe_Buttons() {
  using namespace small_pipe;
  // Pipe_Picked runs only for an applied code, and before the focus moves; a cancelled picker
  // still moves the focus on.
  connect(CMD(Pipe_Button), &QPushButton::clicked, this, Guarded([this] {
    if (Pick_Pipe_Code(DAT_LST(Size))) Pipe_Picked();
    Next_Field(CMD(Pipe_Button));
  }));
  connect(CMD(Pipe_Data_Button), &QPushButton::clicked, this, Guarded([this] {
    Show_Pipe_Data(DAT_LST(Size));
    Next_Field(CMD(Pipe_Data_Button));
  }));
}

bool Read_Text_Line(Calc_Reader& r, std::string& text) {
  if (!r.Line(text)) return false;
  text = Unquoted_Line(text);
  return true;
}

// empty_clears is off for a DAT_LST, whose text can be typed and need not match an entry.
File_Line Saved_Text_Line(Role role, int index, bool late) {
  return {.kind = File_Line::Kind::Text,
          .role = role,
          .index = index,
          .first_when_missing = true,
          .empty_clears = role != Role::DAT_LST,
          .late = late};
}

File_Line Quoted_Text_Line(Role role, int index) {
  File_Line l = Saved_Text_Line(role, index);
  l.quoted = true;
  return l;
}

File_Line Solve_For_Line() { return {.kind = File_Line::Kind::Solve_For, .off_when_none = true}; }

void Select_Saved(QComboBox* list, const std::string& unit) {
  if (!list) return;
  if (unit.empty())
    list->setCurrentIndex(-1);  // a file saved before any unit was chosen
  else
    Select_List_Text(list, unit);
}

// The row's caption is its memory: a first letter A means it showed atmospheric pressure before
// this call. Both captions set below must keep differing in that letter. The unit and the caption
// are read first because the refill and setText overwrite them.
void Small_Pipe_Screen::Adapt_Elevation(int code, int row, int pressure_list) {
  QLabel* label = LBL(row);
  QLineEdit* field = DAT(row);
  QComboBox* units = UNIT_LST(row);
  if (!label || !field || !units) return;
  const std::string remembered = units->currentText().toStdString();
  const bool was_atm = label->text().startsWith(QLatin1Char('A'));
  // Code 0 leaves caption, value and unit as they are, so a later call still sees what the row
  // held.
  if (code == 0) {
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(field), static_cast<QWidget*>(units)})
      w->setEnabled(false);
    return;
  }
  for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(field), static_cast<QWidget*>(units)})
    w->setEnabled(true);
  // Refilling a combo box changes its current index several times; with signals blocked, the slots
  // on this list see none of those passing states.
  const QSignalBlocker block(units);
  if (Patm_Is_Entered(code)) {
    label->setText(QStringLiteral("Atm Pressure:"));
    Fill_Unit_List(units, "PUS_ABS", true);
    // A pressure unit is kept only if the row already held a pressure. Coming from elevation, the
    // remembered text is a length unit, so the absolute form of the pressure field's unit is taken
    // instead.
    Select_Saved(units, was_atm ? remembered : Abs_Unit_Label(UNIT_LST(pressure_list)->currentText().toStdString()));
  } else {
    label->setText(QStringLiteral("Elevation:"));
    Fill_Unit_List(units, "ZUS", true);
    Select_Saved(units, remembered);
  }
}

// The field is filled whenever the code is found, even while the wall is solved for;
// Set_Table_Wall is the caller that rules that case out first.
bool Small_Pipe_Screen::Show_Table_Wall() {
  using namespace small_pipe;
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  const bool found =
      Get_Pipe_Data(DAT_LST(Size)->currentText().toStdString(), od, wall, id, roughness, efficiency, smys);
  if (found) {
    const float f = Get_Unit_Factor("DUS", UNIT_LST(Size)->currentText().toStdString());
    // The table wall is divided by the unit's factor to get the shown value: a wall of 0.5 with a
    // factor of 2 shows 0.25.
    DAT(Table_Wall)->setText(QString::fromStdString(Format_Value(wall / f, Decimals_Of(Table_Wall))));
    Set_Input_Style(DAT(Table_Wall), 1);
  } else if (Solve_For_Index != Table_Wall) {
    // Only the style changes, so the last wall shown stays as an editable value. While the wall is
    // solved for, its style is left alone too.
    Set_Input_Style(DAT(Table_Wall), 0);
  }
  return found;
}

// Solving for the wall leaves the field untouched, solving for the pipe size makes it an input
// without a table lookup, and any other choice follows the pipe code.
void Small_Pipe_Screen::Set_Table_Wall() {
  using namespace small_pipe;
  if (Solve_For_Index == Table_Wall) return;
  if (Solve_For_Index == Size) {
    Set_Input_Style(DAT(Table_Wall), 0);
    return;
  }
  Show_Table_Wall();
}

// Works on the links already in the vector, replacing their take_when, so it has to run after the
// links are built.
void Take_Pipe_Only_With_Code(std::vector<Share_Link>& links) {
  using namespace small_pipe;
  // A block without a "Code" entry counts the same as one with an empty code.
  const auto code_of = [](const Shared_Block& b) {
    const auto it = b.find("Code");
    std::string code = it == b.end() ? std::string() : it->second;
    return Trim_Null(code);
  };
  for (Share_Link& l : links) {
    l.take_when = [code_of](const Shared_Block& b) { return !code_of(b).empty(); };
    // The test reads the code list on the screen, not the block, so its answer depends on the
    // shared code having reached that list first. A negative index means the text is no table
    // pipe; a screen without the list takes the wall.
    if (l.field == "Thickness")
      l.take_if = [](const QWidget* screen) {
        const auto* codes = qobject_cast<const QComboBox*>(Find_Control(screen, Role::DAT_LST, Size));
        return !codes || Find_Pipe_Index(codes->currentText().toStdString()) < 0;
      };
  }
}

// The buttons are taken by position: {20, 21, 22, 23} makes 20 Add, 21 Delete, 22 Insert and 23
// Clear.
Component_List_Spec Segment_List(int index, int frame, std::array<int, 4> buttons, std::string report_heading,
                                 int fittings) {
  return {.index = index, .frame = frame, .add = buttons[0], .remove = buttons[1], .insert = buttons[2],
          .clear = buttons[3], .fittings = fittings, .minimum_height = 90, .report_heading = std::move(report_heading)};
}

void Component_Lists_Tab_Last(Screen_Spec& s) {
  for (Component_List_Spec& c : s.component_lists) c.tab_after_commands = true;
}

void Small_Pipe_Screen::Take_Method_List(std::function<void()> on_change) {
  using namespace small_pipe;
  QComboBox* list = LST(Method);
  // Drops every connection from this signal to the screen, including one from an earlier call, so
  // a change runs on_change once and nothing else of the screen's.
  disconnect(list, &QComboBox::currentIndexChanged, this, nullptr);
  connect(list, &QComboBox::currentIndexChanged, this, Guarded([on_change = std::move(on_change)] { on_change(); }));
}

Report_Row Dimension_Size_Row(std::function<std::string(const Calc_Print_Data&)> label) {
  using namespace small_pipe;
  Report_Row row = Report_Custom([label = std::move(label)](const Calc_Print_Data& s, std::int16_t& page) {
    const std::string od = s.Text(Role::DAT_LST, Size);
    const std::string unit = s.Unit(Size);
    const std::string caption = label(s);
    // A solved diameter is a number rather than a pipe code, so it prints as value and unit, such
    // as "4.5 in", without the pipe-size block.
    if (s.Solve_For() == Size) {
      Print_Field(caption, od + " " + unit, page);
      return;
    }
    std::string diameter_label = caption;
    Print_Pipe_Size(od, "Pipe Size/Type", diameter_label, unit, 0, 0, caption, page);
  });
  return row;
}

std::vector<Report_Row> Circular_Pipe_Comments() {
  std::vector<Report_Row> rows = {Report_Blank(), Report_Text("Comments:"),
                                  Report_Text("These calculations are only valid for circular pipe.", 0.1)};
  // The blank row and the heading carry the condition too; otherwise a report without results
  // would keep an empty "Comments:" block.
  for (Report_Row& row : rows) row.when = Report_When::Results;
  return rows;
}

std::vector<Report_Row> Flow_Data_Rows(std::string size_label, int roughness_flag) {
  using namespace small_pipe;
  Report_Row size = Report_Custom([size_label = std::move(size_label), roughness_flag](const Calc_Print_Data& s, std::int16_t& page) {
    std::string diameter_label;
    Print_Pipe_Size(s.Text(Role::DAT_LST, Size), size_label, diameter_label,
                    s.Unit(Size), 1, roughness_flag,
                    Trim_Caption(s.Text(Role::CALC, Size)), page);
  });
  using namespace flow_data;
  return {size,
          Report_Field("Volumetric Flow Rate", {Role::DAT, Flow}, Control_Ref{Role::UNIT_LST, Flow}),
          Report_Field("Static Pressure", {Role::DAT, Pressure}, Control_Ref{Role::UNIT_LST, Pressure}),
          Report_Elevation(Elevation),
          Report_Field("Flowing Temperature", {Role::DAT, Temperature}, Control_Ref{Role::UNIT_LST, Temperature})};
}

// "Code" and "Thickness" are also matched by literal text in Take_Pipe_Only_With_Code, so renaming
// a shared field means changing both places.
std::vector<Share_Link> Flow_Data_Links() {
  using namespace small_pipe;
  using namespace flow_data;
  return {Share_Value("Code", {Role::DAT_LST, Size}),
          Share_Empty("Thickness"),
          Share_Value("Diameter_Units", {Role::UNIT_LST, Size}),
          Share_Value("Flow_Rate", {Role::DAT, Flow}),
          Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
          Share_Value("Inlet_Pressure", {Role::DAT, Pressure}),
          Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}),
          Share_Value("Inlet_Elevation", {Role::DAT, Elevation}),
          Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
          Share_Patm("Patm_Method"),
          Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
          Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature})};
}

// Expanding at print time takes the method from the record being printed, not from the moment the
// report was declared.
Report_Row ZF_Method_Row() {
  Report_Row row = Report_Expanded([](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{
        Report_Value("Compressibility Factor Method", Get_ZF_Method_Name(s.gas.ZF_Method))};
  });
  return row;
}

// With compressibility false, just the atmospheric-pressure reference is printed.
Report_Row Gas_Method_References(bool compressibility) {
  Report_Row row = Report_Expanded([compressibility](const Calc_Print_Data& s) {
    std::vector<Report_Row> rows;
    if (compressibility)
      rows.push_back(Report_Text("Compressibility Factor Method - " + ZF_Method_Ref(s.gas.ZF_Method), 0.1));
    rows.push_back(Report_Text("Atmospheric Pressure Calculation - " + Patm_Method_Ref(s.gas.Patm_Method), 0.1));
    return rows;
  });
  return row;
}

}  // namespace kx
