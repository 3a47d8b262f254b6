#include "devices/screens/rlf_sys_reports.h"

#include <array>
#include <functional>

#include "app/shell/literature_refs.h"
#include "devices/engine/rlf_sys_calc.h"
#include "devices/screens/rlf_schematic_layout.h"
#include "devices/screens/system_report_parts.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "tables/engine/prop_tables.h"

namespace kx {

// The report's own helpers, in a namespace of their own so that the field names they read
// (rss) stay out of the files built with this one.
namespace rlf_sys_report {
namespace {

using namespace rss;

std::string Right_Trimmed(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

// The schematic through the run: a drawing that fails says so itself, and the report still
// prints the rest and ends as a printing error.
Report_Row Schematic_Row(int flag) {
  return Report_Drawing_Part(
      [flag](const Calc_Print_Data& d, std::int16_t& page) { return Print_Rlf_Sys_Schematic(d, flag, page); });
}

// Review date, reviewed by, previous and next review date.
constexpr std::array<int, 4> Review_Dats = {Review_Date, Reviewed_By, Previous_Review, Next_Date};

bool Sizing_Unit_Shown(const Calc_Print_Data& d) { return !d.Hidden(Role::UNIT_LST, Sizing_Factor); }
bool Sizing_Unit_Hidden(const Calc_Print_Data& d) { return d.Hidden(Role::UNIT_LST, Sizing_Factor); }
std::function<bool(const Calc_Print_Data&)> Solved_For(int dat) {
  return [dat](const Calc_Print_Data& d) { return d.Solve_For() == dat; };
}

// DAT(dat) in the unit UNIT_LST(dat) shows; in the one its UNITS label shows.
Row_Text In_List_Unit(int dat) { return {Dat(dat), Unit_List(dat)}; }
Row_Text In_Label_Unit(int dat) { return {Dat(dat), Units_Label(dat)}; }

Report_Rows Compliance_Comparisons() {
  return {Row_Heading("Compliance Data..."),
          Report_Blank(),
          Row_Wrapped("Capacity Comparision..."),
          Row_Two("  Required Capacity", In_Label_Unit(Required_Capacity), "Calculated Relief Valve Capacity", Dat(Capacity)),
          Report_Blank(),
          Row_Wrapped("Pressure Comparision..."),
          Row_Two("  Allowable Build-Up", In_Label_Unit(Allowable_Build_Up), "Maximum Calculated", Dat(Build_Up))};
}

}  // namespace
}  // namespace rlf_sys_report

const Rlf_Sys_Drawing& Rlf_Sys_Drawing_Of(const Calc_Print_Data& d) { return d.Drawing_Or_Default<Rlf_Sys_Drawing>(); }

Rlf_Sys_Drawing& Rlf_Sys_Drawing_In(Calc_Print_Data& d) { return d.Set_Drawing<Rlf_Sys_Drawing>(); }

Report_Drawing Rlf_Sys_Schematic(const Calc_Print_Data& d, int flag) {
  using namespace rss;
  const Shown_Controls v(d);
  const Rlf_Sys_Drawing& drawn = Rlf_Sys_Drawing_Of(d);
  Report_Drawing s;
  s.width_twips = Schematic_Width_Twips;
  s.height_twips = Schematic_Height_Twips;
  const bool captions = flag == 0;
  auto text = [&](int lbl, std::string what) {
    return Report_Drawing::Text{Schematic_Place(lbl).left(), Schematic_Place(lbl).top(), std::move(what)};
  };
  const std::string upstream_text =
      captions ? "Upstream Piping..." : First_Component(v.Components(Upstream_Components), "No Upstream Piping");
  const std::string valve_text = captions ? "Relief Valve..." : "(" + v.List(Valve_Count) + ") " + v.List(Relief_Valve);
  const std::string stack_text =
      captions ? "Stack..." : First_Component(v.Components(Stack_Components), "No Stack Piping");
  s.texts = {text(Upstream_Caption, upstream_text), text(Valve_Caption, valve_text),
             text(Stack_Caption, stack_text)};
  s.lines = {{5700, 1200, 5700, 1440, 0, false, drawn.branch_shown},  // ln 102, then 103: pipe to valve
             {5700, 1200, 6240, 1200, 0, false, drawn.branch_shown},
             {3960, 1500, 6300, 1500, Rlf_Upstream_Colour, true},   // the upstream pipe
             {6600, 900, 6600, 420, Rlf_Stack_Colour, true}};  // the stack
  // The coloured valve always (the blink is stopped for the print), the yellow one over it.
  const QRectF valve = Schematic_Place(Valve_Picture);
  s.pictures = {{valve.left(), valve.top(), valve.width(), valve.height(), drawn.valve_png, true},
                {valve.left(), valve.top(), valve.width(), valve.height(), drawn.yellow_valve_png,
                 drawn.yellow_valve_shown}};
  return s;
}

bool Print_Rlf_Sys_Schematic(const Calc_Print_Data& d, int flag, std::int16_t& page) {
  return Print_Drawing_Section({"Schematic...", [&] { return Rlf_Sys_Schematic(d, flag); },
                                [&d] { d.Pause_Flashing(); }, [&d] { d.Resume_Flashing(); }},
                               page);
}

namespace rlf_sys_report {
namespace {

using namespace rss;

Report_Rows Standard_Rows() {
  Report_Row stack_outlet_atmospheric = Report_Field("Outlet Pressure", In_Label_Unit(Stack_Outlet_Pressure));
  stack_outlet_atmospheric.cells[1].after = " (Set To Atmospheric Pressure)";
  Gas_Print_Flags flags;
  flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Atm_Pressure = flags.Atm_Method = 1;
  auto results = [](Report_Row row) { return Report_With_Results(std::move(row)); };
  auto comment = [&](std::string text) { return results(Row_Wrapped(std::move(text), 0.1)); };
  Report_Row Data_Section;  // "Calculation Data/Results..."
  Data_Section.kind = Report_Kind::Section;
  const Report_Rows rows = Joined({
      {Row_Head("Relief Valve & Piping System Calculation - Standard Report"),
       Data_Section,
       Row_Site(Station_Id), Report_Blank(), Row_Reviews(Review_Dats, false), Row_Filename(), Schematic_Row(0),

       Row_Heading("Upstream Data/Results..."), Report_Blank(),
       Report_Field("Inlet Pressure", In_List_Unit(Inlet_Pressure)),
       Report_Elevation(Elevation),
       Report_Field("Flowing Temperature", In_List_Unit(Temperature)), Report_Field("Flow Rate", In_List_Unit(Flow)),
       Report_Blank(), Row_Components(Upstream_Components, "Upstream Piping"), Report_Blank(),
       Report_Field("Upstream Efficiency", In_List_Unit(Upstream_Efficiency)),
       Report_Field("Upstream Flow Equation", Data_List(Upstream_Equation)), Report_Blank(),
       Report_Field("Outlet Pressure", Dat(Upstream_Outlet)),
       Report_Field("Maximum Velocity", In_List_Unit(Upstream_Velocity)),

       Row_Heading("Relief Valve Data/Results..."), Report_Blank(),
       Report_Field("Relief Valve Size/Type", Data_List(Relief_Valve))},
      Sizing_Factor_Rows(Sizing_Factor),
      {Report_Field("Number Of Valves", Data_List(Valve_Count)), Report_Blank(),
       Report_Field("Set Pressure", In_Label_Unit(Set_Pressure)),
       Report_Field("Minimum Build-Up Pressure", In_Label_Unit(Min_Build_Up)), Report_Blank(),
       Report_Field("Downstream Flow Rate", In_Label_Unit(Downstream_Flow)), Report_Blank(),
       Report_Field("Inlet (Build-Up) Pressure", Dat(Valve_Inlet)), Report_Field("Outlet (Back) Pressure", Dat(Valve_Outlet)),
       Report_Field("Flow Rate", Dat(Valve_Flow)), Report_Field("Outlet Velocity", Dat(Valve_Velocity)), Report_Blank(),
       Row_Wrapped("Operating Status..."), Row_Wrapped(Dat(Status), 0.1),

       Row_Heading("Stack Piping Data/Results..."), Report_Blank(),
       Row_Components(Stack_Components, "Stack Piping"), Report_Blank(),
       Report_Field("Stack Efficiency", In_Label_Unit(Stack_Efficiency)),
       Report_Field("Stack Flow Equation", Data_List(Stack_Equation)), Report_Blank(),
       Report_Only(stack_outlet_atmospheric, While_Checked(Atmospheric_Outlet)),
       Report_Only(Report_Field("Outlet Pressure", In_Label_Unit(Stack_Outlet_Pressure)), While_Not_Checked(Atmospheric_Outlet)),
       Report_Only(Report_Blank(), While_Checked(Sonic_Limit)),
       Report_Only(Row_Wrapped("The Stack Flow Rate May Be Limited To Sonic Velocity"), While_Checked(Sonic_Limit)),
       Report_Blank(), Report_Field("Inlet Pressure", Dat(Stack_Inlet)), Report_Field("Flow Rate", Dat(Stack_Flow)),
       Report_Field("Maximum Velocity", Dat(Stack_Velocity)),

       Row_Heading("Compliance Data/Results..."), Report_Blank(),
       Report_Field("Required Relief Valve & Stack Capacity", In_Label_Unit(Required_Capacity)),
       Report_Field("Calculated Capacity", Dat(Capacity)), Report_Blank(),
       Report_Field("Allowable Build-Up Pressure", In_Label_Unit(Allowable_Build_Up)),
       Report_Field("Calculated Maximum Pressure", Dat(Build_Up)), Report_Blank(),
       Report_Field("Maximum Allowable Velocity", In_Label_Unit(Allowable_Velocity)),
       Report_Field("Calculated Maximum Value", Dat(Largest_Velocity)),
       Report_Gas_Block(flags),

       Report_Custom([](const Calc_Print_Data&, std::int16_t& page) { Print_Notes_Heading(page); }), Report_Blank(),
       results(Report_Only(Row_Wrapped("The Inlet Pressure value was calculated."), Solved_For(Inlet_Pressure))),
       results(Report_Only(Row_Wrapped("The Flow Rate value was calculated."), Solved_For(Flow))),
       results(Report_Blank()), results(Row_Wrapped("Comments:")),
       comment("The Upstream Elevation is used for all piping and devices."),
       comment("The Upstream Flowing Temperature is used for all piping and devices."),
       comment("The Relief Valve Set Pressure is assumed to be sensed at the Relief Valve inlet."),
       comment("The Downstream Flow Rate is applied at the downstream end of the Upstream Piping."),
       Report_Status("*** Calculation Not Completed ***"),

       Report_Blank(), Row_Wrapped("References:"),
       Report_Expanded([](const Calc_Print_Data& d) {
         return Pipe_Equation_Rows(d, {{"Upstream Pipe Flow Equation - ", Upstream_Equation},
                                       {"Stack Pipe Flow Equation - ", Stack_Equation}});
       }),
       Report_Expanded([](const Calc_Print_Data& d) {
         // Without a chosen valve there is no equation to cite and no data sheet to name.
         const int row = d.Code(Role::DAT_LST, Relief_Valve);
         Device_Lines valve{.name = "Relief Valve"};
         if (const Relief_Record* r = Relief_Row(row))
           valve = {true, "Relief Valve", Relief_Eq_Ref(row), Right_Trimmed(r->reference.Value()),
                    Right_Trimmed(r->description.Value())};
         return Device_Notes_Rows({valve}, d.notes.Notes_Text);
       })},
  });
  return rows;
}

Report_Rows Inspection_Rows() {
  Report_Row sizing_with_unit = Row_Two("Sizing Factor", In_List_Unit(Sizing_Factor), "Set Pressure",
                                        {Dat(Set_Pressure), Unit_List(Inlet_Pressure)});
  Report_Row sizing_alone = sizing_with_unit;
  sizing_alone.cells[1] = Dat(Sizing_Factor);
  const Report_Rows rows = Joined({
      {Row_Inspection_Opening("Relief Valve & Piping System - Inspection", Station_Id, Previous_Review),
       Row_Heading("Relief Valve Data..."), Report_Blank(),
       Row_Relief_Count(Relief_Valve, Valve_Count),
       Report_Only(sizing_with_unit, Sizing_Unit_Shown), Report_Only(sizing_alone, Sizing_Unit_Hidden),
       Row_Two("Inlet (Build-Up) Pressure", Dat(Valve_Inlet), "Outlet (Back) Pressure", Dat(Valve_Outlet)),
       Report_Field("Calculated Capacity", Dat(Valve_Flow))},
      Compliance_Comparisons(),
      {Row_Heading("Field Inspection..."), Report_Blank(),
       Row_Check_List(),
       Report_Field("Set Point...", ""),
       Report_Field({"Relief Valve - Initial: __________     Final: __________ ", Unit_List(Inlet_Pressure), " "}, ""),
       Row_Inspection_Closing()},
  });
  return rows;
}

Report_Rows Short_Rows() {
  const Report_Rows rows = Joined({
      {Row_Head("Relief Valve & Piping System Calculation - Short Report", 1), Row_Site(Station_Id),
       Row_Reviews(Review_Dats, true),
       Row_Filename_If_Any(),
       Schematic_Row(1),
       Row_Heading("Relief Valve Data/Results..."), Report_Blank()},
      Sizing_Factor_Rows(Sizing_Factor),
      {Row_Two("Set Pressure", In_Label_Unit(Set_Pressure), "Minimum Build-Up Pressure", In_Label_Unit(Min_Build_Up)),
       Row_Two("Inlet (Build-Up) Pressure", Dat(Valve_Inlet), "Outlet (Back) Pressure", Dat(Valve_Outlet)),
       Report_Field("Flow Rate", Dat(Valve_Flow)), Report_Blank(),
       Report_Field("Minimum Downstream Flow Rate", In_Label_Unit(Downstream_Flow)), Report_Blank(),
       Row_Wrapped("Operating Status..."), Row_Wrapped(Dat(Status), 0.1)},
      Compliance_Comparisons(),
      {Row_Closing_Notes()},
  });
  return rows;
}

}  // namespace
}  // namespace rlf_sys_report

Report_Spec Rlf_Sys_Report() {
  using namespace rlf_sys_report;
  return Standard_Styled_Report(Standard_Rows(), Inspection_Rows(), Short_Rows());
}

}  // namespace kx
