// The preference settings' field decimals (SetPref.ini, today's signature and the older one):
// every count read lies in 0-15, and written again by the window's writer the counts read back
// the same, and that file to itself.
#include <array>
#include <cstdint>
#include <string>

#include "app/shell/set_pref.h"
#include "fuzz/fuzz_support.h"

KX_FUZZ_ENTRY(pref_decimals) {
  const std::string path = kx::fuzz::Input_File(kx::fuzz::Bytes(data, size), "SetPref.ini");
  std::array<int, 8> read{3, 3, 3, 3, 3, 3, 3, 3};
  kx::Read_Pref_Decimals(path, read);
  for (int d : read)
    if (d < 0 || d > 15) kx::fuzz::Fail("a field's decimals read as " + std::to_string(d));
  const std::string written = kx::Pref_Decimals_Bytes(read);
  std::array<int, 8> back{};
  kx::Read_Pref_Decimals(kx::fuzz::Input_File(written, "SetPref.ini"), back);
  if (back != read) kx::fuzz::Fail("the field decimals written read back as others:\n" + written);
  if (kx::Pref_Decimals_Bytes(back) != written) kx::fuzz::Fail("the field decimals written again are another file");
  return 0;
}
