// What the tables area's screens lend the program: their windows and the file chooser and
// backup recycling of the table layer.
#include "app/catalogue.h"
#include "tables/screens/set_prop.h"
#include "tables/screens/table_file_chooser.h"

namespace kx {
namespace {

const Window_Registration set_prop("SetProp", &Create_Set_Prop);
const Service_Registration table_file_chooser(&Install_Table_File_Chooser);

}  // namespace
}  // namespace kx
