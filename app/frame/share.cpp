/*
 * Hands data from one calculation screen to another along two paths. Linked fields go through a
 * block of named texts per share group: Publish_Links writes a screen's controls into it, and
 * Take_Links later sets another screen's controls from it. Copy_Form_Controls instead copies
 * control to control, from the window last registered with Set_Share_Source, and does not touch
 * the blocks. Blocks and source are process-wide state, so a block keeps its values between
 * screens until they are written again or Clear_Shared resets them.
 */
#include "app/frame/share.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <set>

#include "app/frame/form_registry.h"
#include "common/file_utils.h"
#include "common/messenger.h"

namespace kx {

namespace {

using Field_List = std::vector<std::pair<std::string, std::string>>;

// Fields of the blocks in their order, with the values that clearing sets.
const Field_List& Pipe_Fields() {
  // A component list has only its count here, under its own name. Its entries are stored as
  // "Component_List(0)#1", "Component_List(0)#2" and so on, which Publish_Links adds to the block,
  // so code that walks this table never meets them.
  static const Field_List f = {
      {"Code", ""}, {"Thickness", ""}, {"Diameter_Units", ""}, {"Flow_Equation", "0"},
      {"Length", ""}, {"Length_Units", ""}, {"Pipe_Efficiency", ""}, {"Vent_Efficiency", ""},
      {"Efficiency_Units", ""}, {"Roughness", ""}, {"Roughness_Units", ""}, {"Flow_Rate", ""},
      {"Flow_Rate_Units", ""}, {"Inlet_Pressure", ""}, {"Outlet_Pressure", ""},
      {"Pressure_Units", ""}, {"Inlet_Elevation", ""}, {"Outlet_Elevation", ""},
      {"Elevation_Units", ""}, {"Patm_Method", "0"}, {"Inlet_Temperature", ""},
      {"Outlet_Temperature", ""}, {"Temperature_Units", ""}, {"Maximum_Velocity", ""},
      {"Velocity_Units", ""}, {"Vent_Count", "1"}, {"Sizing_Group", ""},
      {"Component_List(0)", "0"}, {"Component_List(1)", "0"}, {"Component_List(2)", "0"},
      {"Component_List(3)", "0"}, {"Fitting_Code", ""}, {"Elastic_Modulus", ""},
      {"Modulus_Units", ""}, {"Material_Density", ""}, {"Density_Units", ""}, {"Hoop_Stress", ""},
      {"SMYS", ""}, {"SMYS_Units", ""}, {"Percent_SMYS", ""}, {"Elapsed_Time", ""},
      {"Time_Units", ""}, {"Volume_Units", ""}};
  return f;
}

// The names are keys that share links refer to as text, so renaming one here without its links
// splits the value in two. The stage flow equations reset to empty, unlike Flow_Equation of the
// pipe block, which resets to "0".
const Field_List& Device_Fields() {
  static const Field_List f = {
      {"Source_Kind", "0"}, {"Inlet_Pressure", ""}, {"Max_Inlet_Pressure", ""},
      {"Pressure_Units", ""}, {"Elevation", ""}, {"Elevation_Units", ""}, {"Patm_Method", "0"},
      {"Temperature", ""}, {"Temperature_Units", ""}, {"Velocity_Units", ""}, {"Flow_Rate", ""},
      {"Min_Downstream_Flow", ""}, {"Flow_Rate_Units", ""}, {"Supply_Components", "0"},
      {"Supply_Efficiency", ""}, {"Efficiency_Units", ""}, {"Supply_Flow_Equation", ""},
      {"Regulator_Code", ""}, {"Regulator_Set_Pressure", ""}, {"Set_Pressure_Units", ""},
      {"Intermediate_Components", "0"}, {"Intermediate_Efficiency", ""},
      {"Intermediate_Flow_Equation", ""}, {"Relief_Code", ""}, {"Sizing_Factor_Units", ""},
      {"Relief_Set_Pressure", ""}, {"Relief_Pressure_Units", ""}, {"Min_Buildup_Pressure", ""},
      {"Relief_Valve_Count", ""}, {"Stack_Components", "0"}, {"Stack_Efficiency", ""},
      {"Stack_Flow_Equation", ""}, {"Outlet_Set_Pressure", ""}, {"Outlet_Components", "0"},
      {"Supply_MAOP", ""}, {"Intermediate_MAOP", ""}, {"Outlet_MAOP", ""}};
  return f;
}

// Meter_Kind resets to "-1", while a block that has never been cleared starts it at "0"
// (Make_Block), so both values can reach a reader before a screen publishes one.
const Field_List& Meter_Fields() {
  static const Field_List f = {
      {"Meter_Kind", "-1"}, {"Meter_Code", ""}, {"Orifice_Size", ""}, {"Size_Units", ""},
      {"Flow_Rate", ""}, {"Flow_Rate_Units", ""}, {"Differential", ""},
      {"Differential_Units", ""}, {"Inlet_Pressure", ""}, {"Static_Pressure", ""},
      {"Pressure_Units", ""}, {"Elevation", ""}, {"Elevation_Units", ""}, {"Patm_Method", "0"},
      {"Flowing_Temperature", ""}, {"Temperature_Units", ""}, {"Z_Base", ""}, {"Z_Flowing", ""},
      {"ZF_Method", "0"}, {"Meter_Factor", ""}, {"Orifice_Reference_Temperature", ""},
      {"Tube_Reference_Temperature", ""}, {"Reference_Temperature_Units", ""},
      {"Orifice_Expansion_Factor", ""}, {"Tube_Expansion_Factor", ""},
      {"Expansion_Factor_Units", ""}, {"Velocity", ""}, {"Velocity_Units", ""}};
  return f;
}

const Field_List& Volume_Fields() {
  static const Field_List f = {
      {"Base_Pressure", ""}, {"Second_Base_Pressure", ""}, {"Base_Pressure_Units", ""},
      {"Base_Temperature", ""}, {"Second_Base_Temperature", ""}, {"Base_Temperature_Units", ""},
      {"Base_Volume", ""}, {"Second_Base_Volume", ""}, {"Volume_Units", ""},
      {"Metered_Pressure", ""}, {"Metered_Pressure_Units", ""}, {"Metered_Volume", ""},
      {"Metered_Volume_Units", ""}, {"Elevation", ""}, {"Elevation_Units", ""},
      {"Patm_Method", "0"}};
  return f;
}

// ZF_Method starts empty in this group and becomes "0" only by clearing. Take_Links reads it
// through atoi, which gives 0 for both.
const Field_List& Gas_Fields() {
  static const Field_List f = {{"ZF_Method", "0"}, {"Pressure", ""}, {"Pressure_Units", ""},
                               {"Temperature", ""}, {"Temperature_Units", ""},
                               {"Elevation", ""}, {"Elevation_Units", ""}};
  return f;
}

// At start every text is empty and every Integer field 0.
Shared_Block Make_Block(int group) {
  // These names start at "0" in whichever group has them. ZF_Method is handled apart below because
  // only group 5 starts it at "0".
  static const std::set<std::string> integers = {"Flow_Equation", "Patm_Method", "Source_Kind",
                                                 "Meter_Kind"};
  Shared_Block b;
  for (const auto& field : Shared_Fields(group)) {
    const bool integer = integers.count(field.first) != 0 || (group == 5 && field.first == "ZF_Method");
    // The subscript creates the key even for a field that stays empty. Shared_Data_Text relies on
    // this: it reads fields with at(), which throws for a missing key.
    std::string& value = b[field.first];
    if (integer) value.push_back('0');
  }
  return b;
}

// The number and the window are set together but age differently: the QPointer turns null by
// itself when the window is destroyed, while the number stays until Set_Share_Source or
// Reset_Share_Source changes it.
int share_source = -1;
QPointer<QWidget> share_source_form;

std::string Trimmed(std::string s) { return Trim_Null(s); }

}  // namespace

// The group numbers have gaps: 1, 2, 5, 6 and 9 have a block, and the rest get an empty list.
// Shared_Values and Clear_Shared take that empty list as the sign that a group shares no fields. A
// new group needs its case here before anything can be kept for it.
const std::vector<std::pair<std::string, std::string>>& Shared_Fields(int group) {
  static const Field_List none;
  switch (group) {
    case 1: return Pipe_Fields();
    case 2: return Device_Fields();
    case 5: return Meter_Fields();
    case 6: return Volume_Fields();
    case 9: return Gas_Fields();
    default: return none;
  }
}

// A block is made at its first use and lives until the program ends. For a group without fields
// the caller gets one scratch block, emptied at every such call, so callers can write without a
// check but nothing written there lasts.
Shared_Block& Shared_Values(int group) {
  static std::map<int, Shared_Block> blocks;
  static Shared_Block scratch;
  if (Shared_Fields(group).empty()) {
    scratch.clear();
    return scratch;
  }
  auto it = blocks.find(group);
  if (it == blocks.end()) it = blocks.emplace(group, Make_Block(group)).first;
  return it->second;
}

int Share_Source() { return share_source; }
QWidget* Share_Source_Form() { return share_source_form.data(); }
void Set_Share_Source(int form_number, QWidget* window) {
  share_source = form_number;
  share_source_form = window;
}
void Reset_Share_Source() { Set_Share_Source(-1, nullptr); }

// Gives 2 when the form is itself the registered source, else 1 when another open form belongs to
// its group, else 0. The source test comes first, so a source form reports 2 whether or not others
// are open.
int Share_State(int form_number) {
  if (share_source == form_number) return 2;
  return Share_State(form_number, Slot_Of(form_number).Share_Group);
}

// Here the source is not considered, so the result is only 1 or 0. The form itself is passed over,
// since its own open slot would otherwise always count, and slot 0 is not looked at.
int Share_State(int form_number, int group) {
  for (int i = 1; i < Form_Registry_Size; ++i) {
    if (i == form_number) continue;
    const Form_Slot& s = Form_Registry()[static_cast<size_t>(i)];
    if (s.Open != 0 && s.Share_Group == group) return 1;
  }
  return 0;
}

// Only the fields of the table are reset. Component entries ("#1", "#2", ...) stay in the block,
// but their count goes back to "0" and readers go by the count, so they are not seen again.
void Clear_Shared(int group) {
  if (Shared_Fields(group).empty()) return;
  Shared_Block& b = Shared_Values(group);
  for (const auto& [name, reset] : Shared_Fields(group)) b[name] = reset;
}

// Controls are paired by object name and index, and a control without a counterpart is skipped, so
// the two windows need not hold the same set. Nothing happens when the source window is gone or is
// the target itself. Roles in `leaves` keep what the target shows.
void Copy_Form_Controls(QWidget* target, const std::vector<Role>& leaves) {
  QWidget* source = Share_Source_Form();
  if (!source || !target || source == target) return;
  for (QWidget* from : source->findChildren<QWidget*>()) {
    const QString name = from->objectName().toUpper();
    const int index = Control_Index(from);
    if (index < 0) continue;
    if (const std::optional<Role> role = Role_Of(from->objectName().toStdString());
        role && std::find(leaves.begin(), leaves.end(), *role) != leaves.end())
      continue;
    QWidget* to = nullptr;
    for (QWidget* w : target->findChildren<QWidget*>(from->objectName()))
      if (Control_Index(w) == index) to = w;
    if (!to) continue;
    if (name == "DAT" || name == "DAT_LST") {
      // Both the shown text and the value text are handed over, so the target does not have to
      // work out its value from what is displayed.
      if (qobject_cast<QLineEdit*>(to)) Set_Exact_Value(to, Control_Text(from), Value_Text(from));
      if (auto* c = qobject_cast<QComboBox*>(to)) {
        auto* fc = qobject_cast<QComboBox*>(from);
        // When the text is not among the target's entries, a list that is only picked from takes
        // the same position instead. With position 5 chosen in the source and only 4 entries in
        // the target, the index becomes -1 and nothing is selected.
        if (fc && !Select_Combo_Text(c, fc->currentText().toStdString()) && !c->isEditable())
          c->setCurrentIndex(fc->currentIndex() < c->count() ? fc->currentIndex() : -1);
      }
    } else if (name == "LST" || name == "UNIT_LST") {
      if (auto* c = qobject_cast<QComboBox*>(to)) Select_Combo_Text(c, Control_Text(from));
    } else if (name == "UNITS") {
      Set_Control_Text(to, Control_Text(from));
    } else if (name == "CK") {
      auto* a = qobject_cast<QCheckBox*>(from);
      auto* b = qobject_cast<QCheckBox*>(to);
      if (a && b) b->setChecked(a->isChecked());
    } else if (name == "OPT") {
      auto* a = qobject_cast<QRadioButton*>(from);
      auto* b = qobject_cast<QRadioButton*>(to);
      // Only the checked button is carried over; the exclusive group unchecks its neighbours. If
      // the source has none checked, the target keeps its choice.
      if (a && b && a->isChecked()) b->setChecked(true);
    } else if (name == "COMP") {
      auto* a = qobject_cast<QListWidget*>(from);
      auto* b = qobject_cast<QListWidget*>(to);
      if (a && b) {
        // The target's list is replaced, not extended, and only the entries' texts are copied, not
        // other item data.
        b->clear();
        for (int j = 0; j < a->count(); ++j) b->addItem(a->item(j)->text());
      }
    } else if (name == "CALC") {
      auto* a = qobject_cast<QLabel*>(from);
      auto* b = qobject_cast<QLabel*>(to);
      if (a && b && a->font().underline() != b->font().underline()) {
        // Chosen as the user's click on the label would choose it.
        if (a->font().underline()) QMetaObject::invokeMethod(target, "Solve_For_Click", Q_ARG(int, index));
      }
    } else if (name == "CK_LST") {
      auto* a = qobject_cast<QListWidget*>(from);
      auto* b = qobject_cast<QListWidget*>(to);
      // Entries are matched by position up to the shorter list, so both lists must be filled in
      // the same order for the checks to land on the right entries.
      if (a && b)
        for (int j = 0; j < a->count() && j < b->count(); ++j) {
          b->item(j)->setSelected(a->item(j)->isSelected());
          if (a->item(j)->flags() & Qt::ItemIsUserCheckable) b->item(j)->setCheckState(a->item(j)->checkState());
        }
    } else if (name == "TB") {
      auto* a = qobject_cast<QTabWidget*>(from);
      auto* b = qobject_cast<QTabWidget*>(to);
      if (a && b) b->setCurrentIndex(a->currentIndex());
    }
  }
}

// Lists the pipe block (group 1) as text, a line per field ending in a carriage return; any other
// selector gives an empty text. Fields after the component lists, such as Elastic_Modulus, are not
// listed.
std::string Shared_Data_Text(int selector) {
  if (selector != 0) return "";
  const Shared_Block& b = Shared_Values(1);
  static const std::vector<std::pair<std::string, std::string>> lines = {
      {"Code", "Code = "}, {"Thickness", "Thickness = "}, {"Diameter_Units", "Diameter Units = "},
      {"Flow_Equation", "Pipe Flow Equation = "}, {"Length", "Length = "},
      {"Length_Units", "Length Units = "}, {"Pipe_Efficiency", "Pipe Efficiency = "},
      {"Vent_Efficiency", "Vent Efficiency = "}, {"Efficiency_Units", "Efficiency Units = "},
      {"Roughness", "Roughness = "}, {"Roughness_Units", "Roughness Units = "},
      {"Flow_Rate", "Flow Rate = "}, {"Flow_Rate_Units", "Flow Rate Units = "},
      {"Inlet_Pressure", "Inlet Pressure = "}, {"Outlet_Pressure", "Outlet Pressure = "},
      {"Pressure_Units", "Pressure Units = "}, {"Inlet_Elevation", "Inlet Elevation = "},
      {"Outlet_Elevation", "Outlet Elevation = "}, {"Elevation_Units", "Elevation Units = "},
      {"Patm_Method", "Atmospheric Pressure Method = "},
      {"Inlet_Temperature", "Inlet Temperature = "},
      {"Outlet_Temperature", "Outlet Temperature = "},
      {"Temperature_Units", "Temperaturen Units = "}, {"Maximum_Velocity", "Maximum Velocity = "},
      {"Velocity_Units", "Velocity Units = "}, {"Vent_Count", "Vent Count = "},
      {"Sizing_Group", "Sizing Group = "}};
  std::string text;
  for (const auto& [field, label] : lines) text += label + b.at(field) + "\r";
  text += "\r";
  for (int k = 0; k < 4; ++k) {
    const std::string f = "Component_List(" + std::to_string(k) + ")";
    const std::string count = b.at(f);
    text += "Component List Count (" + std::to_string(k) + ") = " + count + "\r";
    text += "Component List Items (" + std::to_string(k) + ") = ";
    const int n = std::clamp(std::atoi(count.c_str()), 0, Shared_List_Max);
    for (int j = 1; j <= n; ++j) {
      // Looked up with find because an entry exists only once a list that long has been published,
      // whereas the fields above are there from the start.
      auto it = b.find(f + "#" + std::to_string(j));
      if (it != b.end()) text += it->second;
    }
    text += "\r";
  }
  return text;
}

void Show_Shared_Data(int selector) {
  Msg_Request r;
  r.text = Shared_Data_Text(selector);
  r.icon = Msg_Icon::None;
  r.buttons = Msg_Buttons::Ok;
  Msg().Show(r);
}

// Links are written in their order, so when two name the same field the later one wins. A link
// whose `when` refuses the screen leaves the field's earlier value in the block, whereas an Empty
// link blanks it.
void Publish_Links(const QWidget* screen, int group, const std::vector<Share_Link>& links,
                   const Share_Hooks& hooks) {
  Shared_Block& b = Shared_Values(group);
  for (const Share_Link& l : links) {
    if (l.when && !l.when(screen)) continue;
    QWidget* c = Find_Control(screen, l.role, l.index);
    switch (l.kind) {
      case Share_Link::Kind::Text: b[l.field] = Control_Text(c); break;
      case Share_Link::Kind::Code:
        // The item data comes as a number that is rounded, not cut off, before it is stored as
        // whole-number text; Take_Links turns it back with atoi.
        b[l.field] = std::to_string(static_cast<int>(std::lround(Get_Item_Data_Value(qobject_cast<QComboBox*>(c)))));
        break;
      case Share_Link::Kind::Constant: b[l.field] = l.constant; break;
      case Share_Link::Kind::Empty: b[l.field].clear(); break;
      case Share_Link::Kind::Patm: b[l.field] = std::to_string(hooks.patm_method ? hooks.patm_method() : 0); break;
      case Share_Link::Kind::ZF: b[l.field] = std::to_string(hooks.zf_method ? hooks.zf_method() : 0); break;
      case Share_Link::Kind::Components: {
        auto* list = qobject_cast<QListWidget*>(c);
        // The block holds at most ten entries; the rest of a longer list is not handed on.
        const int n = list ? std::min(list->count(), Shared_List_Max) : 0;
        b[l.field] = std::to_string(n);
        // Entries count from 1 in the block and from 0 in the list. Publishing 2 entries after 5
        // leaves "#3" to "#5" behind, and the count of 2 keeps readers from them.
        for (int j = 1; j <= n; ++j) b[l.field + "#" + std::to_string(j)] = list->item(j - 1)->text().toStdString();
        break;
      }
    }
  }
}

namespace {

// The elevation a link of the atmospheric-pressure method belongs to: the first elevation
// field written before it (the inlet's, where a screen writes an outlet elevation too); none
// (-1) when no elevation goes with it.
int Elevation_Link_Of(const std::vector<Share_Link>& links, size_t patm) {
  // Only links before the method count. The size test keeps f.size() - 9 from wrapping below zero.
  // "Inlet_Elevation" has 15 characters and matches from position 6, while "Elevation_Units" does
  // not match because its ending differs.
  for (size_t i = 0; i < patm; ++i) {
    const std::string& f = links[i].field;
    if (links[i].kind == Share_Link::Kind::Text && f.size() >= 9 && f.compare(f.size() - 9, 9, "Elevation") == 0)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// Runs in two passes: first the atmospheric-pressure methods that have an elevation, then the
// remaining links in order. Values that are empty in the block mostly leave the screen's control
// as it is, so a partly filled block does not wipe inputs.
void Take_Links(QWidget* screen, int group, const std::vector<Share_Link>& links, const Share_Hooks& hooks) {
  Shared_Block& b = Shared_Values(group);
  // `take_when` judges the block and `take_if` the receiving screen; a condition that is not set
  // does not refuse.
  auto taken = [&](const Share_Link& l) {
    return l.take && !(l.take_when && !l.take_when(b)) && !(l.take_if && !l.take_if(screen));
  };
  // The method comes first and only with an elevation: it shapes the elevation row, which
  // then takes the value and the unit it was entered in (an atmospheric pressure's own
  // pressure unit among them). A block without an elevation leaves the row as it is.
  std::vector<bool> done(links.size(), false);
  for (size_t i = 0; i < links.size(); ++i) {
    const Share_Link& l = links[i];
    const int elevation = l.kind == Share_Link::Kind::Patm ? Elevation_Link_Of(links, i) : -1;
    if (elevation < 0) continue;
    // Marked before the tests below, so a method that is refused or has a blank elevation is not
    // applied by the second pass after all.
    done[i] = true;
    const std::string& field = links[static_cast<size_t>(elevation)].field;
    if (!taken(l) || !b.count(field) || Trimmed(b[field]).empty()) continue;
    if (hooks.set_patm) hooks.set_patm(std::atoi(b.count(l.field) ? b[l.field].c_str() : ""));
  }
  for (size_t i = 0; i < links.size(); ++i) {
    const Share_Link& l = links[i];
    if (done[i] || !taken(l)) continue;
    QWidget* c = Find_Control(screen, l.role, l.index);
    std::string value = b.count(l.field) ? b[l.field] : "";
    // The fallback field is read only when the link's own field is missing or empty, and only if
    // the block has it.
    if (value.empty() && !l.fallback.empty() && b.count(l.fallback)) value = b[l.fallback];
    switch (l.kind) {
      case Share_Link::Kind::Text: {
        if (auto* combo = qobject_cast<QComboBox*>(c); combo && !combo->isEditable()) {
          // A data list (a method list) takes its first entry for a text it lacks.
          if (!value.empty() && !Select_Combo_Text(combo, value) && l.role == Role::DAT_LST && combo->count() > 0)
            combo->setCurrentIndex(0);
        } else if (!Trimmed(value).empty()) {
          // A blank text never overwrites the control. The text for a DAT_LST is trimmed; other
          // roles get it exactly as published.
          Set_Control_Text(c, l.role == Role::DAT_LST ? Trimmed(value) : value);
        }
        break;
      }
      case Share_Link::Kind::Code: {
        const int code = std::atoi(value.c_str());
        // atoi gives 0 for an empty text as well as for "0". Code 0 is therefore selected only if
        // the link allows it and the text really is "0", so an unpublished code does not change
        // the list.
        if (code != 0 || (l.zero_code && Trimmed(value) == "0"))
          Select_By_Item_Data(qobject_cast<QComboBox*>(c), code);
        break;
      }
      case Share_Link::Kind::Patm:
        if (hooks.set_patm) hooks.set_patm(std::atoi(value.c_str()));
        break;
      case Share_Link::Kind::ZF:
        if (hooks.set_zf) hooks.set_zf(std::atoi(value.c_str()));
        break;
      case Share_Link::Kind::Components: {
        auto* list = qobject_cast<QListWidget*>(c);
        const int n = std::clamp(std::atoi(value.c_str()), 0, Shared_List_Max);
        // An empty shared list leaves the screen's own list alone. A count of "3" replaces it with
        // entries "#1" to "#3", and a count above Shared_List_Max is cut to that limit.
        if (list && n > 0) {
          list->clear();
          for (int j = 1; j <= n; ++j) list->addItem(QString::fromStdString(b[l.field + "#" + std::to_string(j)]));
        }
        break;
      }
      // These kinds only write to the block; there is no control to set from them.
      case Share_Link::Kind::Constant:
      case Share_Link::Kind::Empty: break;
    }
  }
}

}  // namespace kx
