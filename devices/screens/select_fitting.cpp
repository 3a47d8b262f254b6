#include "devices/screens/select_fitting.h"

#include <QComboBox>
#include <QListWidget>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_runner.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "devices/engine/picker_controls.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {

std::string& Selected_Fitting_Code() {
  static std::string code;
  return code;
}

namespace {

// The displayed rows of the fitting table.
template <class Fn>
void For_Displayed_Fittings(Fn&& fn) {
  const auto& table = Fitting_Table();
  for (int i = 1; i <= Fitting_Count() && i < static_cast<int>(table.size()); ++i)
    if (table[static_cast<size_t>(i)].display != 0) fn(table[static_cast<size_t>(i)]);
}

}  // namespace

SelectFitting::SelectFitting(QWidget* parent)
    : Device_Code_Picker({"SelectFitting", "Fitting Selection...", "Click Tab To Display Associated Data", "Type/Size"},
                  Select_Fitting_Form, parent) {
  Add_List(sfit::Fitting_Type, "Fitting Type:", "Select An Option From The List");
  Add_List(sfit::Nominal_Size, "Nominal Size:", "Select An Option From The List");
  Add_List(sfit::Code_List, "Size/Type Code:", "Available Codes - Select A Code From The List");
  Set_Remembered(Folders().Ini_Dir + "SelectFitting.ini", {sfit::Fitting_Type, sfit::Nominal_Size});

  const Selection_List& types = Fitting_Type_List();
  std::vector<std::string> names;
  std::vector<int> numbers;
  for (int t = 1; t <= types.Group_Count() && t < static_cast<int>(types.groups.size()); ++t) {
    names.push_back(types.groups[static_cast<size_t>(t)]);
    numbers.push_back(t);
  }
  Refill(sfit::Fitting_Type, names, true, numbers);
  Fill_Equip_List(FULL_LIST(), "FITTING", true);

  std::string& code = Selected_Fitting_Code();
  bool found = false;
  if (!code.empty()) {
    Trim_Null(code);
    For_Displayed_Fittings([&](const Fitting_Record& row) {
      if (found || row.code.Value() != code) return;
      found = true;
      Select(sfit::Fitting_Type, row.fitting_type.Value());
      Select(sfit::Nominal_Size, row.nominal_size.Value());
      Select(sfit::Code_List, row.code.Value());
    });
  }
  if (!found) {
    const std::vector<std::string> remembered = Read_Remembered();
    Select(sfit::Fitting_Type, remembered[0]);
    Select(sfit::Nominal_Size, remembered[1]);
  }
  if (!Select_List_Text(FULL_LIST(), code) && FULL_LIST()->count() > 0) FULL_LIST()->setCurrentRow(0);
  Finish_Load();
}

void SelectFitting::List_Clicked(int index) {
  using namespace sfit;
  if (index == Fitting_Type) {
    const int type = Get_List_Data(LST(Fitting_Type));
    const Selection_List& types = Fitting_Type_List();
    std::vector<std::string> sizes;
    if (type >= 1 && type < static_cast<int>(types.members.size())) {
      const auto& members = types.members[static_cast<size_t>(type)];
      for (int m = 1; m <= types.Member_Count(type) && m < static_cast<int>(members.size()); ++m)
        sizes.push_back(members[static_cast<size_t>(m)]);
    }
    Refill(Nominal_Size, sizes, false);
    Select(Nominal_Size, "");
  } else if (index == Nominal_Size) {
    const std::string type = Text_Of(Fitting_Type), size = Text_Of(Nominal_Size);
    std::vector<std::string> codes;
    For_Displayed_Fittings([&](const Fitting_Record& row) {
      if (row.fitting_type.Value() == type && row.nominal_size.Value() == size) codes.push_back(row.code.Value());
    });
    Refill(Code_List, codes, true);
    Select(Code_List, "");
  }
}

void SelectFitting::Take_Code(const std::string& code) { Selected_Fitting_Code() = code; }

void Show_Select_Fitting() {
  SelectFitting picker(Main_Window_Widget());
  Run_Modal(picker);
}

QWidget* Create_SelectFitting() { return new SelectFitting(Main_Window_Widget()); }

}  // namespace kx
