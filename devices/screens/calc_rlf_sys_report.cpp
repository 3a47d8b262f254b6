// The relief valve and piping system's reports: the standard report, the inspection form and
// the short report, and the schematic they print.
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "app/base/app_context.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/literature_refs.h"
#include "common/globals.h"
#include "devices/screens/calc_rlf_sys.h"
#include "report/engine/report.h"
#include "report/engine/report_surface.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_output.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The valve picture as the printer gets it: the screen image, 32 by 32 pixels.
std::string Valve_Png() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rlf_Schematic_State only_valve{.upstream = false, .valve = true, .valve_yellow = false, .stack = false};
    const QRectF place = Schematic_Place(100);
    Rlf_Schematic_Texts none{"", "", ""};
    // Drawn with the picture's corner at the image's origin, 32 pixels for its 480 twips.
    Draw_Rlf_Schematic(p, -place.topLeft() * (32.0 / 480), 32.0 / 480, only_valve, none, 0, 0, false);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace

void CalcRlfSys::Print_Schematic(int flag, std::int16_t& page) {
  Dialog_Flag() = 0;
  // The printed schematic shows every item, whatever the blink has hidden.
  const int held = Pref_Option(4);
  if (Pref_Options().size() > 4) Pref_Options()[4] = 0;
  Tab_Shown();
  try {
    float left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
    Get_Page_Layout(left, right, top, bottom, width, height);
    const double scale = width / Schematic_Width_Twips;
    Report_Surface& s = Surface();
    const double end = s.Y + Schematic_Height_Twips * scale;
    Print_Heading("Schematic...", page, 0);
    const double origin = s.Y;
    const Rlf_Schematic_Texts texts = Schematic_Texts(flag);
    const std::pair<int, const std::string*> labels[] = {{1000, &texts.upstream}, {1001, &texts.valve},
                                                          {1002, &texts.stack}};
    for (const auto& [item, text] : labels) {
      const QRectF r = Schematic_Place(item);
      s.X = left + r.left() * scale;
      s.Y = origin + r.top() * scale;
      s.Print(*text, false);
    }
    // Pens of 0.01 and 0.02 inch in whole printer pixels, in the colours of the screen's items.
    const double twips_per_pixel = s.Twips_Per_Pixel_Y();
    const int thin = std::max(1, static_cast<int>(std::lround(14.4 / twips_per_pixel)));
    const int thick = std::max(1, static_cast<int>(std::lround(28.8 / twips_per_pixel)));
    auto line = [&](double x1, double y1, double x2, double y2, int w, std::uint32_t colour) {
      s.Draw_Pen_Line(left + x1 * scale, origin + y1 * scale, left + x2 * scale, origin + y2 * scale, w, colour);
    };
    line(5700, 1200, 5700, 1440, thin, Rlf_Branch_Colour);
    line(5700, 1200, 6240, 1200, thin, Rlf_Branch_Colour);
    line(3960, 1500, 6300, 1500, thick, Rlf_Upstream_Colour);
    line(6600, 900, 6600, 420, thick, Rlf_Stack_Colour);
    const QRectF valve = Schematic_Place(100);
    s.Draw_Image(left + valve.left() * scale, origin + valve.top() * scale, valve.width() / 1440,
                 valve.height() / 1440, Valve_Png());
    s.Y = end;
    s.X = left;
    Print_Empty_Line();
    Print_Empty_Line();
  } catch (const std::exception&) {
    Msg().Error("Error Printing Schematic...");
    Dialog_Flag() = -1;
  }
  if (Pref_Options().size() > 4) Pref_Options()[4] = held;
  Tab_Shown();
}

void CalcRlfSys::Print_Calc() {
  switch (Report_Style()) {
    case 1: Print_Calc_Inspection(); break;
    case 2: Print_Calc_Short(); break;
    default: Print_Standard(); break;
  }
}

void CalcRlfSys::Print_Standard() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto unit = [this](int i) { return UNIT_LST(i)->currentText().toStdString(); };
  auto units = [this](int i) { return UNITS(i) ? UNITS(i)->text().toStdString() : std::string(); };
  auto list = [this](int i) { return DAT_LST(i)->currentText().toStdString(); };
  auto field = [&](const std::string& label, const std::string& value) {
    run.Step([&] { Print_Field(label, value, page); });
  };
  auto line = [&](const std::string& s, double indent) { run.Step([&] { Print_Wrapped(s, indent, page); }); };
  auto blank = [&] { run.Step([] { Print_Empty_Line(); }); };
  auto heading = [&](const std::string& h) {
    run.Step([&] { Print_Heading(h, page, 0); });
    blank();
  };
  auto entries = [this](int i) {
    std::vector<std::string> out;
    for (int k = 0; k < COMP(i)->count(); ++k) out.push_back(COMP(i)->item(k)->text().toStdString());
    return out;
  };
  if (run.Begin()) {
    run.Step([&] { Print_Title("Relief Valve & Piping System Calculation - Standard Report", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 0); });
    run.Step([&] { Print_Section(0, page); });
    heading("General Data...");
    field("Station Identification", text(13));
    field("Station Description", text(14));
    field("District Identification", text(15));
    field("Legal Description", text(16));
    field("Location", text(17));
    blank();
    field("Review Date", text(18));
    field("Reviewed By", text(20));
    field("Previous Review Date", text(6));
    field("Next Review Date", text(19));
    run.Step([&] { Print_Filename(Calc_File_Path, page); });
    run.Step([&] {
      Print_Schematic(0, page);
      // A schematic that could not be drawn has said so; the rest of the report is no
      // cancelled run.
      Dialog_Flag() = 0;
    });
    heading("Upstream Data/Results...");
    field("Inlet Pressure", text(2) + " " + unit(2));
    run.Step([&] {
      Print_Elevation_Line(Screen_Gas_Record.Patm_Method, LBL(3)->text().toStdString(), text(3), unit(3), page);
    });
    field("Flowing Temperature", text(4) + " " + unit(4));
    field("Flow Rate", text(5) + " " + unit(5));
    blank();
    run.Step([&] {
      Print_Component_List(entries(0), "The Piping Components Of The Upstream Piping Are...",
                           "No Components Are Defined For The Upstream Piping", 0, "", 1, page);
    });
    blank();
    field("Upstream Efficiency", text(0) + " " + unit(0));
    field("Upstream Flow Equation", list(1));
    blank();
    field("Outlet Pressure", text(100));
    field("Maximum Velocity", text(101) + " " + unit(101));
    heading("Relief Valve Data/Results...");
    field("Relief Valve Size/Type", list(6));
    field("Sizing Factor", UNIT_LST(102)->isHidden() ? text(102) : text(102) + " " + unit(102));
    field("Number Of Valves", list(0));
    blank();
    field("Set Pressure", text(7) + " " + units(7));
    field("Minimum Build-Up Pressure", text(8) + " " + units(8));
    blank();
    field("Downstream Flow Rate", text(10) + " " + units(10));
    blank();
    field("Inlet (Build-Up) Pressure", text(103));
    field("Outlet (Back) Pressure", text(104));
    field("Flow Rate", text(105));
    field("Outlet Velocity", text(116));
    blank();
    line("Operating Status...", 0);
    line(Control_Text(Find_Control(this, Role::DAT, 106)), 0.1);
    heading("Stack Piping Data/Results...");
    run.Step([&] {
      Print_Component_List(entries(1), "The Piping Components Of The Stack Piping Are...",
                           "No Components Are Defined For The Stack Piping", 0, "", 1, page);
    });
    blank();
    field("Stack Efficiency", text(1) + " " + units(1));
    field("Stack Flow Equation", list(21));
    blank();
    field("Outlet Pressure", text(9) + " " + units(9) + (CK(0)->isChecked() ? " (Set To Atmospheric Pressure)" : ""));
    if (CK(1)->isChecked()) {
      blank();
      line("The Stack Flow Rate May Be Limited To Sonic Velocity", 0);
    }
    blank();
    field("Inlet Pressure", text(107));
    field("Flow Rate", text(109));
    field("Maximum Velocity", text(110));
    heading("Compliance Data/Results...");
    field("Required Relief Valve & Stack Capacity", text(11) + " " + units(11));
    field("Calculated Capacity", text(114));
    blank();
    field("Allowable Build-Up Pressure", text(12) + " " + units(12));
    field("Calculated Maximum Pressure", text(115));
    blank();
    field("Maximum Allowable Velocity", text(22) + " " + units(22));
    field("Calculated Maximum Value", text(113));
    run.Step([&] {
      Gas_Print_Flags flags;
      flags.Base_Pressure = flags.Base_Temperature = flags.Viscosity = 1;
      flags.Atm_Pressure = flags.Atm_Method = 1;
      Print_Gas_Block(Screen_Gas_Record, flags, Atm_Pressure, Compressibility, page);
    });
    run.Step([&] { Print_Notes_Heading(page); });
    blank();
    if (Results_Shown) {
      if (Solve_For_Index == 2) line("The Inlet Pressure value was calculated.", 0);
      if (Solve_For_Index == 5) line("The Flow Rate value was calculated.", 0);
      blank();
      line("Comments:", 0);
      line("The Upstream Elevation is used for all piping and devices.", 0.1);
      line("The Upstream Flowing Temperature is used for all piping and devices.", 0.1);
      line("The Relief Valve Set Pressure is assumed to be sensed at the Relief Valve inlet.", 0.1);
      line("The Downstream Flow Rate is applied at the downstream end of the Upstream Piping.", 0.1);
    } else {
      line("*** Calculation Not Completed ***", 0);
    }
    blank();
    line("References:", 0);
    line("Upstream Pipe Flow Equation - " + Pipe_Eq_Ref(DAT_LST(1)->currentData().toInt()), 0.1);
    line("Stack Pipe Flow Equation - " + Pipe_Eq_Ref(DAT_LST(21)->currentData().toInt()), 0.1);
    const int row = Relief_Row();
    const auto& table = Prop_Tables().relief;
    const Relief_Record* rec = row > 0 && row < static_cast<int>(table.size()) ? &table[static_cast<size_t>(row)] : nullptr;
    // With no valve chosen there is no equation to cite.
    if (rec) {
      line("Relief Valve Flow - " + Relief_Eq_Ref(row), 0.1);
      if (!rec->reference.Value().empty()) line("Relief Valve Data - " + rec->reference.Value(), 0.1);
    }
    blank();
    line("Notes:", 0);
    if (rec && !rec->description.Value().empty()) {
      blank();
      line("Relief Valve Description - " + rec->description.Value(), 0.1);
    }
    line(Notes.Notes_Text, 0.1);
  }
  run.Finish();
}

void CalcRlfSys::Print_Calc_Inspection() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer, 1);  // a form filled in by hand: no date in its footers
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto units = [this](int i) { return UNITS(i) ? UNITS(i)->text().toStdString() : std::string(); };
  auto field = [&](const std::string& label, const std::string& value, int fill = 0) {
    run.Step([&] { Print_Field(label, value, page, fill); });
  };
  auto two = [&](const std::string& l1, const std::string& v1, const std::string& l2, const std::string& v2) {
    run.Step([&] { Print_Two_Fields(l1, v1, l2, v2, page); });
  };
  auto wide = [&](const std::string& l1, const std::string& v1, const std::string& l2, const std::string& v2) {
    run.Step([&] { Print_Two_Fields_Wide(l1, v1, l2, v2, page); });
  };
  auto line = [&](const std::string& t, double indent) { run.Step([&] { Print_Wrapped(t, indent, page); }); };
  auto blank = [&] { run.Step([] { Print_Empty_Line(); }); };
  auto heading = [&](const std::string& h) {
    run.Step([&] { Print_Heading(h, page, 0); });
    blank();
  };
  const std::string count = DAT_LST(0)->currentText().toStdString();
  const std::string plural = std::atof(count.c_str()) > 1 ? "s" : "";
  if (run.Begin()) {
    run.Step([&] { Print_Title("Relief Valve & Piping System - Inspection", Notes.Calc_Title, page); });
    run.Step([] { Print_Below_Title(); });
    blank();
    wide("District", text(15), "Station No", text(13));
    wide("Location", text(17), "Legal", text(16));
    field("Description", text(14));
    if (!Calc_File_Path.empty()) field("Filename", Calc_File_Path);
    field("Previous Inspection Date", text(6));
    blank();
    line("Notes:", 0);
    line(Notes.Notes_Text, 0.1);
    heading("Relief Valve Data...");
    two("Relief Valve Size/Type", DAT_LST(6)->currentText().toStdString(), "(" + count + ") Valve" + plural, "");
    two("Sizing Factor", UNIT_LST(102)->isHidden() ? text(102) : text(102) + " " + UNIT_LST(102)->currentText().toStdString(),
        "Set Pressure", text(7) + " " + UNIT_LST(2)->currentText().toStdString());
    two("Inlet (Build-Up) Pressure", text(103), "Outlet (Back) Pressure", text(104));
    field("Calculated Capacity", text(105));
    heading("Compliance Data...");
    line("Capacity Comparision...", 0);
    two("  Required Capacity", text(11) + " " + units(11), "Calculated Relief Valve Capacity", text(114));
    blank();
    line("Pressure Comparision...", 0);
    two("  Allowable Build-Up", text(12) + " " + units(12), "Maximum Calculated", text(115));
    heading("Field Inspection...");
    const std::string boxes = "[    ]    [    ]    [    ]";
    auto row = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
      run.Step([&] { Print_Four_Fields_Weighted(a, "", b, "", c, "", d, "", page, 1, 0.5f, 1, 0.5f); });
    };
    row("", "  Y       N        X  ", "", "  Y       N        X  ");
    const char* const items[][2] = {{"1. Vault/Building OK?", "10. Regulators Lock-Up OK?"},
                                    {"2. Paint OK?", "11. Regulator Internals Inspected?"},
                                    {"3. Site Protection OK?", "12. Relief/OPP Operated?"},
                                    {"4. Required Signs Installed?", "13. Relief/OPP Lock-Up OK?"},
                                    {"5. All Vents Cleared?", "14. OPP Internals Inspected?"},
                                    {"6. Strainer Cleaned?", "15. Press Recorder Tested?"},
                                    {"7. All Valves Operational?", "16. Atmospheric Corrosion OK?"},
                                    {"8. Required Locks Installed?", "17. Other (see below)"},
                                    {"9. Regulators Operated?", ""}};
    for (const auto& item : items) row(item[0], boxes, item[1], *item[1] ? boxes : "");
    blank();
    field("Other", "", 1);
    blank();
    field("Set Point...", "");
    field("Relief Valve - Initial: __________     Final: __________ " + UNIT_LST(2)->currentText().toStdString() + " ", "");
    blank();
    field("Comments", "", 1);
    blank();
    two("Inspected By:______________________________", "", "Date:_______________", "");
  }
  run.Finish();
}

void CalcRlfSys::Print_Calc_Short() {
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  std::int16_t& page = run.Page();
  auto text = [this](int dat) { return DAT(dat)->text().toStdString(); };
  auto units = [this](int i) { return UNITS(i) ? UNITS(i)->text().toStdString() : std::string(); };
  auto field = [&](const std::string& label, const std::string& value) {
    run.Step([&] { Print_Field(label, value, page); });
  };
  auto two = [&](const std::string& l1, const std::string& v1, const std::string& l2, const std::string& v2) {
    run.Step([&] { Print_Two_Fields(l1, v1, l2, v2, page); });
  };
  auto line = [&](const std::string& t, double indent) { run.Step([&] { Print_Wrapped(t, indent, page); }); };
  auto blank = [&] { run.Step([] { Print_Empty_Line(); }); };
  auto heading = [&](const std::string& h) {
    run.Step([&] { Print_Heading(h, page, 0); });
    blank();
  };
  if (run.Begin()) {
    run.Step([&] { Print_Title("Relief Valve & Piping System Calculation - Short Report", Notes.Calc_Title, page); });
    run.Step([&] { Print_Project(1, Notes.Project_ID, Notes.Prepared_By, Notes.Reviewed_By, page, 1); });
    heading("General Data...");
    field("Station Identification", text(13));
    field("Station Description", text(14));
    field("District Identification", text(15));
    field("Legal Description", text(16));
    field("Location", text(17));
    two("Review Date", text(18), "Reviewed By", text(20));
    two("Previous Review Date", text(6), "Next Review Date", text(19));
    if (!Calc_File_Path.empty()) field("Filename", Calc_File_Path);
    run.Step([&] {
      Print_Schematic(1, page);
      Dialog_Flag() = 0;  // a schematic that could not be drawn has said so
    });
    heading("Relief Valve Data/Results...");
    field("Sizing Factor", UNIT_LST(102)->isHidden() ? text(102) : text(102) + " " + UNIT_LST(102)->currentText().toStdString());
    two("Set Pressure", text(7) + " " + units(7), "Minimum Build-Up Pressure", text(8) + " " + units(8));
    two("Inlet (Build-Up) Pressure", text(103), "Outlet (Back) Pressure", text(104));
    field("Flow Rate", text(105));
    blank();
    field("Minimum Downstream Flow Rate", text(10) + " " + units(10));
    blank();
    line("Operating Status...", 0);
    line(Control_Text(Find_Control(this, Role::DAT, 106)), 0.1);
    heading("Compliance Data...");
    line("Capacity Comparision...", 0);
    two("  Required Capacity", text(11) + " " + units(11), "Calculated Relief Valve Capacity", text(114));
    blank();
    line("Pressure Comparision...", 0);
    two("  Allowable Build-Up", text(12) + " " + units(12), "Maximum Calculated", text(115));
    run.Step([&] { Print_Notes_Heading(page); });
    blank();
    line(Notes.Notes_Text, 0.1);
  }
  run.Finish();
}

}  // namespace kx
