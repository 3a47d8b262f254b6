// A using-directive inside a function: only this function's lookups meet alpha's names.
#include "names_alpha.h"
namespace kx {
int Fn_Alpha() {
  using namespace alpha;
  return Pressure;
}
}  // namespace kx
