// The base-conditions file (SetBaseCond.ini) of its three layouts. What the current layout's
// writer makes of what was read reads back to the same file.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "gas/engine/base_cond.h"

KX_FUZZ_ENTRY(base_cond) {
  const kx::Base_Cond_Data read = kx::Parse_Base_Cond(kx::fuzz::Bytes(data, size));
  kx::Gas_Record record;
  kx::Apply_Base_Cond(read, record);
  if (read.Version == 0) return 0;
  // Written and read back, the texts stay what they were (or lose only the blanks at their ends,
  // which an unquoted item never keeps), and written again the file is the same.
  const kx::Base_Cond_Data back = kx::Parse_Base_Cond(kx::Base_Cond_Bytes(read));
  if (back.Version != 50) return kx::fuzz::Fail("the base conditions written read back as another layout"), 0;
  auto same = [](const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a.value_or("") == b.value_or("") || kx::fuzz::Item_Trimmed(a.value_or("")) == b.value_or("");
  };
  for (std::size_t i = 0; i < read.Units.size(); ++i)
    if (!same(read.Units[i], back.Units[i]))
      kx::fuzz::Fail("a unit \"" + read.Units[i].value_or("") + "\" of the base conditions written reads back as \"" +
                     back.Units[i].value_or("") + "\"");
  if (!same(read.Gas_File, back.Gas_File))
    kx::fuzz::Fail("the gas file \"" + read.Gas_File.value_or("") + "\" of the base conditions written reads back as \"" +
                   back.Gas_File.value_or("") + "\"");
  const std::string written = kx::Base_Cond_Bytes(back);
  if (kx::Base_Cond_Bytes(kx::Parse_Base_Cond(written)) != written)
    kx::fuzz::Fail("the base conditions written again read back as others:\n" + written);
  return 0;
}
