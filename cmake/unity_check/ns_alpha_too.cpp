#include "names_alpha.h"
namespace kx {
using namespace alpha;
int Ns_Alpha_Too() { return Pressure + 1; }
}  // namespace kx
