// The fixed texts and codes of the keyword lists, as data (internal to the list procedures).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/lists.h"

namespace kx {

struct Coded_Text {
  std::string_view text;
  std::int32_t code;
};

// One keyword list: entries with codes, or plain texts that carry code 0.
struct Keyword_List {
  std::string_view keyword;
  std::span<const Coded_Text> coded;
  std::span<const std::string_view> plain;
};

// The unit classes that share one family code.
struct Unit_Class_Family {
  std::int32_t code;
  std::span<const std::string_view> keywords;
};

namespace list_data {

extern const std::span<const Keyword_List> Unit_Lists;  // plain texts; codes by family
extern const std::span<const Unit_Class_Family> Unit_Families;
extern const std::span<const Keyword_List> Option_Lists;  // all but "P_DF"
extern const std::span<const Keyword_List> Design_Factor_Lists;  // "P_DF" by regulatory code
extern const std::span<const Keyword_List> Method_Lists;
extern const std::span<const Keyword_List> Equation_Lists;  // the equation and type lists

// The entries of the list named exactly by the keyword; empty when there is none.
List_Entries Find_Coded(std::span<const Keyword_List> lists, std::string_view keyword);

}  // namespace list_data

// "None" and the gas-property files (*.prp) of the Files folder; see Fill_Method_List.
List_Entries Gas_Property_File_Entries();

}  // namespace kx
