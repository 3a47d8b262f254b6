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
#include "gas/screens/gas_report.h"
#include "report/qt/qt_surface.h"

namespace kx {

namespace {

Screen_Spec AtmoP_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcAtmoP");
  s.input_decimals_max = 2;  // entry 2 is stored but belongs to no field
  s.result_decimals_max = 2;  // no result fields: both values are inputs solved in place
  s.frames = {{0, "Calculation Method..."}, {1, "Data Values..."}};
  s.lists = {{.index = 0,
              .keyword = "PATM_METHOD_LONG",
              .frame = 0,
              .tooltip = "Calculation Method - Select One From The List"}};
  s.fields = {
      {.dat = 0, .caption = "Elevation:", .calc = 0, .unit_list = "LUS", .frame = 1},
      {.dat = 1, .caption = "Pressure:", .calc = 1, .unit_list = "PUS_ABS", .frame = 1},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Notes}, {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Clear},
                {6, Command::Open},      {7, Command::Cancel}, {8, Command::Help}};
  // Its slot carries the gas-property group, but it takes and publishes nothing.
  if (const Share_Map_Entry* map = Share_Map("CalcAtmoP")) s.share_part = map->part;
  s.solve_for = {0, 1};
  s.default_solve_for = 1;
  s.file_lines = {{File_Line::Kind::Value_Double, Role::DAT, 0},
                  {File_Line::Kind::Value_Double, Role::DAT, 1},
                  {File_Line::Kind::List_Text, Role::UNIT_LST, 0},
                  {File_Line::Kind::List_Text, Role::UNIT_LST, 1},
                  {File_Line::Kind::List_Code, Role::LST, 0},
                  {.kind = File_Line::Kind::Solve_For, .bare = true}};
  s.sample = {"Atmospheric Pressure At 5000 Feet",
              {{{Role::LST, 0}, "National Oceanic And Atmospheric Administration 1976"},
               {{Role::UNIT_LST, 0}, "Feet"},
               {{Role::UNIT_LST, 1}, "Psi (Abs)"},
               {{Role::DAT, 0}, "5000"}},
              1};
  s.help = {"The atmospheric pressure at an elevation, or the elevation at which a method gives an "
            "atmospheric pressure.",
            {"American Gas Association, ASHRAE 2009, Handbook Of Chemistry & Physics, ISHM and ISHM - "
             "Modified, NOAA 1976 (U.S. Standard Atmosphere) and Orvanta: each method's pressure at an "
             "elevation, and its exact inverse for the elevation."}};
  s.report.solved_sentences = {{0, "Elevation"}, {1, "Pressure"}};
  return s;
}

}  // namespace

CalcAtmoP::CalcAtmoP() : Calc_Screen(AtmoP_Spec()) {}

void CalcAtmoP::Run_Calculation(bool report) { Show_Outcome(Run_AtmoP(Snapshot(report)), report); }

void CalcAtmoP::File_Read() {
  // A method code that no entry carries selects the first method.
  if (LST(0)->currentIndex() < 0 || LST(0)->currentIndex() >= LST(0)->count()) LST(0)->setCurrentIndex(0);
}

void CalcAtmoP::Read_Older(const std::string& signature, Calc_Reader& r) {
  if (signature != "KX40_AP" && signature != "KX30_AP" && signature != "KX20_AP") return;
  auto value = [&](int dat) {
    double v = 0;
    if (r.Number(v)) DAT(dat)->setText(QString::fromStdString(Format_Value(v, Decimals_Of(dat))));
  };
  auto unit = [&](int list) {
    std::string text;
    if (r.Item(text)) Select_List_Text(UNIT_LST(list), text);
  };
  if (signature == "KX40_AP")
    for (int i = 0; i <= 2; ++i) r.Number(Field_Decimals[static_cast<size_t>(i)]);
  value(0);
  if (signature != "KX20_AP") value(1);
  unit(0);
  unit(1);
  std::int16_t quantity = 1;  // a file without a pressure solves for it
  if (signature != "KX20_AP") r.Number(quantity);
  Solve_For_Click(quantity);
  Notes = Notes_Texts{};
  if (signature == "KX40_AP") {
    r.Line(Notes.Calc_Title);
    Notes.Notes_Text = Notes_IO(r);
  }
  LST(0)->setCurrentIndex(0);
}

void CalcAtmoP::Print_Calc() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Unknown_Error);
  Gas_Report report(run);
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int list) { return UNIT_LST(list)->currentText().toStdString(); };
  if (run.Begin()) {
    report.Start("Atmospheric Pressure Calculation", Notes, Calc_File_Path);
    report.Field("Elevation", text(0) + " " + unit(0));
    report.Field("Pressure", text(1) + " " + unit(1));
    report.Blank();
    report.Field("Calculation Method", LST(0)->currentText().toStdString());
    const int method = LST(0)->currentIndex() < 0 ? 0 : Get_List_Data(LST(0));
    report.Finish_Notes(Gas_Report::Opening(*this), {"Calculation Method - " + Patm_Method_Ref(method)},
                        Notes.Notes_Text);
  }
  run.Finish();
}

QWidget* Create_CalcAtmoP() { return Create_Screen<CalcAtmoP>(); }

}  // namespace kx
