// The regulator sizing tables (".tbl") of every version. A table that reads is written in the
// current version and reads back to the same file.
#include <cstdint>

#include "devices/engine/size_table_file.h"
#include "fuzz/fuzz_support.h"

KX_FUZZ_ENTRY(size_table) {
  const auto doc = kx::Read_Size_Table_Bytes(kx::fuzz::Bytes(data, size));
  if (!doc) return 0;
  kx::Shown_Size_Table(*doc);
  const std::string written = kx::Save_Data_Tbl(*doc);
  const auto back = kx::Read_Size_Table_Bytes(written);
  if (!back) return kx::fuzz::Fail("a sizing table written again reads as none:\n" + written), 0;
  if (kx::Save_Data_Tbl(*back) != written)
    kx::fuzz::Fail("a sizing table written again reads back as another:\n" + written + "---\n" + kx::Save_Data_Tbl(*back));
  return 0;
}
