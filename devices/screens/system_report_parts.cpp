#include "devices/screens/system_report_parts.h"

namespace kx {

std::string First_Component(const std::vector<std::string>& list, const std::string& none) {
  if (list.empty()) return none;
  return list.size() == 1 ? list[0] : list[0] + "...";
}

const Reg_Record* Regulator_Row(int row) {
  const auto& t = Regulator_Table();
  return row > 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}

const Relief_Record* Relief_Row(int row) {
  const auto& t = Relief_Table();
  return row > 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}

void Report_Head(Report_Steps& p, const Notes_Texts& notes, const std::string& kind, int no_blank) {
  p.Do([&] { Print_Title(kind, notes.Calc_Title, p.Page()); });
  p.Do([&] { Print_Project(1, notes.Project_ID, notes.Prepared_By, notes.Reviewed_By, p.Page(), no_blank); });
}

void Site_Lines(Report_Steps& p, const Shown_Controls& v, int first) {
  p.Heading("General Data...");
  p.Blank();
  p.Field("Station Identification", v.Dat(first));
  p.Field("Station Description", v.Dat(first + 1));
  p.Field("District Identification", v.Dat(first + 2));
  p.Field("Legal Description", v.Dat(first + 3));
  p.Field("Location", v.Dat(first + 4));
}

void Review_Lines(Report_Steps& p, const Shown_Controls& v, const int (&dats)[4], bool two_a_line) {
  if (two_a_line) {
    p.Two("Review Date", v.Dat(dats[0]), "Reviewed By", v.Dat(dats[1]));
    p.Two("Previous Review Date", v.Dat(dats[2]), "Next Review Date", v.Dat(dats[3]));
    return;
  }
  p.Field("Review Date", v.Dat(dats[0]));
  p.Field("Reviewed By", v.Dat(dats[1]));
  p.Field("Previous Review Date", v.Dat(dats[2]));
  p.Field("Next Review Date", v.Dat(dats[3]));
}

void Component_Lines(Report_Steps& p, const std::vector<std::string>& list, const std::string& name) {
  p.Do([&] {
    Print_Component_List(list, "The Piping Components Of The " + name + " Are...",
                         "No Components Are Defined For The " + name, 0, "", 1, p.Page());
  });
}

void Device_Notes(Report_Steps& p, const std::vector<Device_Lines>& devices, const std::string& notes_text,
                  Device_Notes_Layout layout) {
  for (const Device_Lines& d : devices)
    if (d.chosen || d.flow_always) p.Wrapped((d.flow_name.empty() ? d.name + " Flow" : d.flow_name) + " - " + d.flow, 0.1);
  for (const Device_Lines& d : devices)
    if (d.chosen && !d.data.empty()) p.Wrapped(d.name + " Data - " + d.data, 0.1);
  p.Blank();
  p.Wrapped("Notes:");
  for (size_t i = 0; i < devices.size(); ++i) {
    const Device_Lines& d = devices[i];
    if (!d.chosen || d.description.empty()) continue;
    if (i == 0 || layout.blank_before_each_description) p.Blank();
    p.Wrapped(d.name + " Description - " + d.description, 0.1);
  }
  p.Wrapped(notes_text, 0.1);
}

void Closing_Notes(Report_Steps& p, const std::string& notes_text) {
  p.Do([&] { Print_Notes_Heading(p.Page()); });
  p.Blank();
  p.Wrapped(notes_text, 0.1);
}

void Inspection_Opening(Report_Steps& p, const std::string& title, const Notes_Texts& notes,
                        const std::string& calc_path, const Shown_Controls& v, int first, int previous_date,
                        const std::string& before_notes, bool blank_before_notes) {
  p.Do([&] { Print_Title(title, notes.Calc_Title, p.Page()); });
  p.Do([] { Print_Below_Title(); });
  p.Blank();
  p.Two_Wide("District", v.Dat(first + 2), "Station No", v.Dat(first));
  p.Two_Wide("Location", v.Dat(first + 4), "Legal", v.Dat(first + 3));
  p.Field("Description", v.Dat(first + 1));
  if (!calc_path.empty()) p.Field("Filename", calc_path);
  p.Field("Previous Inspection Date", v.Dat(previous_date));
  if (blank_before_notes) p.Blank();
  if (!before_notes.empty()) {
    p.Wrapped(before_notes);
    p.Blank();
  }
  p.Wrapped("Notes:");
  p.Wrapped(notes.Notes_Text, 0.1);
}

void Inspection_Check_List(Report_Steps& p) {
  const std::string boxes = "[    ]    [    ]    [    ]", head = "  Y       N        X  ";
  // The boxes' columns keep all three boxes and the heads over them whole; a long item wraps
  // inside its column.
  Report_Table list;
  list.weights = {1, 0.5f, 1, 0.5f};
  list.whole = {false, true, false, true};
  list.rows.push_back({"", head, "", head});
  const char* items[9][2] = {{"1. Vault/Building OK?", "10. Regulators Lock-Up OK?"},
                             {"2. Paint OK?", "11. Regulator Internals Inspected?"},
                             {"3. Site Protection OK?", "12. Relief/OPP Operated?"},
                             {"4. Required Signs Installed?", "13. Relief/OPP Lock-Up OK?"},
                             {"5. All Vents Cleared?", "14. OPP Internals Inspected?"},
                             {"6. Strainer Cleaned?", "15. Press Recorder Tested?"},
                             {"7. All Valves Operational?", "16. Atmospheric Corrosion OK?"},
                             {"8. Required Locks Installed?", "17. Other (see below)"},
                             {"9. Regulators Operated?", ""}};
  for (const auto& item : items) list.rows.push_back({item[0], boxes, item[1], *item[1] ? boxes : ""});
  p.Table(list);
  p.Blank();
  p.Field("Other", "", 1);
  p.Blank();
}

void Inspection_Closing(Report_Steps& p) {
  p.Blank();
  p.Field("Comments", "", 1);
  p.Blank();
  p.Two("Inspected By:______________________________", "", "Date:_______________", "");
}

Report_Row Row_Components(int list, std::string name, std::string empty_name) {
  return Row_Custom([=](Report_Steps& p, const Calc_Print_Data&, const Shown_Controls& v) {
    if (empty_name.empty()) {
      Component_Lines(p, v.Components(list), name);
    } else {
      p.Do([&] {
        Print_Component_List(v.Components(list), "The Piping Components Of The " + name + " Are...",
                             "No Components Are Defined For The " + empty_name, 0, "", 1, p.Page());
      });
    }
  });
}

Report_Row Row_Head(std::string kind, int no_blank) {
  return Row_Custom([kind = std::move(kind), no_blank](Report_Steps& p, const Calc_Print_Data& d, const Shown_Controls&) {
    Report_Head(p, d.notes, kind, no_blank);
  });
}

Report_Row Row_Site(int first) {
  return Row_Custom([first](Report_Steps& p, const Calc_Print_Data&, const Shown_Controls& v) {
    Site_Lines(p, v, first);
  });
}

Report_Row Row_Reviews(std::array<int, 4> dats, bool two_a_line) {
  return Row_Custom([dats, two_a_line](Report_Steps& p, const Calc_Print_Data&, const Shown_Controls& v) {
    const int d[4] = {dats[0], dats[1], dats[2], dats[3]};
    Review_Lines(p, v, d, two_a_line);
  });
}

Report_Row Row_Filename() {
  return Row_Custom([](Report_Steps& p, const Calc_Print_Data& d, const Shown_Controls&) {
    p.Do([&] { Print_Filename(d.calc_path, p.Page()); });
  });
}

Report_Row Row_Closing_Notes() {
  return Row_Custom([](Report_Steps& p, const Calc_Print_Data& d, const Shown_Controls&) {
    Closing_Notes(p, d.notes.Notes_Text);
  });
}

Report_Row Row_Check_List() {
  return Row_Custom([](Report_Steps& p, const Calc_Print_Data&, const Shown_Controls&) { Inspection_Check_List(p); });
}

Report_Row Row_Inspection_Closing() {
  return Row_Custom([](Report_Steps& p, const Calc_Print_Data&, const Shown_Controls&) { Inspection_Closing(p); });
}

}  // namespace kx
