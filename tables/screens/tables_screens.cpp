// What the tables area's screens lend the program: the table selection and the property-table
// editor, the file chooser and backup recycling of the table layer, and the piping-components
// dialog behind every screen's component lists.
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/screen_docs.h"
#include "tables/engine/records.h"
#include "tables/screens/set_component.h"
#include "tables/screens/set_prop.h"
#include "tables/screens/table_file_chooser.h"
#include "tables/screens/view_prop.h"

namespace kx {
namespace {

const Window_Registration set_prop("SetProp", &Create_Set_Prop);
const Window_Registration view_prop("ViewProp", &Create_ViewProp);
void Install_Component_Editor() {
  Set_Component_Editor({&Add_Component, &Insert_Component, &Edit_Component, &Delete_Component});
}

// The editor's help document is written at build time with the screens' own.
const bool view_prop_help = (Window_Help_Documents().push_back(ViewProp_Help()), true);
// A table file named on the command line opens in the editor, on its kind's tab.
bool Open_Table_From_Outside(const std::string& path) {
  if (!Open_ViewProp()) Run_Menu_Command("mnuU", 42);  // Edit Property Tables
  ViewProp* editor = Open_ViewProp();
  return editor && editor->Open_Table_File(path);
}
std::vector<std::string> Table_Extensions() {
  std::vector<std::string> extensions;
  for (int k = 0; k < Table_Kind_Count; ++k) extensions.push_back(Info(static_cast<Table_Kind>(k)).extension + 1);
  return extensions;
}
const File_Opener_Registration table_files(Table_Extensions(), &Open_Table_From_Outside);
const Service_Registration table_file_chooser(&Install_Table_File_Chooser);
const Service_Registration component_editor(&Install_Component_Editor);

}  // namespace
}  // namespace kx
