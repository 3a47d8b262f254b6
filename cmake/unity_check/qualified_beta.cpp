#include "names_beta.h"
namespace kx {
int Qualified_Beta() { return beta::Pressure + static_cast<int>(beta::Round_Off(1)); }
}  // namespace kx
