// What the utilities area's screens lend the program: the reference data picker.
#include "app/catalogue.h"
#include "utilities/screens/select_data.h"

namespace kx {
namespace {

const Window_Registration select_data("SelectData", &Create_SelectData);

}  // namespace
}  // namespace kx
