/*
 * Holds the table of the program's windows and the lists that other code registers itself in:
 * window factories, services to install and openers for file extensions. The table starts with
 * null factories; a Window_Registration fills in the one for its window name, and the Find
 * functions then look rows up by form number, name or menu command. Services are only collected at
 * registration and run later, by Install_Registered_Services. Menu commands go out through one
 * runner that is set from outside. Nothing here locks, so registration and lookup must not run at
 * the same time on different threads.
 */
#include "app/catalogue.h"

#include <utility>

#include "common/ascii_case.h"
#include "pipe/engine/pipe_flow_file.h"

namespace kx {

namespace {
// Empty until Set_Menu_Command_Runner is called, which is why Run_Menu_Command tests it before the
// call.
Menu_Command_Runner menu_runner;

// Declared ahead because the registration code uses the table before its definition further down;
// both unnamed namespace blocks are the same namespace, so this names that very function.
std::vector<Screen_Entry>& Catalogue_Rows();

// The list lives inside a function so that it is built on first use. A registration object
// constructed during static initialization, before this file's own globals, therefore still finds
// a working list; a plain global would depend on the link order. The other lists and the table
// follow the same pattern.
std::vector<std::string>& Unknown_Names() {
  static std::vector<std::string> names;
  return names;
}
std::vector<void (*)()>& Services() {
  static std::vector<void (*)()> services;
  return services;
}
// A vector of pairs and not a map: registration order is kept, and an extension registered twice
// stays in the list twice, with the earlier entry found first.
std::vector<std::pair<std::string, File_Opener>>& File_Openers() {
  static std::vector<std::pair<std::string, File_Opener>> openers;
  return openers;
}
}  // namespace

// Callers get a read-only view of the one shared table, not a copy, so a factory registered later
// shows up through a reference taken earlier.
const std::vector<Screen_Entry>& Screen_Catalogue() { return Catalogue_Rows(); }

// Matches the name exactly, case included: "app_add" does not find the row "App_Add". The table
// must therefore have its row before a window can register; registering adds no row. A second
// registration of the same name replaces the first factory.
Window_Registration::Window_Registration(std::string_view window_name, Window_Factory create) {
  bool known = false;
  for (auto& e : Catalogue_Rows())
    if (e.window_name == window_name) {
      e.create = create;
      known = true;
    }
  // A name with no row is noted rather than reported here, since registration may run before there
  // is any means to show a message. The list keeps its own string, as the view passed in may not
  // outlive the call.
  if (!known) Unknown_Names().emplace_back(window_name);
}

Service_Registration::Service_Registration(void (*install)()) { Services().push_back(install); }

// Runs the functions in the order they were registered, and runs them again if called again, as
// the list is not emptied. An installed function must not register a further service: push_back
// may move the vector's storage while this loop is still walking it.
void Install_Registered_Services() {
  for (auto install : Services()) install();
}

const std::vector<std::string>& Unknown_Window_Registrations() { return Unknown_Names(); }

// Stores one entry per extension, all with the same opener, so a window that reads several kinds
// of file registers once. The names are put in upper case here and again in Find_File_Opener;
// changing only one of the two would break the match.
File_Opener_Registration::File_Opener_Registration(std::vector<std::string> extensions, File_Opener open) {
  for (std::string& ext : extensions) File_Openers().emplace_back(Upper_Case(ext), open);
}

// Case does not matter, so "clc" and "CLC" find the same opener. The text must otherwise be what
// was registered, since a leading dot is not stripped: ".clc" does not match an entry for "clc".
// The first entry wins, and null means that no opener is registered for the extension.
File_Opener Find_File_Opener(std::string_view extension) {
  const std::string ext = Upper_Case(extension);
  for (const auto& [known, open] : File_Openers())
    if (known == ext) return open;
  return nullptr;
}

namespace {
// The rows are not const because registration writes their factories, but none is added or removed
// after the table is built, so pointers to rows stay valid. Neither an extension nor a signature
// names one screen by itself: "ptr" belongs to CalcPipeTran and CalcPurgeTest, "KX50_INT" to
// CalcInterpolate and CalcExtrapolate, and "KX50_PPD" to CalcPDesign and CalcVolume. CalcStation
// has a signature but an empty extension. A new row needs a menu array and index pair that no
// other row uses, or Find_By_Menu will stop at the earlier one.
std::vector<Screen_Entry>& Catalogue_Rows() {
  // One row per form number (two where two windows share a number). The menu command is
  // the one that reopens the window at start-up; windows that are not reopened have none, or
  // are among the few that Open_Form_By_Number keeps closed.
  // {form number, window name, menu array, menu index, share group, factory (registered by
  // the window's screens library)}, and for a calculation screen {caption, title, extension,
  // signatures}
  static std::vector<Screen_Entry> catalogue = {
      {1, "CalcPipeFlow", "mnuP", 2, 1, nullptr, "Pipe Flow...", "Pipe Flow", "clc", Pipe_Flow_Signatures()},
      {2, "CalcBlowDown", "mnuP", 12, 1, nullptr, "Blowdown Time...", "Blowdown Time", "bld",
       {"KX50_BLD", "KX40_BLD", "KX30_BLOWDOWN"}},
      {3, "SetBaseCond", "", 0, 0, nullptr},
      {4, "CalcOrifice", "mnuM", 11, 5, nullptr, "Orifice Meter Values...", "Orifice Meter Values", "orf",
       {"KX51_ORF", "KX40_ORF"}},
      {5, "CalcPFactor", "mnuM", 2, 6, nullptr, "Fixed Pressure Measurement Factor...",
       "Fixed Pressure Measurement Factor", "fpm", {"KX50_PF"}},
      {6, "CalcHoopStress", "mnuP", 34, 1, nullptr, "Hoop Stress...", "Hoop Stress", "hop",
       {"KX51_HOP", "KX50_HOP", "KX40_HOP", "KX20_HOOP"}},
      {7, "CalcExternal", "mnuP", 36, 1, nullptr, "External Loading...", "External Loading", "ext",
       {"KX50_EXT", "KX40_EXT", "KX30_EXTERNAL"}},
      {8, "CalcPVT", "mnugp", 22, 0, nullptr, "Pressure, Volume, Temperature...", "P, V, T", "pvt",
       {"KX50_PVT", "KX40_PVT", "KX20_PVT"}},
      {9, "CalcZFactor", "mnugp", 12, 9, nullptr, "Compressibility Factor...", "Compressibility Factor", "zfr",
       {"KX50_ZFR", "KX40_ZFR", "KX20_ZFACTOR"}},
      {10, "CalcPipeVolume", "mnuP", 14, 1, nullptr, "Pipe Volume...", "Pipe Volume", "pvl", {"KX50_PVL"}},
      {11, "CalcGasProp", "mnugp", 2, 0, nullptr, "Physical Properties...", "Physical Properties", "prp",
       {"KX54_PRP", "KX53_PRP", "KX40_PRP"}},
      {12, "SetPrint", "", 0, 0, nullptr},
      {13, "CalcAtmoP", "mnugp", 24, 9, nullptr, "Atmospheric Pressure...", "Atmospheric Pressure", "ptm",
       {"KX50_ATM", "KX40_AP", "KX30_AP", "KX20_AP"}},
      {15, "CalcBuoyancy", "mnuP", 42, 1, nullptr, "Buoyancy...", "Buoyancy", "boy",
       {"KX50_BOY", "KX40_BOY", "KX30_BUOYANCY"}},
      {16, "CalcSDesign", "mnuP", 22, 1, nullptr, "Steel Pipe Design Formula...", "Steel Pipe Design Formula",
       "spd", {"KX50_SPD", "KX40_SPD", "KX30_SDESIGN"}},
      {17, "CalcPDesign", "mnuP", 24, 1, nullptr, "Plastic Pipe Design Formula...", "Plastic Pipe Design Formula",
       "ppd", {"KX50_PPD", "KX40_PPD", "KX30_PDESIGN"}},
      {18, "CalcThermal", "mnuP", 38, 1, nullptr, "Thermal Expansion...", "Thermal Expansion", "exp",
       {"KX50_EXP", "KX40_EXP"}},
      {19, "CalcBendStress", "mnuP", 32, 1, nullptr, "Bending Stress For Spans", "Bending Stress For Spans", "bnd",
       {"KX50_BND", "KX40_BND"}},
      {20, "CalcPeTAdj", "", 0, 0, nullptr},
      {21, "SelectData", "", 0, 0, nullptr},
      {22, "CalcRegulator", "mnuV", 2, 2, nullptr, "Regulator Values...", "Regulator Values", "reg",
       {"KX51_REG", "KX50_REG", "KX40_REG"}},
      {23, "CalcCone", "mnuM", 17, 5, nullptr, "Cone Meter Values...", "Cone Meter Values", "vcm", {"KX51_VCONE"}},
      {24, "CalcFitting", "mnuV", 12, 1, nullptr, "Fitting Values...", "Fitting Values", "fit",
       {"KX51_FTG", "KX50_FTG", "KX40_FIT"}},
      {25, "CalcLoss", "mnuMisc", 2, 1, nullptr, "Gas Loss Due To Damage...", "Gas Loss Due To Damage", "los",
       {"KX52_LOS", "KX51_LOS", "KX50_LOS", "KX41_LOS", "KX40_LOS"}},
      {26, "CalcRegRlf", "mnuV", 6, 2, nullptr, "Regulator & Relief Valve System...", "Regulator & Relief Valve System",
       "rrs", {"KX54_RRS", "KX53_RRS", "KX52_RRS", "KX50_RRS", "KX43_RRS", "KX42_RRS", "KX41_RRS", "KX40_RRS"}},
      {27, "SetComponent", "", 0, 0, nullptr},
      {29, "CalcNotes", "", 0, 0, nullptr},
      {30, "CalcMonitor", "mnuV", 4, 2, nullptr, "Regulator & Monitor System...", "Regulator & Monitor System", "mon",
       {"KX55_MON", "KX54_MON", "KX53_MON", "KX52_MON", "KX51_MON", "KX50_MON", "KX44_MON", "KX43_MON", "KX42_MON",
        "KX41_MON", "KX40_MON"}},
      {32, "SetPref", "", 0, 0, nullptr},
      {33, "CalcValve", "mnuV", 18, 1, nullptr, "Valve Values...", "Valve Values", "vlv", {"KX50_VLV", "KX40_VLV"}},
      {35, "CalcEnergy", "mnuU", 4, 0, nullptr, "Energy Conversions...", "Energy Conversions", "eng",
       {"KX50_ENG", "KX40_ENG"}},
      {37, "CalcRelief", "mnuV", 24, 2, nullptr, "Relief Valve Values...", "Relief Valve Values", "rlf",
       {"KX50_RLF", "KX40_RLF"}},
      {38, "CalcRlfSys", "mnuV", 26, 2, nullptr, "Relief Valve & Piping System", "Relief Valve & Piping System", "rss",
       {"KX53_RSS", "KX52_RSS", "KX51_RSS", "KX50_RSS", "KX41_RSS", "KX40_RSS"}},
      {40, "ViewProp", "", 0, 0, nullptr},
      {41, "FindValue", "", 0, 0, nullptr},
      {43, "SetPath", "", 0, 0, nullptr},
      {44, "SetProp", "", 0, 0, nullptr},
      {45, "SetDecimals", "", 0, 0, nullptr},
      {46, "ShowCopyright", "", 0, 0, nullptr},
      {47, "CalcRegRlf2Cut", "mnuV", 8, 2, nullptr, "Regulator & Relief Valve System - 2 Stage...",
       "Regulator & Relief Valve System - 2 Stage", "rr2", {"KX52_RRS2", "KX51_RRS2", "KX50_RRS2", "KX42_RR2"}},
      {50, "CalcSonic", "mnugp", 14, 9, nullptr, "Sonic Velocity...", "Sonic Velocity", "sos", {"KX50_SONIC"}},
      {51, "CalcCompressor", "mnuMisc", 12, 0, nullptr, "Compressor Values...", "Compressor", "cmp", {"KX50_CMP"}},
      {52, "CalcWellFlow", "mnuMisc", 14, 0, nullptr, "Well Flow (Top Hole Curve)...", "Well Flow",
       "wll", {"KX50_WFL"}},
      {53, "CalcTap", "mnuMisc", 22, 1, nullptr, "Pipe Tap Values...", "Pipe Tap Values", "tap",
       {"KX51_TAP", "KX50_TAP"}},
      {54, "CalcQstd", "mnuM", 4, 6, nullptr, "Standard Volume...", "Standard Volume", "qst", {"KX50_QSTD"}},
      {55, "CalcPipeTran", "mnuP", 4, 1, nullptr, "Pipe Transient Flow...", "Pipe Transient Flow", "ptr",
       {"KX51_PTR", "KX50_PTR"}},
      {56, "CalcMeter", "mnuM", 12, 5, nullptr, "Diaphragm Meter Values...", "Diaphragm Meter Values", "dpm",
       {"KX50_MTR"}},
      {57, "SelectBackfillModulus", "", 0, 0, nullptr},
      {58, "SelectNativeModulus", "", 0, 0, nullptr},
      {59, "CalcService", "mnuP", 6, 1, nullptr, "Service Line Sizing...", "Service Line Sizing", "srv",
       {"KX51_SERV", "KX50_SERV"}},
      {60, "CalcPipeFill", "mnuP", 16, 1, nullptr, "Pipe Fill Time...", "Pipe Fill Time", "pfl",
       {"KX51_PFL", "KX50_PFL"}},
      {61, "SelectDevice", "", 0, 0, nullptr},
      {61, "SelectMeter", "", 0, 0, nullptr},
      {62, "CalcPAve", "mnugp", 26, 0, nullptr, "Average Pressure...", "Average Pressure", "pav", {"KX50_PAVE"}},
      {63, "CalcTAve", "mnugp", 28, 0, nullptr, "Average Temperature...", "Average Temperature", "tav",
       {"KX50_TAVE"}},
      {64, "CalcInterpolate", "mnuU", 12, 0, nullptr, "Value Interpolation...", "Value Interpolation",
       "ntr", {"KX50_INT"}},
      {65, "CalcExtrapolate", "mnuU", 14, 0, nullptr, "Value Extrapolation...", "Value Extrapolation",
       "xtr", {"KX50_INT"}},
      {66, "CalcQBase", "mnuM", 6, 6, nullptr, "Base Conditions Conversion...", "Base Conditions Conversion",
       "bcc", {"KX50_BASEX"}},
      {67, "CalcPipePerm", "mnuP", 52, 1, nullptr, "Pipe Permeation...", "Pipe Permeation", "prm", {"KX50_PRM"}},
      {68, "CalcUnits", "mnuU", 2, 0, nullptr, "Unit Conversions...", "Unit Conversions", "unt",
       {"KX50_UNT", "KX40_UNT", "KX20_UNITS"}},
      {69, "CalcPipeVent", "mnuP", 18, 1, nullptr, "Pipe Vent Time...", "Pipe Vent Time", "vnt",
       {"KX51_PVENT", "KX50_PVENT"}},
      {70, "CalcFlowLimit", "mnuM", 22, 5, nullptr, "Flow Limiting Device Values...", "Flow Limiting Device Values",
       "lmt", {"KX50_LMT"}},
      {71, "CalcMeterCal", "mnuM", 32, 0, nullptr, "Meter Calibration Values...", "Meter Calibration", "cal",
       {"KX50_CAL"}},
      {72, "CalcPId", "mnuP", 62, 1, nullptr, "Pipe Hydraulic Diameter...", "Pipe Hydraulic Diameter", "phd",
       {"KX50_PID"}},
      {73, "CalcQCompare", "mnuM", 8, 6, nullptr, "Volume Comparision...", "Volume Comparision", "vcp",
       {"KX50_QCOMP"}},
      {74, "CalcVelocity", "mnuMisc", 24, 1, nullptr, "Velocity Calculation...", "Velocity", "vel",
       {"KX51_VEL", "KX50_VEL"}},
      {75, "CalcJTTemp", "mnugp", 29, 0, nullptr, "Joule-Thompson Temperature...", "Joule-Thompson Temperature",
       "jjt", {"KX50_JTT"}},
      {76, "CalcPulse", "mnuM", 18, 5, nullptr, "Pulse Output Meter Values...", "Pulse Ouput Meter Values", "pls",
       {"KX50_PLS"}},
      {77, "CalcMAOP", "mnuP", 28, 1, nullptr, "MAOP Calculation...", "MAOP", "mop", {"KX50_MAOP"}},
      {78, "CalcPipePurge", "mnuP", 19, 1, nullptr, "Pipe Purging & Clearing...", "Pipe Purging & Clearing", "prg",
       {"KX51_PPURGE", "KX50_PPURGE"}},
      {79, "CalcReynolds", "mnuMisc", 26, 1, nullptr, "Reynolds Number Calculation...", "Reynolds Number",
       "rey", {"KX50_REY"}},
      {80, "App_Add", "", 0, 0, nullptr},
      {81, "App_Del", "", 0, 0, nullptr},
      {82, "ShowDevice", "", 0, 0, nullptr},
      {82, "ShowDevice_Modal", "", 0, 0, nullptr},
      {83, "CalcVolume", "mnuMisc", 32, 1, nullptr, "Container Volume Calculation...", "Container Volume", "vol",
       {"KX50_PPD"}},
      {84, "SelectPipe", "", 0, 0, nullptr},
      {87, "CalcPArea", "mnuP", 64, 1, nullptr, "Pipe Flow Area...", "Pipe Flow Area", "pfa", {"KX50_PAREA"}},
      {88, "SetColumns", "", 0, 0, nullptr},
      {89, "SelectFitting", "", 0, 0, nullptr},
      {90, "Table_Reg", "", 0, 2, nullptr},
      {91, "SelectGroup", "", 0, 0, nullptr},
      {92, "CalcRotary", "mnuM", 13, 5, nullptr, "Rotary Meter Values...", "Rotary Meter Values", "rtm",
       {"KX50_RTRY"}},
      {93, "CalcTurbine", "mnuM", 14, 5, nullptr, "Turbine Meter Values...", "Turbine Meter Values", "tbm",
       {"KX50_TURB"}},
      {94, "SelectEFV", "", 0, 0, nullptr},
      {95, "ViewProfile", "", 0, 0, nullptr},
      {96, "CalcTotalStress", "mnuP", 39, 1, nullptr, "Total Pipe Stress...", "Total Pipe Stress", "tls",
       {"KX50_LON"}},
      {97, "CalcStation", "mnuV", 32, 2, nullptr, "Station Calculator...", "Station Calculator", "", {"KX50_STA"}},
      {98, "SetOutput", "", 0, 0, nullptr},
      {99, "MatchSta", "mnuV", 34, 2, nullptr, "Station MatchMaker Specifications...", "Station MatchMaker Specification",
       "mms", {"KX50_MSTA"}},
      {100, "MatchDev", "mnuV", 36, 2, nullptr, "Device MatchMaker Specifications...", "Device MatchMaker Specification",
       "mmd", {"KX51_MDEV", "KX50_MDEV"}},
      {101, "CalcTherm", "mnugp", 4, 9, nullptr, "Thermodynamic Properties...", "Thermodynamic Properties", "thm",
       {"KX50_THM"}},
      {102, "CalcRegRlfRlf", "mnuV", 7, 2, nullptr, "Regulator & Dual Relief Valve System...",
       "Regulator & Dual Relief Valve System", "rvv", {"KX51_RVV", "KX50_RVV"}},
      {103, "MatchMeter", "mnuM", 19, 5, nullptr, "Meter MatchMaker Specifications...", "Meter MatchMaker Specification",
       "mmm", {"KX52_MMTR", "KX51_MMTR"}},
      {104, "CalcUltraSonic", "mnuM", 15, 5, nullptr, "Ultrasonic Meter Values...", "Ultrasonic Meter Values",
       "usm", {"KX51_ULTRA", "KX50_ULTRA"}},
      {105, "CalcHeater", "mnuMisc", 16, 0, nullptr, "Line Heater Values...", "Line Heater", "htr", {"KX50_LH"}},
      {106, "CalcRegCap", "mnuV", 3, 2, nullptr, "Regulator Values...", "Regulator Values", "rct", {"KX50_REG_CAP"}},
      // Kept closed at start-up (Open_Form_By_Number); its files are those of Pipe Transient Flow.
      {107, "CalcPurgeTest", "mnuP", 3, 1, nullptr, "Pipe Transient Flow...", "Pipe Transient Flow", "ptr",
       {"KX51_PTR", "KX50_PTR"}},
  };
  // The same vector is handed out on each call, which is what lets a registration change the rows
  // that the lookups read.
  return catalogue;
}
}  // namespace

// Returns the first row with the number, so the order of the table decides where two windows share
// one: 61 gives SelectDevice, not SelectMeter, and 82 gives ShowDevice, not ShowDevice_Modal.
// Those second windows have to be looked up by name. 0 stands for no form and finds nothing, and
// so does an unused number such as 14.
const Screen_Entry* Find_By_Form_Number(int form_number) {
  for (const auto& e : Screen_Catalogue())
    if (e.form_number == form_number && form_number != 0) return &e;
  return nullptr;
}

// The way to reach a single window for certain, as the names in the table are unique while some
// form numbers are not. The row may still have a null factory if its window has not registered, so
// a caller must test create before using it.
const Screen_Entry* Find_By_Window_Name(std::string_view window_name) {
  for (const auto& e : Screen_Catalogue())
    if (e.window_name == window_name) return &e;
  return nullptr;
}

// Both parts must match: "mnuP" with 2 gives CalcPipeFlow, and "mnuV" with 2 gives CalcRegulator.
// Windows without a menu command all carry an empty array name and index 0, so that pair would
// return the first of them, SetBaseCond; ask only with the name of a real menu array.
const Screen_Entry* Find_By_Menu(std::string_view menu_array, int menu_index) {
  for (const auto& e : Screen_Catalogue())
    if (e.menu_array == menu_array && e.menu_index == menu_index) return &e;
  return nullptr;
}

// A later call replaces the earlier runner, and an empty one turns menu commands off again.
// Whatever the runner refers to must live as long as it stays set here.
void Set_Menu_Command_Runner(Menu_Command_Runner runner) { menu_runner = std::move(runner); }

// Does nothing when no runner is set, and gives the caller no sign of it. The array and index are
// passed on without a look at the table, so commands that open no window can take this path as
// well.
void Run_Menu_Command(const std::string& menu_array, int index) {
  if (menu_runner) menu_runner(menu_array, index);
}

}  // namespace kx
