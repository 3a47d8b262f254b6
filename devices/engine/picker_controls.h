// The lists of the device, fitting and excess-flow-valve pickers: each narrows a size/type
// code through a cascade of lists on its first tab that ends in LST 2, the codes the choices
// above it leave.
#pragma once

namespace kx {

// Each picker is TB 0 of two pages, each page FRM of the page's number: the lists and the full
// list of codes; CMD 0 applies the code, 1 leaves without it, 5 shows the help.
namespace pick {
inline constexpr int Code_List = 2;
inline constexpr int Pages = 0, Lists_Page = 0, Full_List_Page = 1;
inline constexpr int Apply_Button = 0, Cancel_Button = 1, Help_Button = 5;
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
