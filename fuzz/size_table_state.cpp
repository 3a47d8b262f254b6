// The regulator sizing-table editor's own state file (Table_Reg.ini): every decimals count
// read lies in 0-8, no more than five unit texts are taken, and written again by the editor's
// writer its counts, values and texts read back, and that file to itself (a value is written
// in a Single's seven digits, which a float read from more digits need not keep).
#include <cstdint>
#include <string>

#include "devices/engine/size_table_file.h"
#include "fuzz/fuzz_support.h"

KX_FUZZ_ENTRY(size_table_state) {
  const std::string path = kx::fuzz::Input_File(kx::fuzz::Bytes(data, size), "Table_Reg.ini");
  kx::Size_Table_State read;
  read.decimals.fill(3);
  if (!kx::Read_Size_Table_State(path, read)) return 0;
  for (std::int16_t d : read.decimals)
    if (d < 0 || d > 8) kx::fuzz::Fail("a field's decimals read as " + std::to_string(d));
  if (read.units.size() > 5) kx::fuzz::Fail("more unit texts were read than the editor has lists");
  kx::Size_Table_State written_state = read;
  for (std::optional<float>& v : written_state.values) v = v.value_or(0);  // the editor writes each field
  const std::string written = kx::Size_Table_State_Bytes(written_state);
  kx::Size_Table_State back;
  if (!kx::Read_Size_Table_State(kx::fuzz::Input_File(written, "Table_Reg.ini"), back))
    return kx::fuzz::Fail("the state written does not read back:\n" + written), 0;
  if (back.decimals != read.decimals) kx::fuzz::Fail("the decimals written read back as others:\n" + written);
  for (std::size_t i = 0; i < back.values.size(); ++i)
    if (!back.values[i]) kx::fuzz::Fail("a base value written does not read back:\n" + written);
  if (back.units.size() != read.units.size())
    kx::fuzz::Fail("the unit texts written read back as another number of them:\n" + written);
  const std::string again = kx::Size_Table_State_Bytes(back);
  if (again != written)
    kx::fuzz::Fail("the state written again is another file: " + kx::fuzz::First_Difference(written, again));
  return 0;
}
