// A window's file (<form>_frm.ini): its rectangle in twips and its tab page.
#include <cstdint>

#include "app/frame/form_registry.h"
#include "fuzz/fuzz_support.h"

KX_FUZZ_ENTRY(window_file) {
  kx::Form_Slot slot;
  kx::Read_Window_File(kx::fuzz::Bytes(data, size), slot, size % 2 == 0);
  return 0;
}
