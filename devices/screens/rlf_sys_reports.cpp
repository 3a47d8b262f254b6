#include "devices/screens/rlf_sys_reports.h"

#include <QComboBox>
#include <cctype>
#include <cstdlib>

#include "app/frame/calc_screen.h"
#include "app/shell/literature_refs.h"
#include "common/messenger.h"
#include "devices/screens/rlf_schematic.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "report/qt/qt_surface.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

class Shown {
 public:
  explicit Shown(const Rlf_Sys_Print_Data& d) : d_(d) {}
  const std::string& Dat(int i) const { return d_.shown.Text(Role::DAT, i); }
  const std::string& Unit(int i) const { return d_.shown.Text(Role::UNIT_LST, i); }
  const std::string& List(int i) const { return d_.shown.Text(Role::DAT_LST, i); }
  int Code(int list) const { return d_.shown.Code(Role::DAT_LST, list); }
  // A UNITS label's caption; where the screen has none, the unit list it repeats.
  std::string Units(int i) const {
    if (d_.shown.controls.count({Role::UNITS, i})) return d_.shown.Text(Role::UNITS, i);
    switch (i) {
      case 1: return Unit(0);
      case 7: case 8: case 9: case 12: return Unit(2);
      case 10: case 11: return Unit(5);
      case 22: return Unit(101);
      default: return "";
    }
  }
  std::string Elevation_Caption() const {
    return d_.shown.controls.count({Role::LBL, 3}) ? d_.shown.Text(Role::LBL, 3) : "Elevation:";
  }
  const std::vector<std::string>& Components(int list) const { return d_.shown.State(Role::COMP, list).lines; }
  bool Checked(int ck) const { return d_.shown.State(Role::CK, ck).checked; }
  // DAT(102) with its area unit while the unit list shows, alone while it is hidden.
  std::string Sizing_Factor() const { return d_.sizing_unit_shown ? With(Dat(102), Unit(102)) : Dat(102); }
  static std::string With(const std::string& value, const std::string& unit) { return value + " " + unit; }

 private:
  const Rlf_Sys_Print_Data& d_;
};

// The chosen valve's row of the relief-valve table; nullptr for none (no entry chosen, or a
// row beyond the table), so that no line of a valve's data is printed for it.
const Relief_Record* Relief_Row(int row) {
  const auto& t = Relief_Table();
  return row > 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}

std::string Right_Trimmed(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

std::string First_Component(const std::vector<std::string>& list, const std::string& none) {
  if (list.empty()) return none;
  return list.size() == 1 ? list[0] : list[0] + "...";
}

// The leading whole number of a text; 0 when it does not begin with one.
long Leading_Number(const std::string& text) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '+' || text[0] == '-')) return 0;
  return std::strtol(text.c_str(), nullptr, 10);
}

// The schematic through the run: a drawing that fails says so itself, and the report still
// prints the rest and ends as a printing error.
void Schematic_Step(Report_Steps& p, const Rlf_Sys_Print_Data& d, int flag) {
  p.Do([&] {
    if (!Print_Rlf_Sys_Schematic(d, flag, p.Page())) p.Run().Part_Failed();
  });
}

void Head(Report_Steps& p, const Rlf_Sys_Print_Data& d, const std::string& kind, int no_blank) {
  p.Do([&] { Print_Title(kind, d.notes.Calc_Title, p.Page()); });
  p.Do([&] { Print_Project(1, d.notes.Project_ID, d.notes.Prepared_By, d.notes.Reviewed_By, p.Page(), no_blank); });
}

void Compliance_Comparisons(Report_Steps& p, const Shown& v) {
  p.Heading("Compliance Data...");
  p.Blank();
  p.Wrapped("Capacity Comparision...");
  p.Two("  Required Capacity", Shown::With(v.Dat(11), v.Units(11)), "Calculated Relief Valve Capacity", v.Dat(114));
  p.Blank();
  p.Wrapped("Pressure Comparision...");
  p.Two("  Allowable Build-Up", Shown::With(v.Dat(12), v.Units(12)), "Maximum Calculated", v.Dat(115));
}

}  // namespace

Rlf_Sys_Print_Data Rlf_Sys_Print_Data_Of(const Calc_Screen& screen) {
  Rlf_Sys_Print_Data d;
  d.shown = screen.Snapshot(false);
  d.notes = screen.Notes;
  d.calc_path = screen.Calc_File_Path;
  d.gas = screen.Screen_Gas_Record;
  screen.Gas_Block_Values(d.patm, d.z);
  d.results_shown = screen.Results_Shown;
  if (const QComboBox* area = screen.UNIT_LST(102)) d.sizing_unit_shown = !area->isHidden();
  return d;
}

Report_Drawing Rlf_Sys_Schematic(const Rlf_Sys_Print_Data& d, int flag) {
  const Shown v(d);
  Report_Drawing s;
  s.width_twips = Schematic_Width_Twips;
  s.height_twips = Schematic_Height_Twips;
  const bool captions = flag == 0;
  auto text = [&](int lbl, std::string what) {
    return Report_Drawing::Text{Schematic_Place(lbl).left(), Schematic_Place(lbl).top(), std::move(what)};
  };
  s.texts = {text(1000, captions ? "Upstream Piping..." : First_Component(v.Components(0), "No Upstream Piping")),
             text(1001, captions ? "Relief Valve..." : "(" + v.List(0) + ") " + v.List(6)),
             text(1002, captions ? "Stack..." : First_Component(v.Components(1), "No Stack Piping"))};
  s.lines = {{5700, 1200, 5700, 1440, 0, false, d.branch_shown},  // ln 102, then 103: pipe to valve
             {5700, 1200, 6240, 1200, 0, false, d.branch_shown},
             {3960, 1500, 6300, 1500, Rlf_Upstream_Colour, true},   // the upstream pipe
             {6600, 900, 6600, 420, Rlf_Stack_Colour, true}};  // the stack
  // The coloured valve always (the blink is stopped for the print), the yellow one over it.
  const QRectF valve = Schematic_Place(100);
  s.pictures = {{valve.left(), valve.top(), valve.width(), valve.height(), d.valve_png, true},
                {valve.left(), valve.top(), valve.width(), valve.height(), d.yellow_valve_png, d.yellow_valve_shown}};
  return s;
}

bool Print_Rlf_Sys_Schematic(const Rlf_Sys_Print_Data& d, int flag, std::int16_t& page) {
  Report_Dialog_Flag() = 0;
  if (d.pause_flashing) d.pause_flashing();
  if (Hooks().process_events) Hooks().process_events();
  bool drawn = true;
  try {
    Print_Drawing(Rlf_Sys_Schematic(d, flag), "Schematic...", page);
  } catch (const std::exception&) {
    Msg().Error("Error Printing Schematic...");
    Report_Dialog_Flag() = -1;
    drawn = false;
  }
  if (d.resume_flashing) d.resume_flashing();
  return drawn;
}

int Print_Rlf_Sys_Standard(const Rlf_Sys_Print_Data& d) {
  const Shown v(d);
  Report_Run run(Prompt_Check_Printer, 0);
  if (run.Begin()) {
    Report_Steps p(run);
    using S = Shown;
    Head(p, d, "Relief Valve & Piping System Calculation - Standard Report", 0);
    p.Do([&] { Print_Section(0, p.Page()); });

    p.Heading("General Data...");
    p.Blank();
    p.Field("Station Identification", v.Dat(13));
    p.Field("Station Description", v.Dat(14));
    p.Field("District Identification", v.Dat(15));
    p.Field("Legal Description", v.Dat(16));
    p.Field("Location", v.Dat(17));
    p.Blank();
    p.Field("Review Date", v.Dat(18));
    p.Field("Reviewed By", v.Dat(20));
    p.Field("Previous Review Date", v.Dat(6));
    p.Field("Next Review Date", v.Dat(19));
    p.Do([&] { Print_Filename(d.calc_path, p.Page()); });
    Schematic_Step(p, d, 0);

    auto components = [&](int list, const std::string& name) {
      p.Do([&] {
        Print_Component_List(v.Components(list), "The Piping Components Of The " + name + " Are...",
                             "No Components Are Defined For The " + name, 0, "", 1, p.Page());
      });
    };
    p.Heading("Upstream Data/Results...");
    p.Blank();
    p.Field("Inlet Pressure", S::With(v.Dat(2), v.Unit(2)));
    p.Do([&] {
      Print_Elevation_Line(d.gas.Patm_Method, Trim_Caption(v.Elevation_Caption()), v.Dat(3), v.Unit(3), p.Page());
    });
    p.Field("Flowing Temperature", S::With(v.Dat(4), v.Unit(4)));
    p.Field("Flow Rate", S::With(v.Dat(5), v.Unit(5)));
    p.Blank();
    components(0, "Upstream Piping");
    p.Blank();
    p.Field("Upstream Efficiency", S::With(v.Dat(0), v.Unit(0)));
    p.Field("Upstream Flow Equation", v.List(1));
    p.Blank();
    p.Field("Outlet Pressure", v.Dat(100));
    p.Field("Maximum Velocity", S::With(v.Dat(101), v.Unit(101)));

    p.Heading("Relief Valve Data/Results...");
    p.Blank();
    p.Field("Relief Valve Size/Type", v.List(6));
    p.Field("Sizing Factor", v.Sizing_Factor());
    p.Field("Number Of Valves", v.List(0));
    p.Blank();
    p.Field("Set Pressure", S::With(v.Dat(7), v.Units(7)));
    p.Field("Minimum Build-Up Pressure", S::With(v.Dat(8), v.Units(8)));
    p.Blank();
    p.Field("Downstream Flow Rate", S::With(v.Dat(10), v.Units(10)));
    p.Blank();
    p.Field("Inlet (Build-Up) Pressure", v.Dat(103));
    p.Field("Outlet (Back) Pressure", v.Dat(104));
    p.Field("Flow Rate", v.Dat(105));
    p.Field("Outlet Velocity", v.Dat(116));
    p.Blank();
    p.Wrapped("Operating Status...");
    p.Wrapped(v.Dat(106), 0.1);

    p.Heading("Stack Piping Data/Results...");
    p.Blank();
    components(1, "Stack Piping");
    p.Blank();
    p.Field("Stack Efficiency", S::With(v.Dat(1), v.Units(1)));
    p.Field("Stack Flow Equation", v.List(21));
    p.Blank();
    p.Field("Outlet Pressure", S::With(v.Dat(9), v.Units(9)) + (v.Checked(0) ? " (Set To Atmospheric Pressure)" : ""));
    if (v.Checked(1)) {
      p.Blank();
      p.Wrapped("The Stack Flow Rate May Be Limited To Sonic Velocity");
    }
    p.Blank();
    p.Field("Inlet Pressure", v.Dat(107));
    p.Field("Flow Rate", v.Dat(109));
    p.Field("Maximum Velocity", v.Dat(110));

    p.Heading("Compliance Data/Results...");
    p.Blank();
    p.Field("Required Relief Valve & Stack Capacity", S::With(v.Dat(11), v.Units(11)));
    p.Field("Calculated Capacity", v.Dat(114));
    p.Blank();
    p.Field("Allowable Build-Up Pressure", S::With(v.Dat(12), v.Units(12)));
    p.Field("Calculated Maximum Pressure", v.Dat(115));
    p.Blank();
    p.Field("Maximum Allowable Velocity", S::With(v.Dat(22), v.Units(22)));
    p.Field("Calculated Maximum Value", v.Dat(113));

    Gas_Print_Flags flags;
    flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = flags.Atm_Pressure = flags.Atm_Method = 1;
    p.Do([&] { Print_Gas_Block(d.gas, flags, d.patm, d.z, p.Page()); });

    p.Do([&] { Print_Notes_Heading(p.Page()); });
    p.Blank();
    if (d.results_shown) {
      if (d.shown.solve_for == 2) p.Wrapped("The Inlet Pressure value was calculated.");
      if (d.shown.solve_for == 5) p.Wrapped("The Flow Rate value was calculated.");
      p.Blank();
      p.Wrapped("Comments:");
      p.Wrapped("The Upstream Elevation is used for all piping and devices.", 0.1);
      p.Wrapped("The Upstream Flowing Temperature is used for all piping and devices.", 0.1);
      p.Wrapped("The Relief Valve Set Pressure is assumed to be sensed at the Relief Valve inlet.", 0.1);
      p.Wrapped("The Downstream Flow Rate is applied at the downstream end of the Upstream Piping.", 0.1);
    } else {
      p.Wrapped("*** Calculation Not Completed ***");
    }

    p.Blank();
    p.Wrapped("References:");
    p.Wrapped("Upstream Pipe Flow Equation - " + Pipe_Eq_Ref(v.Code(1)), 0.1);
    p.Wrapped("Stack Pipe Flow Equation - " + Pipe_Eq_Ref(v.Code(21)), 0.1);
    // Without a chosen valve there is no equation to cite and no data sheet to name.
    const int row = v.Code(6);
    const Relief_Record* valve = Relief_Row(row);
    if (valve) {
      p.Do([&] { Print_Wrapped("Relief Valve Flow - " + Relief_Eq_Ref(row), 0.1, p.Page()); });
      if (const std::string ref = Right_Trimmed(valve->reference.Value()); !ref.empty())
        p.Wrapped("Relief Valve Data - " + ref, 0.1);
    }
    p.Blank();
    p.Wrapped("Notes:");
    if (valve) {
      if (const std::string text = Right_Trimmed(valve->description.Value()); !text.empty()) {
        p.Blank();
        p.Wrapped("Relief Valve Description - " + text, 0.1);
      }
    }
    p.Wrapped(d.notes.Notes_Text, 0.1);
  }
  return run.Finish();
}

int Print_Rlf_Sys_Inspection(const Rlf_Sys_Print_Data& d) {
  const Shown v(d);
  Report_Run run(Prompt_Check_Printer, 1);  // the form's footers carry no date
  if (run.Begin()) {
    Report_Steps p(run);
    using S = Shown;
    p.Do([&] { Print_Title("Relief Valve & Piping System - Inspection", d.notes.Calc_Title, p.Page()); });
    p.Do([] { Print_Below_Title(); });
    p.Blank();
    p.Two_Wide("District", v.Dat(15), "Station No", v.Dat(13));
    p.Two_Wide("Location", v.Dat(17), "Legal", v.Dat(16));
    p.Field("Description", v.Dat(14));
    if (!d.calc_path.empty()) p.Field("Filename", d.calc_path);
    p.Field("Previous Inspection Date", v.Dat(6));
    p.Blank();
    p.Wrapped("Notes:");
    p.Wrapped(d.notes.Notes_Text, 0.1);

    p.Heading("Relief Valve Data...");
    p.Blank();
    const std::string plural = Leading_Number(v.List(0)) > 1 ? "s" : "";
    p.Two("Relief Valve Size/Type", v.List(6), "(" + v.List(0) + ") Valve" + plural, "");
    p.Two("Sizing Factor", v.Sizing_Factor(), "Set Pressure", S::With(v.Dat(7), v.Unit(2)));
    p.Two("Inlet (Build-Up) Pressure", v.Dat(103), "Outlet (Back) Pressure", v.Dat(104));
    p.Field("Calculated Capacity", v.Dat(105));

    Compliance_Comparisons(p, v);

    p.Heading("Field Inspection...");
    p.Blank();
    const std::string boxes = "[    ]    [    ]    [    ]";
    auto row = [&](const std::string& left, const std::string& left_boxes, const std::string& right,
                   const std::string& right_boxes) {
      p.Do([&] { Print_Four_Fields_Weighted(left, "", left_boxes, "", right, "", right_boxes, "", p.Page(), 1, 0.5f, 1, 0.5f); });
    };
    row("", "  Y       N        X  ", "", "  Y       N        X  ");
    const char* items[9][2] = {{"1. Vault/Building OK?", "10. Regulators Lock-Up OK?"},
                               {"2. Paint OK?", "11. Regulator Internals Inspected?"},
                               {"3. Site Protection OK?", "12. Relief/OPP Operated?"},
                               {"4. Required Signs Installed?", "13. Relief/OPP Lock-Up OK?"},
                               {"5. All Vents Cleared?", "14. OPP Internals Inspected?"},
                               {"6. Strainer Cleaned?", "15. Press Recorder Tested?"},
                               {"7. All Valves Operational?", "16. Atmospheric Corrosion OK?"},
                               {"8. Required Locks Installed?", "17. Other (see below)"},
                               {"9. Regulators Operated?", ""}};
    for (const auto& item : items) row(item[0], boxes, item[1], *item[1] ? boxes : "");

    p.Blank();
    p.Field("Other", "", 1);
    p.Blank();
    p.Field("Set Point...", "");
    p.Field("Relief Valve - Initial: __________     Final: __________ " + v.Unit(2) + " ", "");
    p.Blank();
    p.Field("Comments", "", 1);
    p.Blank();
    p.Two("Inspected By:______________________________", "", "Date:_______________", "");
  }
  return run.Finish();
}

int Print_Rlf_Sys_Short(const Rlf_Sys_Print_Data& d) {
  const Shown v(d);
  Report_Run run(Prompt_Check_Printer, 0);
  if (run.Begin()) {
    Report_Steps p(run);
    using S = Shown;
    Head(p, d, "Relief Valve & Piping System Calculation - Short Report", 1);
    p.Heading("General Data...");
    p.Blank();
    p.Field("Station Identification", v.Dat(13));
    p.Field("Station Description", v.Dat(14));
    p.Field("District Identification", v.Dat(15));
    p.Field("Legal Description", v.Dat(16));
    p.Field("Location", v.Dat(17));
    p.Two("Review Date", v.Dat(18), "Reviewed By", v.Dat(20));
    p.Two("Previous Review Date", v.Dat(6), "Next Review Date", v.Dat(19));
    if (!d.calc_path.empty()) p.Field("Filename", d.calc_path);
    Schematic_Step(p, d, 1);

    p.Heading("Relief Valve Data/Results...");
    p.Blank();
    p.Field("Sizing Factor", v.Sizing_Factor());
    p.Two("Set Pressure", S::With(v.Dat(7), v.Units(7)), "Minimum Build-Up Pressure", S::With(v.Dat(8), v.Units(8)));
    p.Two("Inlet (Build-Up) Pressure", v.Dat(103), "Outlet (Back) Pressure", v.Dat(104));
    p.Field("Flow Rate", v.Dat(105));
    p.Blank();
    p.Field("Minimum Downstream Flow Rate", S::With(v.Dat(10), v.Units(10)));
    p.Blank();
    p.Wrapped("Operating Status...");
    p.Wrapped(v.Dat(106), 0.1);

    Compliance_Comparisons(p, v);

    p.Do([&] { Print_Notes_Heading(p.Page()); });
    p.Blank();
    p.Wrapped(d.notes.Notes_Text, 0.1);
  }
  return run.Finish();
}

int Print_Rlf_Sys_Report(const Rlf_Sys_Print_Data& data, int report_style) {
  Printer_Surface_Scope printer;
  if (report_style == 1) return Print_Rlf_Sys_Inspection(data);
  if (report_style == 2) return Print_Rlf_Sys_Short(data);
  return Print_Rlf_Sys_Standard(data);
}

}  // namespace kx
