// The excess-flow valves' curve files (".efv" beside the tables) and the lookups of a value on
// a curve read.
#include <cstdint>

#include "common/calc_outcome.h"
#include "fuzz/fuzz_support.h"
#include "pipe/engine/efv_curve.h"

KX_FUZZ_ENTRY(efv_curve) {
  const std::string path = kx::fuzz::Input_File(kx::fuzz::Bytes(data, size), "input.efv");
  const auto curve = kx::Read_EFV_Curve(path);
  if (!curve || curve->Rated_Pressure == 0) return 0;
  try {
    for (const char* key : {"QMIN", "QMAX", "BYPASS", "RESET"})
      for (float p : {-5.0f, 0.0f, 10.0f, 60.0f, 1e6f}) kx::Get_EFV_Value(*curve, key, p, 14.73f, 519.67f);
  } catch (const kx::Calc_Fault&) {
    // a curve whose numbers make no value: the calculation's error message
  }
  return 0;
}
