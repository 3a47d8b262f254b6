/*
 * Builds the fixed tables that describe the program's menus and answers lookups in them. Small
 * helpers each make one kind of item, two builders group the items into the menus of the bar and
 * the submenus, and both tables are built on first use and stay unchanged afterwards. The main
 * window walks the bar, follows a submenu's name to its own table, and on a pick finds the item
 * again by array and index to decide what to open or run. That pair is an item's identity: actions
 * are stored under it and command handlers test its numbers, so renumbering an item means changing
 * them too.
 */
#include "app/shell/menu_table.h"

#include <utility>

#include "app/shell/help_docs.h"

namespace kx {

namespace {

// The first three members are filled by position, so their order in Menu_Item_Def matters here;
// the others keep their defaults until a caller sets them.
Menu_Item_Def Make(const std::string& array, int index, std::string caption, Open_Kind open) {
  Menu_Item_Def d{array, index, std::move(caption)};
  d.open = open;
  return d;
}

// The main window recognizes a separator by its caption being exactly "-". It still needs an index
// of its own, because its action is stored under array and index like any other.
Menu_Item_Def Sep(const std::string& array, int index, bool hidden = false) {
  Menu_Item_Def d = Make(array, index, std::string(1, '-'), Open_Kind::None);
  d.hidden = hidden;
  return d;
}

// A pick goes to Main_Window::Run_Shell_Command, which branches on array and index. A new command
// needs a branch there, or picking it does nothing.
Menu_Item_Def Cmd(const std::string& array, int index, const std::string& caption) {
  return Make(array, index, caption, Open_Kind::Shell);
}

// The window name must be one the screen catalogue can create, otherwise the main window shows the
// entry disabled. The tab is read for On_Tab only, and a negative one leaves the window on its
// current tab.
Menu_Item_Def Win(const std::string& array, int index, const std::string& caption, Open_Kind kind,
                  const std::string& window, int tab = -1) {
  Menu_Item_Def d = Cmd(array, index, caption);
  d.open = kind;
  d.window = window;
  d.tab = tab;
  return d;
}

// Each pick creates another window, even when one of the same name is open; the other window kinds
// look for an open one first.
Menu_Item_Def New(const std::string& array, int index, const std::string& caption, const std::string& window) {
  return Win(array, index, caption, Open_Kind::New, window);
}

// The submenu name must equal the name of a Menu_Def, case included. If none is found, the main
// window adds the submenu without entries.
Menu_Item_Def Sub(const std::string& array, int index, const std::string& caption, const std::string& submenu) {
  Menu_Item_Def d = Make(array, index, caption, Open_Kind::None);
  d.submenu = submenu;
  return d;
}

// A hidden item still gets its action, so it can be shown later. Showing it does not enable it, so
// entries meant to appear at run time pass false for disabled.
Menu_Item_Def Hidden(Menu_Item_Def d, bool disabled = true) {
  d.hidden = true;
  d.disabled = disabled;
  return d;
}

// Run_Command ignores Open_Kind::None, so a pick has no effect.
Menu_Item_Def Inert(const std::string& array, int index, const std::string& caption) {
  return Make(array, index, caption, Open_Kind::None);
}

// Menus and items appear in the order listed here, while the indexes are only identities and may
// have gaps. In captions "&" marks the access key and "&&" shows a plain ampersand.
std::vector<Menu_Def> Build_Menu_Bar() {
  // Both kinds reuse a window that is already open; On_Tab also turns it to the given tab.
  const Open_Kind S = Open_Kind::Single;
  const Open_Kind T = Open_Kind::On_Tab;
  std::vector<Menu_Def> bar;
  bar.push_back({"mnuFile", "&File",
                 {Hidden(Inert("mnuF", 2, "&Rename")), Hidden(Inert("mnuF", 4, "&Copy")),
                  Hidden(Inert("mnuF", 6, "&Delete")), Sep("mnuF", 10, true), Sub("mnuF", 12, "&Preferences", "MNUPREF"),
                  Sep("mnuF", 20), Cmd("mnuF", 22, "&Restore Sample Calculations"), Sep("mnuF", 30),
                  Cmd("mnuF", 32, "E&xit Mervane")}});
  // On_Gas_Menu sets the caption and enabled state of entry 32 each time this menu opens, and
  // relies on that entry being present.
  bar.push_back({"mnuProp", "&Gas Properties",
                 {New("mnugp", 2, "Physical &Properties", "CalcGasProp"),
                  New("mnugp", 4, "&Thermodynamic Properties", "CalcTherm"), Sep("mnugp", 10),
                  New("mnugp", 12, "&Compressibility", "CalcZFactor"), New("mnugp", 14, "&Sonic Velocity", "CalcSonic"),
                  Sep("mnugp", 20), New("mnugp", 22, "P, &V, T", "CalcPVT"),
                  New("mnugp", 24, "&Atmospheric Pressure", "CalcAtmoP"),
                  New("mnugp", 26, "Avera&ge Pressure", "CalcPAve"),
                  New("mnugp", 28, "Average T&emperature", "CalcTAve"),
                  Hidden(New("mnugp", 29, "&Joule-Thompson Temperature", "CalcJTTemp")), Sep("mnugp", 30),
                  Win("mnugp", 32, "&Set Base Conditions", Open_Kind::Single_Modal, "SetBaseCond")}});
  // The property editor ViewProp is one window shared by several menus, and the last argument
  // picks its tab: 7 from here, 0 from the Pipe menu.
  bar.push_back({"mnuMeter", "&Meters",
                 {New("mnuM", 2, "Fixed &Pressure Factor", "CalcPFactor"),
                  New("mnuM", 4, "&Standard Volume", "CalcQstd"),
                  New("mnuM", 6, "&Base Conditions Conversion", "CalcQBase"),
                  Win("mnuM", 8, "Volume &Comparision", S, "CalcQCompare"), Sep("mnuM", 10),
                  New("mnuM", 11, "&Orifice Meter", "CalcOrifice"), New("mnuM", 12, "&Diaphragm Meter", "CalcMeter"),
                  New("mnuM", 13, "&Rotary Meter", "CalcRotary"), New("mnuM", 14, "&Turbine Meter", "CalcTurbine"),
                  New("mnuM", 15, "&Ultrasonic Meter", "CalcUltraSonic"), New("mnuM", 17, "&Cone Meter", "CalcCone"),
                  New("mnuM", 18, "&Pulse Output Meter", "CalcPulse"),
                  New("mnuM", 19, "Meter &MatchMaker", "MatchMeter"), Sep("mnuM", 20),
                  New("mnuM", 22, "Flow &Limiting Device", "CalcFlowLimit"), Sep("mnuM", 30, true),
                  Hidden(New("mnuM", 32, "Calib&ration Values", "CalcMeterCal")), Sep("mnuM", 100),
                  Win("mnuM", 102, "&Edit Meter Properties", T, "ViewProp", 7)}});
  bar.push_back({"mnuPipe", "&Pipe",
                 {New("mnuP", 2, "Pipe &Flow", "CalcPipeFlow"), Win("mnuP", 3, "P&urge Test", S, "CalcPurgeTest"),
                  New("mnuP", 4, "Pipe &Transient Flow", "CalcPipeTran"),
                  New("mnuP", 6, "&Service Line Sizing", "CalcService"), Sep("mnuP", 10),
                  New("mnuP", 12, "&Blowdown Time", "CalcBlowDown"), New("mnuP", 14, "&Volume", "CalcPipeVolume"),
                  New("mnuP", 16, "F&ill Time", "CalcPipeFill"), New("mnuP", 18, "Vent &Time ", "CalcPipeVent"),
                  New("mnuP", 19, "Purging && &Clearing", "CalcPipePurge"), Sep("mnuP", 20),
                  New("mnuP", 22, "Steel Pipe &Design", "CalcSDesign"),
                  New("mnuP", 24, "&Plastic Pipe Design", "CalcPDesign"), Hidden(Inert("mnuP", 26, "&Test Pressure")),
                  New("mnuP", 28, "&MAOP", "CalcMAOP"), Sep("mnuP", 30),
                  New("mnuP", 32, "Be&nding Stress - Span", "CalcBendStress"),
                  New("mnuP", 34, "&Hoop Stress", "CalcHoopStress"), New("mnuP", 36, "E&xternal Loading", "CalcExternal"),
                  New("mnuP", 38, "&Thermal Expansion", "CalcThermal"),
                  New("mnuP", 39, "T&otal Pipe Stress", "CalcTotalStress"), Sep("mnuP", 40),
                  New("mnuP", 42, "Buo&yancy", "CalcBuoyancy"), Sep("mnuP", 50),
                  New("mnuP", 52, "Per&meation", "CalcPipePerm"), Sep("mnuP", 60),
                  New("mnuP", 62, "H&ydraulic Diameter", "CalcPId"), New("mnuP", 64, "Flow &Area", "CalcPArea"),
                  Sep("mnuP", 100), Win("mnuP", 102, "Edit Pipe P&roperties", T, "ViewProp", 0)}});
  bar.push_back({"mnuFitting", "&Valves && Fittings",
                 {New("mnuV", 2, "&Regulator Values", "CalcRegulator"),
                  Win("mnuV", 3, "Regulator Capacity &Table", S, "CalcRegCap"),
                  New("mnuV", 4, "Regulator && &Monitor System", "CalcMonitor"),
                  New("mnuV", 6, "Regulator && Re&lief Valve System", "CalcRegRlf"),
                  New("mnuV", 7, "Regulator && Du&al Relief Valve System", "CalcRegRlfRlf"),
                  New("mnuV", 8, "Regulator && Re&lief Valve System - 2 Stage", "CalcRegRlf2Cut"),
                  Win("mnuV", 9, "&Edit Regulator Properties", T, "ViewProp", 1), Sep("mnuV", 10),
                  New("mnuV", 12, "&Fitting Values", "CalcFitting"),
                  Win("mnuV", 14, "Edit Fitti&ng Properties", T, "ViewProp", 5), Sep("mnuV", 16),
                  Win("mnuV", 18, "&Valve Values", S, "CalcValve"),
                  Win("mnuV", 20, "Edit Valve &Properties", T, "ViewProp", 3), Sep("mnuV", 22),
                  New("mnuV", 24, "Relief Valve Val&ues", "CalcRelief"),
                  New("mnuV", 26, "Relief Valve && Piping &System", "CalcRlfSys"),
                  Win("mnuV", 28, "E&dit Relief Valve Properties", T, "ViewProp", 6), Sep("mnuV", 30),
                  Win("mnuV", 32, "Station &Calculator", S, "CalcStation"),
                  Win("mnuV", 34, "Station Matc&hMaker", S, "MatchSta"), New("mnuV", 36, "Dev&ice MatchMaker", "MatchDev")}});
  bar.push_back({"mnuMiscellaneous", "Mis&cellaneous",
                 {New("mnuMisc", 2, "&Gas Loss From Damage", "CalcLoss"), Sep("mnuMisc", 10),
                  New("mnuMisc", 12, "&Compressor", "CalcCompressor"), New("mnuMisc", 14, "&Well Flow", "CalcWellFlow"),
                  New("mnuMisc", 16, "&Line Heater", "CalcHeater"), Sep("mnuMisc", 20),
                  New("mnuMisc", 22, "Pipe &Tap", "CalcTap"), New("mnuMisc", 24, "&Velocity", "CalcVelocity"),
                  New("mnuMisc", 26, "&Reynolds Number", "CalcReynolds"), Sep("mnuMisc", 30),
                  New("mnuMisc", 32, "Contai&ner Volume", "CalcVolume")}});
  // The -1 opens ViewProp without choosing a tab, unlike the edit entries of the other menus.
  bar.push_back({"mnuUTIL", "&Utilities",
                 {New("mnuU", 2, "&Unit Conversions", "CalcUnits"), New("mnuU", 4, "&Energy Conversions", "CalcEnergy"),
                  Sep("mnuU", 10), New("mnuU", 12, "&Interpolate Values", "CalcInterpolate"),
                  New("mnuU", 14, "E&xtrapolate Values", "CalcExtrapolate"), Sep("mnuU", 30),
                  Win("mnuU", 32, "Create/Edit Regulator Sizing &Table", S, "Table_Reg"), Sep("mnuU", 40),
                  Win("mnuU", 42, "Edit &Property Tables", T, "ViewProp", -1)}});
  Menu_Def apps{"mnuApp", "&Applications",
                {Cmd("mnuA", 2, "&Add An Application"), Cmd("mnuA", 4, "&Delete An Application"), Sep("mnuA", 10),
                 Cmd("mnuA", 12, "&Calculator"), Sep("mnuA", 20)}};
  // Placeholders for the user's applications, kept enabled so that Build_App_Menu only has to set
  // the text and show them. Application n uses entry 100 + n, so the third one is 103. An
  // application whose number has no placeholder here is skipped by that method.
  for (int i = 101; i <= 110; ++i) apps.items.push_back(Hidden(Cmd("mnuA", i, ""), false));
  bar.push_back(apps);
  // The list of open windows is not part of this table; On_Window_Menu adds it below these entries
  // each time the menu opens.
  bar.push_back({"menuWin", "&Window",
                 {Cmd("mnuW", 2, "Arrange &Icons"), Cmd("mnuW", 5, "Arrange &Screens"), Sep("mnuW", 10),
                  Cmd("mnuW", 12, "Close &All Calculation Screens")}});
  // Flags here do not settle every entry: 22 and 24 are enabled when their guide file exists,
  // checked as the menu opens, and 36 when shared data is available, checked as the menus are
  // built.
  bar.push_back({"mnuHelp", "&Help",
                 {Hidden(Inert("mnuH", 2, "&Contents"), false), Hidden(Inert("mnuH", 4, "View Help &Guide"), false),
                  Sub("mnuH", 6, "Calculation &Reference", "mnuref"), Hidden(Inert("mnuH", 8, "&Using Help"), false),
                  Sep("mnuH", 10), Sub("mnuH", 12, "&Technical Support...", "mnuT"), Sep("mnuH", 20),
                  Cmd("mnuH", 22, "View &Demonstration Guide"), Cmd("mnuH", 24, "View Getting &Started Guide"),
                  Sep("mnuH", 30), Cmd("mnuH", 32, "Go To &Online Updates Page"), Cmd("mnuH", 34, "&About Mervane..."),
                  Cmd("mnuH", 36, "Show Shared Pipe Data")}});
  return bar;
}

std::vector<Menu_Def> Build_Submenus() {
  std::vector<Menu_Def> subs;
  subs.push_back({"MNUPREF", "&Preferences",
                  {Cmd("MNUPREF", 2, "P&aths"), Win("MNUPREF", 4, "Property &Tables", Open_Kind::Single_Modal, "SetProp"),
                   Sep("MNUPREF", 20), Cmd("MNUPREF", 22, "&Check && Match Limits"),
                   Cmd("MNUPREF", 24, "&Preference Options"), Cmd("MNUPREF", 26, "&Regulatory Code")}});
  // Each pair gives the index of an entry in the reference menu and the slot array it leads to.
  // The order here is the order shown, and the names must match the groups' slot arrays in case as
  // well.
  const std::pair<int, const char*> ref_submenus[] = {{2, "mnuRef_GP"},   {3, "mnuref_Gen"},  {4, "mnuRef_Meter"},
                                                      {6, "mnuref_Misc"}, {8, "mnuRef_Pipe"}, {10, "mnuref_Util"},
                                                      {12, "mnuref_VF"}};
  Menu_Def ref{"mnuref", "Calculation &Reference", {}};
  for (const auto& [index, array] : ref_submenus) {
    // A pair that matches no group adds neither an entry nor a submenu, so the two stay in step.
    for (const Ref_Group& g : Ref_Groups()) {
      if (g.slot_array != std::string(array)) continue;
      ref.items.push_back(Sub("mnuref", index, g.caption, array));
      Menu_Def group{array, g.caption, {}};
      // Both ends are included: slots 1 to 3 would give three entries, with 2 and 3 hidden.
      // Captions stay empty until Build_Ref_Menus sets them from the packed documents and shows
      // the slots it fills.
      for (int slot = g.first_slot; slot <= g.last_slot; ++slot) {
        Menu_Item_Def d = Cmd(array, slot, "");
        d.hidden = slot != g.first_slot;
        group.items.push_back(d);
      }
      subs.push_back(group);
    }
  }
  // The reference menu goes in only now because the loop was still adding its entries. The
  // preferences menu is already first, so the position after it is valid even if no group matched.
  subs.insert(subs.begin() + 1, ref);
  subs.push_back({"mnuT", "&Technical Support...",
                  {Cmd("mnuT", 2, "&Contact Information"), Cmd("mnuT", 6, "Send &Help Request"),
                   Cmd("mnuT", 8, "Go To &Website")}});
  return subs;
}

}  // namespace

// Callers may keep references and pointers into the table, since it is never changed after it is
// built. Run-time changes of text or state are made on the actions instead.
const std::vector<Menu_Def>& Menu_Bar_Defs() {
  static const std::vector<Menu_Def> bar = Build_Menu_Bar();
  return bar;
}

// Ref_Groups is read during the first call only, so the groups it returns then fix the reference
// submenus for the whole run.
const std::vector<Menu_Def>& Submenu_Defs() {
  static const std::vector<Menu_Def> subs = Build_Submenus();
  return subs;
}

// The match is exact, with the bar searched before the submenus; an unknown name gives nullptr.
const Menu_Def* Find_Menu_Def(const std::string& name) {
  for (const auto* list : {&Menu_Bar_Defs(), &Submenu_Defs()})
    for (const auto& m : *list)
      if (m.name == name) return &m;
  return nullptr;
}

// Searches all menus in turn, so if two items shared an array and index the first would answer for
// both. Hidden items and separators are found too, and nullptr means there is no such item.
const Menu_Item_Def* Find_Item_Def(const std::string& array, int index) {
  for (const auto* list : {&Menu_Bar_Defs(), &Submenu_Defs()})
    for (const auto& m : *list)
      for (const auto& item : m.items)
        if (item.array == array && item.index == index) return &item;
  return nullptr;
}

}  // namespace kx
