// A window's file (<form>_frm.ini): its rectangle in twips and its tab page.
#include <cstdint>

#include "app/frame/form_registry.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kx::Form_Slot slot;
  kx::Read_Window_File(kx::fuzz::Bytes(data, size), slot, size % 2 == 0);
  return 0;
}
