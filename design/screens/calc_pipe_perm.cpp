// Pipe Permeation: the gas lost through the walls of a list of plastic pipe segments at one
// average pressure and one permeability coefficient. The calculation is the design engine's
// (design/engine/permeation_calc.h); what is here is its declaration, with its file and report.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "design/engine/permeation_calc.h"
#include "design/screens/pipe_design_screens.h"
#include "report/engine/report.h"
#include "utilities/screens/select_data.h"

namespace kx {

namespace {

constexpr int Permeation_Table = 16;

// A value with its unit, or a rate: the value, its unit, "per" and the time or length unit.
Report_Row Field_Row(std::string label, int dat, int unit, int per = -1) {
  if (per < 0) return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, unit});
  Report_Row row = Report_Expanded([label, dat, unit, per](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{Report_Value(label, Value_With_Unit(s.Dat(dat),
                                                                       s.Unit(unit) + " per " +
                                                                           s.Unit(per)))};
  });
  return row;
}

Screen_Spec Perm_Spec() {
  using namespace perm;
  Screen_Spec s = Catalogue_Spec("CalcPipePerm");
  s.input_decimals_max = 1;
  s.result_decimals_max = 101;
  s.frames = {{Pipe_Frame, "Pipe Data..."}, {Results_Frame, "Calculated Values..."}};
  s.headings = {{Conditions_Heading, "Conditions...", Pipe_Frame, Pressure},
                {Segments_Heading, "Segments...", Pipe_Frame}};
  s.fields = {
      {.dat = Pressure,
       .caption = "Pressure:",
       .lbl = Pressure_Label,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame},
      {.dat = Permeability,
       .caption = "Permeability:",
       .lbl = Permeability_Label,
       .unit_list = "PERMUS",
       .unit = "Ft3-mil/ft2-day-atm",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {{Select_Permeability, "?", "Click To Display A Selection List",
                    [](Calc_Screen& screen) {
                      // Picked or cancelled, the focus moves on.
                      QComboBox* units = screen.UNIT_LST(Permeability);
                      if (Pick_Reference_Field(Permeation_Table, screen.DAT(Permeability),
                                               screen.Decimals_Of(Permeability), units->currentText().toStdString(),
                                               units))
                        screen.CK_Calc();
                      Next_Field(screen.CMD(Select_Permeability));
                    }}}},
      {.dat = Lost_Volume,
       .caption = "Lost Gas Volume:",
       .lbl = Lost_Volume_Label,
       .unit_list = "VOLUS",
       .unit = "Cf",
       .frame = Results_Frame,
       .per_units = "TIMEUS",
       .per_index = Volume_Time_Units,
       .per_entry = 3,
       .per_lbl = Volume_Per_Label},
      {.dat = Area_Ratio,
       .caption = "Total Pipe Area / Wall Thickness:",
       .lbl = Area_Ratio_Label,
       .unit_list = "AUS",
       .unit = "Inches sq",
       .frame = Results_Frame,
       .per_units = "DUS",
       .per_index = Area_Thickness_Units,
       .per_entry = 5,
       .per_lbl = Area_Per_Label},
  };
  // Segments only: the dialog's fitting tab is not offered here.
  s.component_lists = {{.index = Segments,
                        .frame = Pipe_Frame,
                        .add = Add_Segment,
                        .remove = Delete_Segment,
                        .insert = Insert_Segment,
                        .clear = Clear_Segments,
                        .fittings = 0,
                        .report_heading = "Pipe Segments..."}};
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {6, Command::Open},
                {11, Command::Cancel},   {12, Command::Clear}, {17, Command::Help}};
  for (int dat : {Pressure, Permeability})
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = dat, .read_single = true});
  for (int unit : {Pressure, Permeability, Lost_Volume, Area_Ratio, Volume_Time_Units, Area_Thickness_Units})
    s.file_lines.push_back({File_Line::Kind::List_Text, Role::UNIT_LST, unit});
  s.file_lines.push_back({File_Line::Kind::List_Lines, Role::COMP, Segments});
  s.base_cond_screen = true;  // "Set Base Conditions" stays disabled while it is open
  s.share_part = Share_Part::Full;
  s.share = Share_Links(
      "CalcPipePerm",
      {Share_Value("Inlet_Pressure", {Role::DAT, Pressure}), Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}),
       Share_Value("Volume_Units", {Role::UNIT_LST, Lost_Volume}), Share_Components("Component_List(0)", Segments)});
  // The area ratio's thickness unit follows the group's diameter unit; this screen has none of
  // its own to publish.
  s.share.push_back(
      {.field = "Diameter_Units", .role = Role::UNIT_LST, .index = Area_Thickness_Units, .when = [](const QWidget*) {
         return false;
       }});
  s.report = {"Pipe Premeation Calculation",
              {Report_Component_List(Segments), Report_Blank(), Field_Row("Average Pressure", Pressure, Pressure),
               Field_Row("Average Premeability", Permeability, Permeability), Report_Blank(),
               Field_Row("Total Lost Gas Volume", Lost_Volume, Lost_Volume, Volume_Time_Units),
               Field_Row("Total Pipe Area / Wall Thickness", Area_Ratio, Area_Ratio, Area_Thickness_Units)},
              {"Calculation Method - Plastic Pipe Institute, Handbook of Polyethylene Pipe, Second Edition, 2008."}};
  s.report.prompt = Prompt_Unknown_Error;
  s.report.notes_blank_with_results = false;
  s.sample = {"Two Inch Polyethylene Main",
              {{{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "60"},
               {{Role::UNIT_LST, Permeability}, "Ft3-mil/ft2-day-atm"},
               {{Role::DAT, Permeability}, "0.021"},
               {{Role::COMP, Segments}, "P: 2 IPS PE SDR11  L: 1000 Feet"},
               {{Role::UNIT_LST, Lost_Volume}, "Cf"},
               {{Role::UNIT_LST, Volume_Time_Units}, "Day"},
               {{Role::UNIT_LST, Area_Ratio}, "Inches sq"},
               {{Role::UNIT_LST, Area_Thickness_Units}, "Inches"}}};
  s.help = {"The gas lost by permeation through the walls of plastic pipe: Q = K x S x P, with K the "
            "permeability coefficient, P the average pressure in atmospheres and S the sum over the pipe "
            "segments of each segment's outside wall area divided by its wall thickness.",
            {"Calculation Method - Plastic Pipe Institute, Handbook of Polyethylene Pipe, Second Edition, 2008."}};
  return s;
}

class CalcPipePerm : public Calc_Screen {
 public:
  CalcPipePerm() : Calc_Screen(Perm_Spec()) {}

 protected:
  void Run_Calculation(bool report) override { Show_Outcome(Run_Pipe_Perm(Snapshot(report)), report); }
};

}  // namespace

QWidget* Create_CalcPipePerm() { return Create_Screen<CalcPipePerm>(); }

}  // namespace kx
