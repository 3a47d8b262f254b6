/*
 * Describes the screen as data and leaves the arithmetic to Run_AtmoP. AtmoP_Spec gives the
 * controls, the current file layout, the sample and the report, and takes the layouts of earlier
 * files from AtmoP_Older. A calculation passes a snapshot of the controls to the engine and hands
 * the outcome to Show_Outcome. File_Read settles the method selection after a file has been read.
 */
#include "gas/screens/calc_atmop.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/share_map.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "gas/engine/atmo_calc.h"
#include "gas/screens/gas_report_rows.h"

namespace kx {

namespace {

// The older versions show the first method; without a line for it they solve for the pressure.
void First_Method(const Calc_Snapshot&, Calc_Snapshot& fill) {
  using namespace atmp;
  // Only the method is filled in here; the quantity to solve for comes from solve_for_first in
  // each layout.
  fill.Set_Text(Role::LST, Method, "");
}

// Version 4: the three decimals counts without bounds, and the title and notes alone; version
// 3: no decimals and no notes; version 2: the elevation alone.
std::vector<Calc_File_Layout> AtmoP_Older() {
  using namespace atmp;
  using K = File_Line::Kind;
  const File_Line elevation{K::Value_Double, Role::DAT, Elevation}, pressure{K::Value_Double, Role::DAT, Pressure};
  const std::vector<File_Line> units = {
      {.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .first_when_missing = true},
      {.kind = K::List_Text, .role = Role::UNIT_LST, .index = Pressure, .first_when_missing = true}};
  // The lambda sets what versions 2 and 3 need, and version 4 is then altered from it. An input
  // maximum of 2 means entries 0 to 2, hence three counts, while -1 means none.
  auto layout = [&](const char* signature, int input_max, std::vector<File_Line> lines) {
    Calc_File_Layout l{signature, input_max, 99, std::move(lines), false};
    l.decimals_bounds = false;
    l.solve_for_first = Pressure;
    l.fill_in = First_Method;
    l.no_notes = l.clears_notes = true;
    return l;
  };
  Calc_File_Layout kx40 = layout("KX40_AP", 2, {elevation, pressure, units[0], units[1], {.kind = K::Solve_For}});
  // The lambda switched the notes off for every layout, so both flags are turned back for the one
  // version that has them.
  kx40.no_notes = kx40.clears_notes = false;
  kx40.title_only = true;
  // The last layout has neither a pressure nor a solve-for line, so solve_for_first is what makes
  // it solve for the pressure from its elevation.
  return {kx40, layout("KX30_AP", -1, {elevation, pressure, units[0], units[1], {.kind = K::Solve_For}}),
          layout("KX20_AP", -1, {elevation, units[0], units[1]})};
}

Screen_Spec AtmoP_Spec() {
  using namespace atmp;
  Screen_Spec s = Catalogue_Spec("CalcAtmoP");
  s.input_decimals_max = 2;  // entry 2 is stored but belongs to no field
  s.result_decimals_max = 2;  // no result fields: both values are inputs solved in place
  s.frames = {{Method_Frame, "Calculation Method..."}, {Data_Frame, "Data Values..."}};
  s.lists = {{.index = Method, .keyword = "PATM_METHOD_LONG", .frame = Method_Frame,
              .tooltip = "Calculation Method - Select One From The List"}};
  // Each field's calc number equals its DAT index, and the same number stands for it in solve_for,
  // default_solve_for and the solved sentences. Changing one means changing all of them.
  s.fields = {
      {.dat = Elevation, .caption = "Elevation:", .calc = Elevation, .unit_list = "LUS", .unit = "Feet", .frame = Data_Frame,
       .kind = Value_Kind::Elevation},
      {.dat = Pressure, .caption = "Pressure:", .calc = Pressure, .unit_list = "PUS_ABS", .unit = "Psi (Abs)", .frame = Data_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Notes}, {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Clear},
                {6, Command::Open},      {7, Command::Cancel}, {8, Command::Help}};
  // Its slot carries the gas-property group, but it takes and publishes nothing.
  if (const Share_Map_Entry* map = Share_Map("CalcAtmoP")) s.share_part = map->part;
  s.solve_for = {Elevation, Pressure};
  s.default_solve_for = Pressure;
  // The order of these entries is the order of the lines in the file, so moving one changes the
  // format. The first four match the KX40 and KX30 layouts; the method's code is what this version
  // adds before the solve-for line.
  s.file_lines = {
      {File_Line::Kind::Value_Double, Role::DAT, Elevation},   {File_Line::Kind::Value_Double, Role::DAT, Pressure},
      {File_Line::Kind::List_Text, Role::UNIT_LST, Elevation}, {File_Line::Kind::List_Text, Role::UNIT_LST, Pressure},
      {File_Line::Kind::List_Code, Role::LST, Method},         {.kind = File_Line::Kind::Solve_For}};
  s.older_layouts = AtmoP_Older();
  // No pressure is given, since that is the value the sample is there to calculate.
  s.sample = {"Atmospheric Pressure At 5000 Feet",
              {{{Role::LST, Method}, "National Oceanic And Atmospheric Administration 1976"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::UNIT_LST, Pressure}, "Psi (Abs)"},
               {{Role::DAT, Elevation}, "5000"}},
              1};
  s.help = {"The atmospheric pressure at an elevation, or the elevation at which a method gives an "
            "atmospheric pressure.",
            {"American Gas Association, ASHRAE 2009, Handbook Of Chemistry & Physics, ISHM and ISHM - "
             "Modified, NOAA 1976 (U.S. Standard Atmosphere) and Orvanta: each method's pressure at an "
             "elevation, and its exact inverse for the elevation."}};
  s.report = {.kind = "Atmospheric Pressure Calculation",
              .rows = {Report_Field("Elevation", {Role::DAT, Elevation}, Control_Ref{Role::UNIT_LST, Elevation}),
                       Report_Field("Pressure", {Role::DAT, Pressure}, Control_Ref{Role::UNIT_LST, Pressure}),
                       Report_Blank(), Report_Field("Calculation Method", {Role::LST, Method})},
              .reference_rows = {Reference_Text_Rows([](const Calc_Print_Data& c) {
                // The code is negative while no method is selected; method 0 then stands in, so
                // the lookup is not given a negative number. The row is a function because the
                // method is known only when the report is made.
                const int method = c.Code(Role::LST, Method);
                return std::vector<std::string>{"Calculation Method - " + Patm_Method_Ref(method < 0 ? 0 : method)};
              })},
              .prompt = Prompt_Unknown_Error,
              .solved_sentences = {{Elevation, "Elevation"}, {Pressure, "Pressure"}}};
  return s;
}

}  // namespace

CalcAtmoP::CalcAtmoP() : Calc_Screen(AtmoP_Spec()) {}

// The engine gets a snapshot rather than the controls themselves, and the same report flag goes
// both to taking the snapshot and to showing the outcome.
void CalcAtmoP::Run_Calculation(bool report) { Show_Outcome(Run_AtmoP(Snapshot(report)), report); }

// Qt gives a combo box with nothing selected the index -1, which the first test catches. Without
// this step the screen would be left with no method after such a file. On an empty list, selecting
// entry 0 has no effect and the index stays -1.
void CalcAtmoP::File_Read() {
  using namespace atmp;
  // A method code that no entry carries selects the first method.
  if (LST(Method)->currentIndex() < 0 || LST(Method)->currentIndex() >= LST(Method)->count())
    LST(Method)->setCurrentIndex(0);
}

QWidget* Create_CalcAtmoP() { return Create_Screen<CalcAtmoP>(); }

}  // namespace kx
