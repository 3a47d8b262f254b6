#include "names_beta.h"
namespace kx {
int Fn_Beta() {
  using namespace beta;
  return Pressure;
}
}  // namespace kx
