#include "utilities/screens/calc_units.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QLineEdit>

#include "common/calc_file_io.h"
#include "common/file_line_as_stored.h"
#include "common/number_entry.h"
#include "utilities/engine/energy_calc.h"
#include "utilities/engine/unit_conversion.h"
#include "utilities/screens/converter_lists.h"

namespace kx {

namespace {

constexpr const char* Units_Refusal = "Unacceptable Value...";

// The value as typed, then the known and the converted unit, each a whole line; the known unit
// refills the converted units before the converted one is chosen (a text no entry has chooses
// the first).
std::vector<File_Line> Units_Lines(bool with_value) {
  using namespace unit_conv;
  std::vector<File_Line> lines;
  if (with_value)
    lines.push_back({.kind = File_Line::Kind::Whole_Line, .role = Role::DAT, .index = Value, .number_text = true});
  for (int list : {Known_Unit, Converted_Unit})
    lines.push_back({.kind = File_Line::Kind::Whole_Line, .role = Role::LST, .index = list, .first_when_missing = true});
  return lines;
}

// The older versions: no decimals, no notes (the screen's stay as they were). The oldest
// stored the value as a Single, shown as the file spells it.
Calc_File_Layout Bare_Layout(const std::string& signature, bool with_value) {
  using namespace unit_conv;
  Calc_File_Layout layout{signature, -1, 99, Units_Lines(with_value), false};
  layout.decimals_bounds = false;
  layout.no_decimals = true;
  layout.no_notes = layout.keeps_other_notes = true;
  if (!with_value)
    layout.lines.insert(
        layout.lines.begin(),
        {.kind = File_Line::Kind::Value_Single, .role = Role::DAT, .index = Value, .decimals = File_Line_As_Stored});
  return layout;
}

Screen_Spec Units_Spec() {
  using namespace unit_conv;
  Screen_Spec s = Catalogue_Spec("CalcUnits");
  s.input_decimals_max = 1;  // entry 1 is stored but belongs to no field
  s.result_decimals_max = 100;
  s.live_result = true;
  s.frames = {{Known_Frame, "Known Value..."}, {Converted_Frame, "Converted Value..."}};
  std::vector<std::pair<std::string, int>> known;
  for (const List_Entry& e : Known_Unit_Entries()) known.emplace_back(e.text, e.code);
  const std::string tip = "Dimensional Units - Select One From The List";
  // The value converts whatever its size, as long as it is one number as typed.
  s.fields = {{.dat = Value,
               .caption = "Value:",
               .lbl = Value_Label,
               .frame = Known_Frame,
               .refusal = Units_Refusal,
               .any_magnitude = true},
              {.dat = Converted_Value, .caption = "Converted Value:", .lbl = Converted_Value_Label,
               .frame = Converted_Frame, .whole_text = true}};
  s.lists = {{.index = Known_Unit,
              .caption = "Unit:",
              .lbl = Known_Unit_Label,
              .entries = known,
              .default_entry = -1,
              .frame = Known_Frame,
              .tooltip = tip},
             {.index = Converted_Unit,
              .caption = "Unit:",
              .lbl = Converted_Unit_Label,
              .default_entry = -1,
              .frame = Converted_Frame,
              .tooltip = tip}};
  s.commands = {{9, Command::Help}, {0, Command::Close}};
  s.file_lines = Units_Lines(true);
  s.older_layouts = {Bare_Layout("KX40_UNT", true), Bare_Layout("KX20_UNITS", false)};
  s.sample = {
      "Acres In Square Feet",
      {{{Role::LST, Known_Unit}, "Acres"}, {{Role::LST, Converted_Unit}, "Feet sq"}, {{Role::DAT, Value}, "1"}}};
  s.help = {"One value converted from any unit of a unit family to another unit of the same family.",
            {"Calculation Method - the unit factors of the program; temperatures by their scales."}};
  return s;
}

std::int32_t Code_Of(const QComboBox* list) {
  return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1;
}

}  // namespace

CalcUnits::CalcUnits() : Calc_Screen(Units_Spec()) {}

// Before the last inputs are read: a file's known unit refills the converted units.
void CalcUnits::Build_Own() {
  using namespace unit_conv;
  // A list of some hundred and fifty units, opened with none chosen, stood taller than the
  // screen with its entries off it: each drops down under itself, a score of entries at a time.
  for (QComboBox* list : {LST(Known_Unit), LST(Converted_Unit)}) {
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list->setMaxVisibleItems(20);
  }
  connect(LST(Known_Unit), &QComboBox::currentIndexChanged, this, Guarded([this] { Known_Unit_Picked(); }));
}

void CalcUnits::Set_Up() {
  using namespace unit_conv;
  if (!read_file_) std::fill(Field_Decimals.begin(), Field_Decimals.end(), std::int16_t{0});
  // A first start opens on the first unit of the list, and the converted units on its family
  // with the same unit chosen: a value typed at once converts between two units it names.
  if (QComboBox* known = LST(Known_Unit); known->currentIndex() < 0 && known->count() > 0) known->setCurrentIndex(0);
}

void CalcUnits::File_Read() { read_file_ = true; }

void CalcUnits::Known_Unit_Picked() {
  using namespace unit_conv;
  const std::int32_t code = Code_Of(LST(Known_Unit));
  if (Unit_Class_Of_Code(code).empty() || code == family_) return;
  family_ = code;
  Refill(LST(Converted_Unit), Converted_Unit_Entries(code));
  Select_Text(LST(Converted_Unit), Text_Of(LST(Known_Unit)));
}

void CalcUnits::Run_Calculation(bool report) {
  using namespace unit_conv;
  Calc_Outcome out;
  const float value = Convert_Unit_Value(Value_Of(Value), Code_Of(LST(Known_Unit)), Text_Of(LST(Known_Unit)),
                                         Code_Of(LST(Converted_Unit)), Text_Of(LST(Converted_Unit)));
  // A conversion beyond the Single range is refused on the value, never shown as no number
  // without a word; one past a field's digits is written with its exponent.
  if (!std::isfinite(value)) {
    out.Refuse(Units_Refusal, Control_Ref{Role::DAT, Value});
  } else {
    out.results.push_back({{Role::DAT, Converted_Value}, Converted_Value_Text(value, Decimals_Of(Converted_Value))});
    out.status = Calc_Outcome::Status::Done;
  }
  Show_Outcome(out, report);
}

QWidget* Create_CalcUnits() { return Create_Screen<CalcUnits>(); }

}  // namespace kx
