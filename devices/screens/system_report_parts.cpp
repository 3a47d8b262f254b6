#include "devices/screens/system_report_parts.h"

#include "app/shell/literature_refs.h"
#include "devices/engine/rlf_sys_calc.h"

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

Report_Rows Device_Notes_Rows(const std::vector<Device_Lines>& devices, const std::string& notes_text,
                              Device_Notes_Layout layout) {
  Report_Rows rows;
  for (const Device_Lines& d : devices)
    if (d.chosen || d.flow_always)
      rows.push_back(Row_Wrapped((d.flow_name.empty() ? d.name + " Flow" : d.flow_name) + " - " + d.flow, 0.1));
  for (const Device_Lines& d : devices)
    if (d.chosen && !d.data.empty()) rows.push_back(Row_Wrapped(d.name + " Data - " + d.data, 0.1));
  rows.push_back(Report_Blank());
  rows.push_back(Row_Wrapped("Notes:"));
  for (size_t i = 0; i < devices.size(); ++i) {
    const Device_Lines& d = devices[i];
    if (!d.chosen || d.description.empty()) continue;
    if (i == 0 || layout.blank_before_each_description) rows.push_back(Report_Blank());
    rows.push_back(Row_Wrapped(d.name + " Description - " + d.description, 0.1));
  }
  rows.push_back(Row_Wrapped(notes_text, 0.1));
  return rows;
}

namespace {

// The user's notes, indented under their caption.
Report_Row Notes_Text_Row() {
  return Report_Expanded([](const Calc_Print_Data& d) { return Report_Rows{Row_Wrapped(d.notes.Notes_Text, 0.1)}; });
}

}  // namespace

Report_Row Row_Components(int list, std::string name, std::string empty_name) {
  return Report_Custom([=](const Calc_Print_Data& d, std::int16_t& page) {
    Print_Component_List(d.State(Role::COMP, list).lines, "The Piping Components Of The " + name + " Are...",
                         "No Components Are Defined For The " + (empty_name.empty() ? name : empty_name), 0, "", 1,
                         page);
  });
}

Report_Row Row_Head(std::string kind, int no_blank) {
  return Row_Block({Report_Custom([kind = std::move(kind)](const Calc_Print_Data& d, std::int16_t& page) {
                      Print_Title(kind, d.notes.Calc_Title, page);
                    }),
                    Report_Custom([no_blank](const Calc_Print_Data& d, std::int16_t& page) {
                      Print_Project(1, d.notes.Project_ID, d.notes.Prepared_By, d.notes.Reviewed_By, page, no_blank);
                    })});
}

Report_Row Row_Site(int first) {
  return Row_Block({Row_Heading("General Data..."), Report_Blank(),
                    Report_Field("Station Identification", Dat(first)),
                    Report_Field("Station Description", Dat(first + 1)),
                    Report_Field("District Identification", Dat(first + 2)),
                    Report_Field("Legal Description", Dat(first + 3)), Report_Field("Location", Dat(first + 4))});
}

Report_Row Row_Reviews(std::array<int, 4> dats, bool two_a_line) {
  if (two_a_line)
    return Row_Block({Row_Two("Review Date", Dat(dats[0]), "Reviewed By", Dat(dats[1])),
                      Row_Two("Previous Review Date", Dat(dats[2]), "Next Review Date", Dat(dats[3]))});
  return Row_Block({Report_Field("Review Date", Dat(dats[0])), Report_Field("Reviewed By", Dat(dats[1])),
                    Report_Field("Previous Review Date", Dat(dats[2])), Report_Field("Next Review Date", Dat(dats[3]))});
}

Report_Row Row_Filename() {
  return Report_Custom([](const Calc_Print_Data& d, std::int16_t& page) { Print_Filename(d.calc_path, page); });
}

Report_Row Row_Filename_If_Any() {
  return Report_Expanded([](const Calc_Print_Data& d) {
    return d.calc_path.empty() ? Report_Rows{} : Report_Rows{Report_Value("Filename", d.calc_path)};
  });
}

Report_Row Row_Relief_Count(int relief_list, int count_list) {
  return Report_Expanded([relief_list, count_list](const Calc_Print_Data& d) {
    const std::string& count = d.Text(Role::DAT_LST, count_list);
    const std::string plural = Relief_Valve_Count(count) > 1 ? "s" : "";
    return Report_Rows{Row_Two("Relief Valve Size/Type", Data_List(relief_list), "(" + count + ") Valve" + plural, "")};
  });
}

Report_Rows Sizing_Factor_Rows(int factor) {
  return {Report_Only(Report_Field("Sizing Factor", {Dat(factor), Unit_List(factor)}), While_Shown(Unit_List(factor))),
          Report_Only(Report_Field("Sizing Factor", Dat(factor)),
                      [factor](const Calc_Print_Data& d) { return d.Hides(Role::UNIT_LST, factor); })};
}

Report_Rows Pipe_Equation_Rows(const Calc_Print_Data& d, const std::vector<std::pair<std::string, int>>& pipes) {
  Report_Rows rows;
  for (const auto& [text, list] : pipes) rows.push_back(Row_Wrapped(text + Pipe_Eq_Ref(d.Code(Role::DAT_LST, list)), 0.1));
  return rows;
}

Report_Row Row_Closing_Notes() {
  return Row_Block({Report_Custom([](const Calc_Print_Data&, std::int16_t& page) { Print_Notes_Heading(page); }),
                    Report_Blank(), Notes_Text_Row()});
}

Report_Row Row_Inspection_Opening(std::string title, int first, int previous_date, std::optional<Row_Text> before_notes,
                                  bool blank_before_notes) {
  Report_Rows rows = {
      Report_Custom([title = std::move(title)](const Calc_Print_Data& d, std::int16_t& page) {
        Print_Title(title, d.notes.Calc_Title, page);
      }),
      Report_Custom([](const Calc_Print_Data&, std::int16_t&) { Print_Below_Title(); }),
      Report_Blank(),
      Row_Two_Wide("District", Dat(first + 2), "Station No", Dat(first)),
      Row_Two_Wide("Location", Dat(first + 4), "Legal", Dat(first + 3)),
      Report_Field("Description", Dat(first + 1)),
      Row_Filename_If_Any(),
      Report_Field("Previous Inspection Date", Dat(previous_date)),
  };
  if (blank_before_notes) rows.push_back(Report_Blank());
  if (before_notes) Append(rows, {Row_Wrapped(*before_notes), Report_Blank()});
  Append(rows, {Row_Wrapped("Notes:"), Notes_Text_Row()});
  return Row_Block(std::move(rows));
}

Report_Row Row_Check_List() {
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
  return Row_Block({Row_Table(std::move(list)), Report_Blank(), Row_Fill_In("Other"), Report_Blank()});
}

Report_Row Row_Inspection_Closing() {
  return Row_Block({Report_Blank(), Row_Fill_In("Comments"), Report_Blank(),
                    Row_Two("Inspected By:______________________________", "", "Date:_______________", "")});
}

}  // namespace kx
