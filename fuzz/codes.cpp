// The code lookups over a text from a file or a list: the equation and type names of the
// equipment tables, the option, method and equation lists by keyword, the piping lines of a
// component list, the fuels and the date reader. A name that
// gives a code is that code's name again.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/engineering.h"
#include "common/list_data.h"
#include "common/lists.h"
#include "fuzz/fuzz_support.h"
#include "pipe/engine/pipe_flow.h"
#include "tables/engine/code_maps.h"
#include "tables/engine/component_list.h"
#include "utilities/engine/energy_calc.h"

namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void Name_Of_Code(const char* what, const std::string& name, int code, const std::string& back, bool any_case) {
  if (code == 99) return;
  if (any_case ? Upper(back) != Upper(name) : back != name)
    kx::fuzz::Fail(std::string(what) + " \"" + name + "\" gives code " + std::to_string(code) + ", whose name is \"" + back + "\"");
}

}  // namespace

KX_FUZZ_ENTRY(codes) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int code = kx::Get_Reg_Eq_Code(text);
  Name_Of_Code("regulator equation", text, code, kx::Get_Reg_Eq_Name(code), false);
  code = kx::Get_Rlf_Eq_Code(text);
  Name_Of_Code("relief-valve equation", text, code, kx::Get_Rlf_Eq_Name(code, "KX.5.3"), false);
  code = kx::Get_Valve_Eq_Code(text);
  Name_Of_Code("valve equation", text, code, kx::Get_Valve_Eq_Name(code), true);
  code = kx::Get_Meter_Type_Code(text);
  Name_Of_Code("meter type", text, code, kx::Get_Meter_Type_Name(code), false);
  for (int c : {-1, 0, 1, 9, 99, 32767}) {
    kx::Get_Reg_Eq_Name(c);
    kx::Get_Rlf_Eq_Name(c, text);
    kx::Get_Valve_Eq_Name(c);
    kx::Get_Meter_Type_Name(c);
    kx::Find_Flow_Eq(c);
  }
  if (size > 0) kx::Find_Flow_Eq(static_cast<int>(static_cast<signed char>(data[0])));

  kx::Option_List_Entries(text);
  kx::Method_List_Entries(text);
  kx::list_data::Find_Coded(kx::list_data::Equation_Lists, text);
  kx::list_data::Find_Coded(kx::list_data::Option_Lists, text);

  kx::Component_Line_Whole(text);
  try {
    kx::Get_Component_Code(text);
    kx::Get_Component_Dia(text);
    kx::Get_Component_Length(text);
    kx::Find_Component_Pipe(text);
  } catch (const std::invalid_argument&) {
    // a line of a list that is no complete segment, as documented
  }
  kx::Find_Fuel(text);
  int year = 0, month = 0, day = 0;
  kx::Parse_Date(text, year, month, day);
  return 0;
}
