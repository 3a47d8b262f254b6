// A using-directive at namespace scope: every file after this one meets alpha's names.
#include "names_alpha.h"
namespace kx {
using namespace alpha;
int Ns_Alpha() { return Pressure; }
}  // namespace kx
