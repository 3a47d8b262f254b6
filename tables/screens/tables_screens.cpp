// What the tables area's screens lend the program: the table selection and the property-table
// editor, and the file chooser and backup recycling of the table layer.
#include "app/catalogue.h"
#include "tables/screens/set_prop.h"
#include "tables/screens/table_file_chooser.h"
#include "tables/screens/view_prop.h"

namespace kx {
namespace {

const Window_Registration set_prop("SetProp", &Create_Set_Prop);
const Window_Registration view_prop("ViewProp", &Create_ViewProp);
const Service_Registration table_file_chooser(&Install_Table_File_Chooser);

}  // namespace
}  // namespace kx
