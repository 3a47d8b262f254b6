#include "common/lists.h"

#include <span>

#include "common/file_utils.h"
#include "common/globals.h"
#include "common/list_data.h"
#include "common/units.h"

namespace kx {

// ---- Engine_List ----------------------------------------------------------------------

void Engine_List::Clear() {
  entries_.clear();
  selected_ = -1;
  text_.clear();
}

void Engine_List::Add(const std::string& text, std::int32_t code) { entries_.push_back({text, code}); }

std::string Engine_List::Text_At(int position) const {
  return position >= 0 && position < Count() ? entries_[static_cast<size_t>(position)].text : std::string();
}

std::int32_t Engine_List::Code_At(int position) const {
  return position >= 0 && position < Count() ? entries_[static_cast<size_t>(position)].code : 0;
}

bool Engine_List::Select(int position) {
  if (position < 0 || position >= Count()) return false;
  selected_ = position;
  text_ = entries_[static_cast<size_t>(position)].text;
  return true;
}

void Engine_List::Set_Text(const std::string& text) {
  selected_ = -1;
  text_ = text;
}

// ---- selection ------------------------------------------------------------------------

bool Select_List_Text(List_Control& control, std::string_view text) {
  const std::string wanted = Upper_Case(text);
  const int count = control.Count();
  for (int i = 0; i < count; ++i) {
    if (Upper_Case(control.Text_At(i)) == wanted) {
      control.Select(i);
      return true;
    }
  }
  if (control.Style() == Style_Dropdown_Combo) {
    control.Set_Text(std::string(text));
  } else {
    control.Select(0);  // fails quietly on an empty list
  }
  return false;
}

std::int32_t Get_List_Data(const List_Control& control) {
  const int selected = control.Selected();
  return selected < 0 ? -1 : control.Code_At(selected);
}

// ---- fill procedures ------------------------------------------------------------------

namespace {

void Add_All(List_Control& control, const List_Entries& entries) {
  for (const List_Entry& e : entries) control.Add(e.text, e.code);
}

}  // namespace

void Fill_Printer_List(List_Control& control, std::string_view keyword, bool clear,
                       const std::vector<std::string>& printer_names) {
  if (clear) control.Clear();
  if (Upper_Case(keyword) != "PRINTER") return;
  control.Add("", 0);
  for (std::string name : printer_names) {
    const std::string cut = Trim_Null(name);
    if (!cut.empty()) control.Add(cut, 0);
  }
}

std::int32_t Unit_Class_Code(std::string_view unit_class) {
  const std::string keyword = Upper_Case(unit_class);
  for (const Unit_Class_Family& f : list_data::Unit_Families) {
    for (std::string_view k : f.keywords) {
      if (k == keyword) return f.code;
    }
  }
  return 0;
}

List_Entries Unit_List_Entries(std::string_view keyword) {
  const std::string upper = Upper_Case(keyword);
  List_Entries out;
  for (const Keyword_List& list : list_data::Unit_Lists) {
    if (list.keyword != upper) continue;
    const std::int32_t code = Unit_Class_Code(upper);
    for (std::string_view text : list.plain) out.push_back({std::string(text), code});
    break;
  }
  return out;
}

const std::vector<std::string_view>& Unit_List_Keywords() {
  static const std::vector<std::string_view> keywords = [] {
    std::vector<std::string_view> k;
    for (const Keyword_List& list : list_data::Unit_Lists) k.push_back(list.keyword);
    return k;
  }();
  return keywords;
}

void Fill_Unit_List(List_Control& control, std::string_view keyword, bool clear) {
  if (clear) control.Clear();
  Add_All(control, Unit_List_Entries(keyword));
}

List_Entries Option_List_Entries(std::string_view keyword) {
  const std::string upper = Upper_Case(keyword);
  if (upper == "P_DF") {
    // The design factors the regulatory code in force allows.
    const int code = Settings().Regulatory_Code;
    return list_data::Find_Coded(list_data::Design_Factor_Lists, code == 1 ? "1" : code == 2 ? "2" : "OTHER");
  }
  return list_data::Find_Coded(list_data::Option_Lists, upper);
}

void Fill_Option_List(List_Control& control, std::string_view keyword, bool clear) {
  if (clear) control.Clear();
  Add_All(control, Option_List_Entries(keyword));
}

List_Entries Method_List_Entries(std::string_view keyword) {
  if (keyword == "ZF_NONE") {
    List_Entries out{{"None", 0}};
    const List_Entries zf = list_data::Find_Coded(list_data::Method_Lists, "ZF");
    out.insert(out.end(), zf.begin(), zf.end());
    return out;
  }
  return list_data::Find_Coded(list_data::Method_Lists, keyword);
}

void Fill_Method_List(std::string_view keyword, List_Control& control, bool clear) {
  if (clear) control.Clear();
  // The atmospheric-pressure lists always replace what the combo holds.
  if (keyword == "PATM_METHOD" || keyword == "PATM_METHOD_LONG") control.Clear();
  if (keyword == "GP") {
    Add_All(control, Gas_Property_File_Entries());
    return;
  }
  Add_All(control, Method_List_Entries(keyword));
}

}  // namespace kx
