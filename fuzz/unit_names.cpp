// The unit-name lookups over a unit text from a file or a field: the factor tables of every
// class, the unit lists by keyword, the older spellings a file may hold, the temperature and
// absolute-pressure names and the typed-number readers. The input's first byte picks the class
// and the list; the rest is the text. A unit a file's text stands for is an entry of its list,
// and a factor is a finite number above zero.
#include <cmath>
#include <cstdint>
#include <string>

#include "common/calc_file_layout.h"
#include "common/lists.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "fuzz/fuzz_support.h"
#include "report/engine/print_settings.h"

KX_FUZZ_ENTRY(unit_names) {
  if (size < 1) return 0;
  const auto classes = kx::Unit_Table_Classes();
  const auto& keywords = kx::Unit_List_Keywords();
  const std::string_view unit_class = classes[data[0] % classes.size()];
  const std::string_view keyword = keywords[data[0] % keywords.size()];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  std::string name = text;
  const float factor = kx::Get_Unit_Factor(unit_class, name);
  if (unit_class != "TUS" && !(std::isfinite(factor) && factor > 0))
    kx::fuzz::Fail(std::string(unit_class) + " unit \"" + text + "\": factor " + std::to_string(factor));
  kx::Get_Unit_Factor("VOLUS", text, 1000.0f);
  kx::Cut_Unit_Name(text);
  kx::Feet_Per_Length_Unit(text);
  kx::Convert_Temp(text, "Fahrenheit", 60.0f);
  kx::Convert_Temp("Celsius", text, 15.0f);
  kx::Absolute_Temp_Unit(text);
  kx::Common_Temp_Unit(text);
  kx::Is_Abs_Unit(text);
  kx::Abs_Unit_Label(std::string_view(text));
  kx::Area_To_Length_Unit(text);
  kx::Unit_Class_Code(text);
  kx::Unit_List_Entries(text);
  kx::Margin_Unit_Factor(text);
  kx::Unit_Of_Older_Spelling(text);

  const std::string file_unit = kx::File_Unit_Name(text, {keyword});
  if (!file_unit.empty()) {
    bool listed = false;
    for (const kx::List_Entry& e : kx::Unit_List_Entries(keyword)) listed = listed || e.text == file_unit;
    if (!listed)
      kx::fuzz::Fail(std::string(keyword) + " unit \"" + text + "\" stands for \"" + file_unit + "\", no entry of its list");
  }

  kx::Text_To_Value(text);
  kx::Is_Number_Entry_Text(text);
  kx::Whole_Number_Value(text);
  kx::Leading_Number(text);
  return 0;
}
