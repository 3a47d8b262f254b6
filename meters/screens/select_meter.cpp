/*
 * Narrows the meter table to one size/type code through a chain of lists: a manufacturer refills
 * the models, a model the styles and sizes, and a style or size the codes. Manufacturers and
 * models come from Meter_Manufacturer_List, the rest from the displayed rows of the meter table.
 * Pick_Meter hands the meter type and current code over in two shared statics, runs the dialog
 * modally and reads the code back from the same static. The statics must be set before the picker
 * is constructed, because its constructor reads them to preselect the lists.
 */
#include "meters/screens/select_meter.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/dialog_runner.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "meters/engine/rated_meter_calc.h"
#include "devices/screens/select_device.h"
#include "tables/engine/code_maps.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {

// The reference lets callers assign through it; the value stays for later pickers until it is set
// again.
int& Select_Meter_Type() {
  static int type = 0;
  return type;
}

std::string& Selected_Meter_Code() {
  static std::string code;
  return code;
}

namespace {

struct Meter_Texts {
  std::string code, manufacturer, model, size;
  int type = 0;
};

// The displayed rows of the meter table, their texts trimmed.
std::vector<Meter_Texts> Displayed_Meters() {
  std::vector<Meter_Texts> rows;
  const auto& table = Meter_Table();
  // Counting starts at 1, so row 0 is never offered, and an empty table gives no rows.
  for (std::size_t i = 1; i < table.size(); ++i) {
    const Meter_Record& m = table[i];
    if (m.display == 0) continue;
    rows.push_back({m.code.Value(), m.manufacturer.Value(), m.model.Value(), m.size.Value(), m.type});
  }
  return rows;
}

// Codes compare as the table's 20-character fields: padded with blanks, a longer text cut.
std::string Field_20(std::string text) {
  // "AB" gains 18 blanks, so trailing blanks make no difference, while two codes that differ only
  // after the 20th character count as equal.
  text.resize(20, ' ');
  return text;
}

}  // namespace

SelectMeter::SelectMeter(QWidget* parent)
    : Device_Code_Picker({"SelectMeter", "Meter Selection...", "Click Tab To Display Associated Data", "Manufacturer/Model"},
                         Select_Device_Form, parent) {
  using namespace smtr;
  Add_List(Maker_List, "Manufacturer:", "Select An Option From The List");
  Add_List(Model_List, "Model:", "Select An Option From The List");
  Add_List(Style_List, "Style:", "Select An Option From The List");
  Add_List(Size_List, "Orifice Size:", "Select An Option From The List");
  Add_List(Code_List, "Size/Type Code:", "Available Codes - Select A Code From The List");
  // The size row shows only for ultrasonic meters, as their body size.
  Find_Control(this, Role::LBL, Size_List)->setVisible(false);
  LST(Size_List)->setVisible(false);
  Set_Remembered(Folders().Ini_Dir + "SelectMeter.ini", {Maker_List, Model_List, Style_List, Size_List});
  FULL_LIST()->setToolTip(QStringLiteral("Available Size/Type Codes - Select One From The List"));

  const Selection_List& makers = Meter_Manufacturer_List();
  std::vector<std::string> names;
  std::vector<int> numbers;
  // The group number goes along as item data, since List_Clicked later uses it to index the
  // makers' members; the second bound guards against a count larger than the array.
  for (int m = 1; m <= makers.Group_Count() && m < static_cast<int>(makers.groups.size()); ++m) {
    names.push_back(makers.groups[static_cast<size_t>(m)]);
    numbers.push_back(m);
  }
  Refill(Maker_List, names, true, numbers);
  Fill_Equip_List(FULL_LIST(), "METER", true);

  // A copy is trimmed, so the shared code stays as the caller gave it until Take_Code replaces it.
  std::string code = Selected_Meter_Code();
  Trim_Null(code);
  if (!code.empty()) {
    for (const Meter_Texts& row : Displayed_Meters()) {
      if (Field_20(row.code) != Field_20(code)) continue;
      // The first row of the code decides; a row of another type leaves the first tab open.
      if (row.type == Select_Meter_Type()) {
        // The order follows the chain: a model can be found only among its maker's models, a style
        // only among that model's styles, and a code only once the style has filled the list.
        Select(Maker_List, row.manufacturer);
        Select(Model_List, row.model);
        if (Select_By_Item_Data(LST(Style_List), row.type)) List_Clicked(Style_List);
        // The size row has to be shown before its size is selected, because the codes are narrowed
        // by size only while that list is not hidden.
        if (Select_Meter_Type() == 6) {
          auto* caption = static_cast<QLabel*>(Find_Control(this, Role::LBL, Size_List));
          caption->setText(QStringLiteral("Body Size"));
          caption->setVisible(true);
          LST(Size_List)->setVisible(true);
          Select(Size_List, row.size);
        }
        Select(Code_List, row.code);
      }
      break;
    }
  }
  Select_List_Text(FULL_LIST(), code);
  Finish_Load();
}

void SelectMeter::List_Clicked(int index) {
  using namespace smtr;
  switch (index) {
    case Maker_List: {
      const Selection_List& makers = Meter_Manufacturer_List();
      const int m = Get_List_Data(LST(Maker_List));
      std::vector<std::string> models;
      // A number outside the members leaves the vector empty, so the model list is refilled with
      // nothing instead of keeping another maker's models.
      if (m >= 1 && m < static_cast<int>(makers.members.size())) {
        const auto& list = makers.members[static_cast<size_t>(m)];
        for (int k = 1; k <= makers.Member_Count(m) && k < static_cast<int>(list.size()); ++k)
          models.push_back(list[static_cast<size_t>(k)]);
      }
      Refill(Model_List, models, false);
      Select(Model_List, "");
      break;
    }
    case Model_List: {
      std::vector<std::string> styles, sizes;
      std::vector<int> types;
      for (const Meter_Texts& row : Displayed_Meters()) {
        if (row.manufacturer != Text_Of(Maker_List) || row.model != Text_Of(Model_List)) continue;
        // Styles are told apart by type number, not by name, and both vectors grow together: rows
        // of types 6, 2, 6 give types {6, 2} with their two names.
        if (std::find(types.begin(), types.end(), row.type) == types.end()) {
          types.push_back(row.type);
          styles.push_back(Get_Meter_Type_Name(row.type));
        }
        if (std::find(sizes.begin(), sizes.end(), row.size) == sizes.end()) sizes.push_back(row.size);
      }
      // Codes depend on a style, which the new model has yet to get, so those of the previous
      // model are dropped.
      Refill(Code_List, {}, false);
      // Sorted by name, each style keeping its type code.
      std::vector<std::size_t> order(styles.size());
      // Indices are sorted instead of names to keep the pairs together: styles {T, R} with types
      // {4, 2} give the order {1, 0}, hence {R, T} and {2, 4}.
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return styles[a] < styles[b]; });
      std::vector<std::string> sorted_styles;
      std::vector<int> sorted_types;
      for (std::size_t i : order) {
        sorted_styles.push_back(styles[i]);
        sorted_types.push_back(types[i]);
      }
      Refill(Style_List, sorted_styles, false, sorted_types);
      Refill(Size_List, sizes, true);
      break;
    }
    case Style_List:
    case Size_List: {
      // With no style selected, -1 stands in for the type and matches no row of type 0 or above.
      const int type = LST(Style_List)->currentIndex() < 0 ? -1 : Get_List_Data(LST(Style_List));
      // isHidden tells the row's own setting; isVisible would still be false while the constructor
      // fills the lists, before the dialog is shown.
      const bool by_size = !LST(Size_List)->isHidden();
      std::vector<std::string> codes;
      for (const Meter_Texts& row : Displayed_Meters())
        if (row.manufacturer == Text_Of(Maker_List) && row.model == Text_Of(Model_List) && row.type == type &&
            (!by_size || row.size == Text_Of(Size_List)))
          codes.push_back(row.code);
      Refill(Code_List, codes, true);
      Select(Code_List, "");
      break;
    }
    default: break;
  }
}

void SelectMeter::Take_Code(const std::string& code) { Selected_Meter_Code() = code; }

std::string SelectMeter::Remembered_Text(int index) const {
  using namespace smtr;
  if (index != Style_List) return Text_Of(index);
  const int type = LST(Style_List)->currentIndex() < 0 ? -1 : Get_List_Data(LST(Style_List));
  // A number that is not negative gets a blank where the minus sign would stand: type 6 gives " 6
  // ", no selection "-1 ".
  std::string line = type < 0 ? std::string() : std::string(" ");
  line += std::to_string(type);
  line += ' ';
  return line;
}

bool Pick_Meter(int meter_type, std::string& code) {
  Select_Meter_Type() = meter_type;
  Selected_Meter_Code() = code;
  {
    // The result outlives the dialog, which is destroyed at the end of this scope, because it is
    // kept in the static.
    SelectMeter picker(Main_Window_Widget());
    Run_Modal(picker);
  }
  // A cancelled pick leaves the caller's code untouched.
  if (Dialog_Flag() != 0) return false;
  code = Selected_Meter_Code();
  return true;
}

Device_Pick_Spec Meter_Code_Pick(int dat, int meter_type, int pick_command, int data_command) {
  Device_Pick_Spec p{.dat = dat, .kind = 7, .pick_command = pick_command, .data_command = data_command};
  // The type is captured by value, as the spec is used after this function has returned.
  p.select = [meter_type](std::string& code) { return Pick_Meter(meter_type, code); };
  p.row = [dat, meter_type](const Calc_Screen& s) {
    const QComboBox* codes = s.DAT_LST(dat);
    return codes ? Meter_Row_Of(codes->currentText().toStdString(), Get_List_Data(codes), meter_type) : -1;
  };
  p.clear_picks_first = false;
  return p;
}

// Starts from whatever type and code the statics hold, where Pick_Meter sets them first.
QWidget* Create_SelectMeter() { return new SelectMeter(Main_Window_Widget()); }

}  // namespace kx
