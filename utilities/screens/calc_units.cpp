#include "utilities/screens/calc_units.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QLineEdit>

#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "utilities/engine/unit_conversion.h"
#include "utilities/screens/converter_lists.h"

namespace kx {

namespace {

Screen_Spec Units_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcUnits");
  s.input_decimals_max = 1;  // entry 1 is stored but belongs to no field
  s.result_decimals_max = 100;
  s.live_result = true;
  s.frames = {{0, "Known Value..."}, {1, "Converted Value..."}};
  std::vector<std::pair<std::string, int>> known;
  for (const List_Entry& e : Known_Unit_Entries()) known.emplace_back(e.text, e.code);
  const std::string tip = "Dimensional Units - Select One From The List";
  s.fields = {{.dat = 0, .caption = "Value:", .lbl = 0, .frame = 0},
              {.dat = 100, .caption = "Converted Value:", .lbl = 1, .frame = 1}};
  s.lists = {{.index = 0, .caption = "Unit:", .lbl = 10, .entries = known, .default_entry = -1, .frame = 0,
              .tooltip = tip},
             {.index = 1, .caption = "Unit:", .lbl = 11, .default_entry = -1, .frame = 1, .tooltip = tip}};
  s.commands = {{9, Command::Help}, {0, Command::Close}};
  s.sample = {"Acres In Square Feet", {{{Role::LST, 0}, "Acres"}, {{Role::LST, 1}, "Feet sq"}, {{Role::DAT, 0}, "1"}}};
  s.help = {"One value converted from any unit of a unit family to another unit of the same family.",
            {"Calculation Method - the unit factors of the program; temperatures by their scales."}};
  return s;
}

std::int32_t Code_Of(const QComboBox* list) {
  return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1;
}

}  // namespace

CalcUnits::CalcUnits() : Calc_Screen(Units_Spec()) {}

void CalcUnits::Set_Up() {
  if (!read_file_) std::fill(Field_Decimals.begin(), Field_Decimals.end(), std::int16_t{0});
  connect(LST(0), &QComboBox::currentIndexChanged, this, [this] { Known_Unit_Picked(); });
}

void CalcUnits::Known_Unit_Picked() {
  const std::int32_t code = Code_Of(LST(0));
  if (Unit_Class_Of_Code(code).empty() || code == family_) return;
  family_ = code;
  Refill(LST(1), Converted_Unit_Entries(code));
  Select_Text(LST(1), Text_Of(LST(0)));
}

void CalcUnits::Run_Calculation(bool /*report*/) {
  Calc_Outcome out;
  const float value = Convert_Unit_Value(Value_Of(0), Code_Of(LST(0)), Text_Of(LST(0)), Code_Of(LST(1)),
                                         Text_Of(LST(1)));
  // A conversion beyond the Single range shows as no number rather than ending the program.
  out.Show({Role::DAT, 100}, std::isfinite(value) ? Format_Value(value, Decimals_Of(100)) : "");
  out.status = Calc_Outcome::Status::Done;
  Show_Outcome(out, false);
}

void CalcUnits::Write_Extra(Calc_Writer& file) {
  file.Line(Normalize_Number_Text(DAT(0)->text().toStdString()));
  file.Line(Text_Of(LST(0)));
  file.Line(Text_Of(LST(1)));
}

void CalcUnits::Read_Units(Calc_Reader& file) {
  read_file_ = true;
  std::string known, converted;
  if (file.Line(known)) {
    Select_Text(LST(0), known);
    Known_Unit_Picked();
  }
  if (file.Line(converted)) Select_Text(LST(1), converted);
}

void CalcUnits::Read_Extra(Calc_Reader& file) {
  std::string value;
  if (file.Line(value)) DAT(0)->setText(QString::fromStdString(value));
  Read_Units(file);
}

void CalcUnits::Read_Older(const std::string& signature, Calc_Reader& file) {
  if (signature != "KX40_UNT" && signature != "KX20_UNITS") return;
  std::fill(Field_Decimals.begin(), Field_Decimals.end(), std::int16_t{0});  // these versions kept none
  if (signature == "KX40_UNT") {
    Read_Extra(file);
    return;
  }
  // The oldest version stored the value as a Single, shown as the number reads.
  float value = 0;
  if (file.Number(value)) DAT(0)->setText(QString::fromStdString(Format_Number(value, Num_Kind::Single)));
  Read_Units(file);
}

QWidget* Create_CalcUnits() { return Create_Screen<CalcUnits>(); }

}  // namespace kx
