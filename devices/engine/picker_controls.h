// The lists of the device, fitting and excess-flow-valve pickers: each narrows a size/type
// code through a cascade of lists on its first tab that ends in LST 2, the codes the choices
// above it leave.
#pragma once

namespace kx {

namespace pick {
inline constexpr int Code_List = 2;
}  // namespace pick

// The device picker: LST 0 the manufacturer, 1 the model, 3 the body size, 4 the orifice size.
namespace sdev {
using namespace pick;
inline constexpr int Manufacturer = 0, Model = 1, Body_Size = 3, Orifice_Size = 4;
}  // namespace sdev

// The fitting picker: LST 0 the fitting type, 1 the nominal size.
namespace sfit {
using namespace pick;
inline constexpr int Fitting_Type = 0, Nominal_Size = 1;
}  // namespace sfit

// The excess-flow-valve picker: LST 0 the manufacturer, 1 the rating.
namespace sefv {
using namespace pick;
inline constexpr int Manufacturer = 0, Rating = 1;
}  // namespace sefv

}  // namespace kx
