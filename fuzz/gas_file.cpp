// The gas-property files (".prp") of every version, as the gas engine loads them for a
// calculation and as the physical-properties screen opens them, and the 15-line gas block every
// calculation file carries. A gas block that reads whole is written again and reads back to the
// same record.
#include <cstdint>
#include <string>
#include <vector>

#include "common/calc_file_layout.h"
#include "fuzz/fuzz_support.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gas_record.h"

KX_FUZZ_ENTRY(gas_file) {
  const std::string_view bytes = kx::fuzz::Bytes(data, size);
  kx::Parse_Gas_Prop(bytes);
  {
    kx::Calc_Reader r(bytes);
    std::string signature;
    if (r.Line(signature)) {
      std::vector<std::int16_t> decimals(101, 3);
      kx::Engine_File_Read read;
      kx::Read_Gas_Prop_Screen_File(kx::Item_Of(signature), r, decimals, read);
    }
  }
  // The bytes as a gas block.
  kx::Calc_Reader block(bytes);
  kx::Gas_Record record;
  if (!kx::Read_Gas_Record(block, record, {})) return 0;
  kx::Gas_Record_Fault(record, true);
  // Written and read back, the file name stays what it was (or loses only the blanks at its
  // ends, which an unquoted item never keeps), and written again the block is the same.
  kx::Calc_Writer w;
  kx::Write_Gas_Record(w, record);
  kx::Calc_Reader again(w.Bytes());
  kx::Gas_Record back;
  if (!kx::Read_Gas_Record(again, back, {})) return kx::fuzz::Fail("a gas block written again reads as damaged:\n" + w.Bytes()), 0;
  if (back.Gas_Prop_File_Name != record.Gas_Prop_File_Name &&
      back.Gas_Prop_File_Name != kx::fuzz::Item_Trimmed(record.Gas_Prop_File_Name))
    kx::fuzz::Fail("the gas file \"" + record.Gas_Prop_File_Name + "\" of a gas block written reads back as \"" +
                   back.Gas_Prop_File_Name + "\"");
  kx::Calc_Writer w2;
  kx::Write_Gas_Record(w2, back);
  kx::Calc_Reader third(w2.Bytes());
  kx::Gas_Record back2;
  kx::Calc_Writer w3;
  if (kx::Read_Gas_Record(third, back2, {})) kx::Write_Gas_Record(w3, back2);
  if (w3.Bytes() != w2.Bytes()) kx::fuzz::Fail("a gas block written again reads back as another:\n" + w2.Bytes() + "---\n" + w3.Bytes());
  return 0;
}
