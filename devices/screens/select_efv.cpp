#include "devices/screens/select_efv.h"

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

std::string& Selected_EFV_Code() {
  static std::string code;
  return code;
}

namespace {

// The displayed rows of the EFV table.
template <class Fn>
void For_Displayed_EFVs(Fn&& fn) {
  const auto& table = EFV_Table();
  for (int i = 1; i <= EFV_Count() && i < static_cast<int>(table.size()); ++i)
    if (table[static_cast<size_t>(i)].display != 0) fn(table[static_cast<size_t>(i)]);
}

}  // namespace

SelectEFV::SelectEFV(QWidget* parent)
    : Device_Code_Picker({"SelectEFV", "EFV Selection...", "Click Tab To Display Associated Data", "Type/Size"},
                         Select_EFV_Form, parent) {
  Add_List(sefv::Manufacturer, "Manufacturer:", "Select An Option From The List");
  Add_List(sefv::Rating, "Rating:", "Select An Option From The List");
  Add_List(sefv::Code_List, "Size/Type Code:", "Available Codes - Select A Code From The List");
  Set_Remembered(Folders().Ini_Dir + "SelectEFV.ini", {sefv::Manufacturer, sefv::Rating});

  const Selection_List& makers = EFV_Manufacturer_List();
  std::vector<std::string> names;
  std::vector<int> numbers;
  for (int m = 1; m <= makers.Group_Count() && m < static_cast<int>(makers.groups.size()); ++m) {
    names.push_back(makers.groups[static_cast<size_t>(m)]);
    numbers.push_back(m);
  }
  Refill(sefv::Manufacturer, names, true, numbers);
  FULL_LIST()->setToolTip(QStringLiteral("Available Size/Type Codes - Select A Code From The List"));
  Fill_Equip_List(FULL_LIST(), "EFV", true);

  // The caller's code, matched exactly against the displayed rows; the first row wins.
  std::string& code = Selected_EFV_Code();
  bool found = false;
  if (!code.empty()) {
    Trim_Null(code);
    For_Displayed_EFVs([&](const EFV_Record& row) {
      if (found || row.code.Value() != code) return;
      found = true;
      Select(sefv::Manufacturer, row.manufacturer.Value());
      Select(sefv::Rating, row.model.Value());
      Select(sefv::Code_List, row.code.Value());
    });
  }
  if (!found) {
    const std::vector<std::string> remembered = Read_Remembered();
    Select(sefv::Manufacturer, remembered[0]);
    Select(sefv::Rating, remembered[1]);
  }
  Select_List_Text(FULL_LIST(), code);
  Finish_Load();
}

void SelectEFV::List_Clicked(int index) {
  using namespace sefv;
  if (index == Manufacturer) {
    const int maker = Get_List_Data(LST(Manufacturer));
    const Selection_List& makers = EFV_Manufacturer_List();
    std::vector<std::string> models;
    if (maker >= 1 && maker < static_cast<int>(makers.members.size())) {
      const auto& members = makers.members[static_cast<size_t>(maker)];
      for (int m = 1; m <= makers.Member_Count(maker) && m < static_cast<int>(members.size()); ++m)
        models.push_back(members[static_cast<size_t>(m)]);
    }
    Refill(Rating, models, false);
    Select(Rating, "");
  } else if (index == Rating) {
    const std::string maker = Text_Of(Manufacturer), model = Text_Of(Rating);
    std::vector<std::string> codes;
    For_Displayed_EFVs([&](const EFV_Record& row) {
      if (row.manufacturer.Value() == maker && row.model.Value() == model) codes.push_back(row.code.Value());
    });
    Refill(Code_List, codes, true);
    Select(Code_List, "");
  }
}

void SelectEFV::Take_Code(const std::string& code) { Selected_EFV_Code() = code; }

void Show_Select_EFV() {
  SelectEFV picker(Main_Window_Widget());
  Run_Modal(picker);
}

QWidget* Create_SelectEFV() { return new SelectEFV(Main_Window_Widget()); }

}  // namespace kx
