// Names reached only through their namespace meet no other file's.
#include "names_alpha.h"
namespace kx {
int Qualified_Alpha() { return alpha::Pressure + static_cast<int>(alpha::Round_Off(1)); }
}  // namespace kx
