#include "devices/screens/select_device.h"

#include <QComboBox>
#include <QListWidget>
#include <algorithm>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_runner.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "devices/engine/picker_controls.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {

int& Select_Device_Kind() {
  static int kind = 0;
  return kind;
}

std::string& Selected_Device_Code() {
  static std::string code;
  return code;
}

namespace {

// The texts of a regulator or relief-valve row that the picker compares.
struct Device_Texts {
  std::string code, manufacturer, model, body_size, orifice_size;
  bool displayed;
};

template <class Rec>
Device_Texts Texts_Of(const Rec& r) {
  return {r.code.Value(), r.manufacturer.Value(), r.model.Value(), r.body_size.Value(), r.orifice_size.Value(),
          r.display != 0};
}

// The rows of the kind's table (a regulator or relief table's last record is a blank one).
std::vector<Device_Texts> Device_Rows(bool relief) {
  std::vector<Device_Texts> rows;
  auto add = [&rows](const auto& table, int count) {
    for (int i = 1; i < count && i < static_cast<int>(table.size()); ++i)
      rows.push_back(Texts_Of(table[static_cast<size_t>(i)]));
  };
  if (relief)
    add(Relief_Table(), Relief_Count());
  else
    add(Regulator_Table(), Reg_Count());
  return rows;
}

void Add_Once(std::vector<std::string>& texts, const std::string& text) {
  if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

}  // namespace

SelectDevice::SelectDevice(QWidget* parent)
    : Device_Code_Picker({"SelectDevice", "Device Selection...", "Click Display Associated Data", "Manufacturer/Model"},
                  Select_Device_Form, parent),
      relief_(Select_Device_Kind() == 1) {
  using namespace sdev;
  Add_List(Manufacturer, "Manufacturer:", "Select An Option From The List");
  Add_List(Model, "Model:", "Select An Option From The List");
  Add_List(Body_Size, "Body Size:", "Select An Option From The List");
  Add_List(Orifice_Size, "Orifice Size:", "Select An Option From The List");
  Add_List(Code_List, "Size/Type Code:", "Available Codes - Select A Code From The List");
  Set_Remembered(Folders().Ini_Dir + (relief_ ? "SelectDevice_rlf.ini" : "SelectDevice_reg.ini"), {Manufacturer, Model, Body_Size, Orifice_Size});

  const Selection_List& makers = relief_ ? Relief_Manufacturer_List() : Reg_Manufacturer_List();
  std::vector<std::string> names;
  std::vector<int> numbers;
  for (int m = 1; m <= makers.Group_Count() && m < static_cast<int>(makers.groups.size()); ++m) {
    names.push_back(makers.groups[static_cast<size_t>(m)]);
    numbers.push_back(m);
  }
  Refill(Manufacturer, names, true, numbers);
  const int kind = Select_Device_Kind();
  Fill_Equip_List(FULL_LIST(), kind == 0 ? "REG" : kind == 1 ? "RLF" : "REG_W_TABLES", true);

  std::string& code = Selected_Device_Code();
  if (!code.empty()) {
    Trim_Null(code);
    // Regulators are found among the displayed rows, relief valves among all of them.
    for (const Device_Texts& row : Device_Rows(relief_)) {
      if ((!relief_ && !row.displayed) || row.code != code) continue;
      Select(Manufacturer, row.manufacturer);
      Select(Model, row.model);
      Select(Body_Size, row.body_size);
      Select(Orifice_Size, row.orifice_size);
      Select(Code_List, row.code);
      break;
    }
  } else {
    const std::vector<std::string> remembered = Read_Remembered();
    Select(Manufacturer, remembered[0]);
    Select(Model, remembered[1]);
    Select(Body_Size, remembered[2]);
    Select(Orifice_Size, remembered[3]);
  }
  Select_List_Text(FULL_LIST(), code);
  Finish_Load();
}

void SelectDevice::List_Clicked(int index) {
  using namespace sdev;
  switch (index) {
    case Manufacturer: {
      const Selection_List& makers = relief_ ? Relief_Manufacturer_List() : Reg_Manufacturer_List();
      const int m = Get_List_Data(LST(Manufacturer));
      std::vector<std::string> models;
      if (m >= 1 && m < static_cast<int>(makers.members.size())) {
        const auto& list = makers.members[static_cast<size_t>(m)];
        for (int k = 1; k <= makers.Member_Count(m) && k < static_cast<int>(list.size()); ++k)
          models.push_back(list[static_cast<size_t>(k)]);
      }
      Refill(Model, models, false);
      Select(Model, "");
      break;
    }
    case Model: {
      std::vector<std::string> bodies, orifices;
      for (const Device_Texts& row : Device_Rows(relief_)) {
        if (!row.displayed || row.manufacturer != Text_Of(Manufacturer) || row.model != Text_Of(Model)) continue;
        Add_Once(bodies, row.body_size);
        Add_Once(orifices, row.orifice_size);
      }
      Refill(Code_List, {}, false);
      Refill(Body_Size, bodies, true);
      Refill(Orifice_Size, orifices, true);
      // A relief model without a choice of sizes lists its codes at once.
      if (relief_ && bodies.size() <= 1 && orifices.size() <= 1) List_Clicked(Body_Size);
      break;
    }
    case Body_Size:
    case Orifice_Size: {
      std::vector<std::string> codes;
      for (const Device_Texts& row : Device_Rows(relief_))
        if (row.displayed && row.manufacturer == Text_Of(Manufacturer) && row.model == Text_Of(Model) &&
            row.body_size == Text_Of(Body_Size) && row.orifice_size == Text_Of(Orifice_Size))
          codes.push_back(row.code);
      Refill(Code_List, codes, true);
      Select(Code_List, "");
      break;
    }
    default: break;
  }
}

void SelectDevice::Take_Code(const std::string& code) { Selected_Device_Code() = code; }

void Show_Select_Device() {
  SelectDevice picker(Main_Window_Widget());
  Run_Modal(picker);
}

QWidget* Create_SelectDevice() { return new SelectDevice(Main_Window_Widget()); }

}  // namespace kx
