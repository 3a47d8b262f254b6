/*
 * Opens the program's PDF documents through Desktop() and keeps the table behind the
 * calculation-reference menus. Build_Ref_Table must run before Pack_Ref_Group, which gives the
 * rows whose documents are on disk a gapless run of slots in ref_row. Show_Ref_Slot later goes
 * from slot to row to document name and ends in Show_Help, as window help does. A missing file and
 * one that would not open are reported with different messages.
 */
#include "app/shell/help_docs.h"

#include <QString>
#include <QWidget>

#include "app/shell/desktop.h"
#include "app/shell/shell_paths.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

namespace {
// Size 101 lets rows and slots 1 to 100 index directly; index 0 stays empty. ref_caption and
// ref_doc are indexed by row, ref_row by slot.
std::array<std::string, 101> ref_caption;
std::array<std::string, 101> ref_doc;
std::array<int, 101> ref_row{};
}  // namespace

std::string Doc_Path(const std::string& name) { return Find_Any_Case(Folders().Docs_Dir, name + ".pdf"); }

bool Doc_Exists(const std::string& name) { return Is_File(Doc_Path(name)); }

void Show_Help(const std::string& name) {
  std::string path = Doc_Path(name);
  if (!Is_File(path)) {
    Msg().Error("The Help Guide (" + path + ") Could Not Be Found...");
    return;
  }
  // The default Open_Location also returns false when the desktop names no program for the file's
  // type, so a missing PDF viewer leads to this message instead of silence.
  if (!Desktop().Open_Location(QString::fromStdString(path)))
    Msg().Error("An Error Occurred While Trying To Display The Help Guide (" + path + ")...");
}

void Enable_Help(const std::string& name, QWidget* control) {
  // Null is accepted and skips the disk lookup. The state is a snapshot: a document copied in
  // later enables the control only at the next call.
  if (control) control->setEnabled(Doc_Exists(name));
}

void Show_Guide(int help_index) {
  // Every index but 22 opens the getting-started guide; 24 is not checked for.
  bool demo = help_index == 22;
  const std::string& file = demo ? Demo_Guide_File : Getting_Started_File;
  std::string path = Find_Any_Case(Folders().Docs_Dir, file);
  if (!Is_File(path)) {
    std::string lead = demo ? "The Demonstration Guide (" : "The Getting Started Guide (";
    Msg().Error(lead + Folders().Docs_Dir + file +
                ") Could Not Be Found - To Use This Feature, Copy The File To The Mervane Application Directory...");
    return;
  }
  if (!Desktop().Open_Location(QString::fromStdString(path)))
    Msg().Error(demo ? "An Error Occurred While Trying To Display The Demonstration Guide..."
                     : "An Error Occurred While Trying To Display The Getting Started Guide...");
}

const std::vector<Ref_Group>& Ref_Groups() {
  // Built on the first call and kept, so the returned reference stays valid. Slot and row ranges
  // agree except for Meters, where rows 11 to 30 are scanned for slots 11 to 22.
  static const std::vector<Ref_Group> groups = {
      {"Gas Properties", "mnuRef_GP", 1, 10, 1, 10},      {"Meters", "mnuRef_Meter", 11, 22, 11, 30},
      {"Pipe", "mnuRef_Pipe", 31, 50, 31, 50},            {"Miscellaneous", "mnuref_Misc", 51, 60, 51, 60},
      {"Utilities", "mnuref_Util", 61, 70, 61, 70},       {"Valves && Fittings", "mnuref_VF", 71, 80, 71, 80},
      {"General", "mnuref_Gen", 81, 90, 81, 90}};
  return groups;
}

const std::array<std::string, 101>& Ref_Caption() { return ref_caption; }
const std::array<std::string, 101>& Ref_Doc() { return ref_doc; }
// Callers may write here; a value must stay within 0 to 100, because Show_Ref_Slot uses it as an
// index into ref_doc.
std::array<int, 101>& Ref_Row() { return ref_row; }

void Build_Ref_Table() {
  struct Row {
    int row;
    const char* caption;
    const char* doc;
  };
  // Within a group the numbers must run on without a gap, since Pack_Ref_Group stops at the first
  // empty caption: were row 12 left out, rows 13 to 22 would never get a slot.
  static const Row rows[] = {
      {1, "Atmospheric Pressure", "calcatmop"},
      {2, "Average Pressure", "calcpave"},
      {3, "Average Temperature", "calctave"},
      {4, "Compressibility Factor", "calczfactor"},
      {5, "Gas Properties", "calcgasprop"},
      {6, "Pressure, Volume, Temperature", "calcpvt"},
      {7, "Sonic Velocity", "calcsonic"},
      {11, "Base Conditions Conversion", "calcqbase"},
      {12, "Cone Meter", "calccone"},
      {13, "Diaphragm Meter", "calcmeter"},
      {14, "Fixed Pressure Factor", "calcpfactor"},
      {15, "Flow Limiting Device", "calcflowlimit"},
      {16, "Meter MatchMaker", "matchmeter"},
      {17, "Orifice Meter", "calcorifice"},
      {18, "Pulse Output Meter", "calcpulse"},
      {19, "Rotary Meter", "calcrotary"},
      {20, "Standard Volume", "calcqstd"},
      {21, "Turbine Meter", "calcturbine"},
      {22, "Volume Comparision", "calcqcompare"},
      {31, "Bending Stress For A Span", "calcbendstress"},
      {32, "Blowdown Of A Pipe Segment", "calcblowdown"},
      {33, "Buoyancy Of A Submerged Pipe", "calcbuoyancy"},
      {34, "External Loading At A Crossing", "calcexternal"},
      {35, "Filling Of A Pipe Segment", "calcpipefill"},
      {36, "Flow Area Of A Pipe Segment", "calcparea"},
      {37, "Flow In A Pipe Segment", "calcpipeflow"},
      {38, "Hoop Stress Due To Internal Pressure", "calchoopstress"},
      {39, "Hydrualic Diameter", "calcpid"},
      {40, "Maximum Allowable Operating Pressure", "calcmaop"},
      {41, "Permeation From A Pipe Segment", "calcpipeperm"},
      {42, "Plastic Pipe Design Formula", "calcpdesign"},
      {43, "Purging Of A Pipe Segment", "calcpipepurge"},
      {44, "Steel Pipe Design Formula", "calcsdesign"},
      {45, "Service Line Sizing", "calcservice"},
      {46, "Thermal Expansion And Contraction", "calcthermal"},
      {47, "Total Stress Calculation", "calctotalstress"},
      {48, "Venting Of A Pipe Segment", "calcpipevent"},
      {49, "Volume Of A Pipe Segment", "calcpipevolume"},
      {51, "Compressor", "calccompressor"},
      {52, "Container Volume", "calcvolume"},
      {53, "Flow Velocity", "calcvelocity"},
      {54, "Lost Gas From Damage", "calcloss"},
      {55, "Pipe Tap", "calctap"},
      {56, "Reynolds Number", "calcreynolds"},
      {57, "Well Flow", "calcwell"},
      // The sizing-table editor's own document, named after its window.
      {61, "Create Or Edit A Regulator Sizing Table", "table_reg"},
      {62, "Dimensional Units Conversion", "calcunits"},
      {63, "Energy And Fuel Conversion", "calcenergy"},
      {64, "Extrapolate A Data Value", "calcextrapolate"},
      {65, "Interpolate A Data Value", "calcinterpolate"},
      {71, "Fitting Flow Values", "calcfitting"},
      {72, "Regulator Values", "calcregulator"},
      {73, "Regulator And Monitor Station", "calcmonitor"},
      {74, "Regulator And Relief Valve Station", "calcregrlf"},
      {75, "Regulator And Relief Valve Station - 2 Stage", "calcregrlf2cut"},
      {76, "Relief Valve Values", "calcrelief"},
      {77, "Relief Valve And Piping System", "calcrlfsys"},
      {78, "Valve Values", "calcvalve"},
      {81, "Property Table Editor", "viewprop"},
  };
  // Cleared first so that unlisted rows, such as 8 to 10, have the empty caption that ends a scan,
  // and slots from an earlier packing open nothing until packed again.
  ref_caption.fill("");
  ref_doc.fill("");
  ref_row.fill(0);
  for (const Row& r : rows) {
    // Stored by row number, not by place in the list: the eighth entry, row 11, goes to index 11.
    ref_caption[static_cast<size_t>(r.row)] = r.caption;
    ref_doc[static_cast<size_t>(r.row)] = r.doc;
  }
}

// Example: when only the document of row 2 is absent, Gas Properties gives (1, 1), (2, 3), (3, 4)
// and so on to (6, 7). Slots after the last one packed keep their old ref_row value;
// Build_Ref_Table is what zeroes them.
std::vector<std::pair<int, int>> Pack_Ref_Group(const Ref_Group& group) {
  std::vector<std::pair<int, int>> packed;
  int slot = group.first_slot - 1;
  for (int r = group.first_row; r <= group.last_row; ++r) {
    if (ref_caption[static_cast<size_t>(r)].empty()) break;
    // A missing document skips the row without using up a slot, whereas an empty caption ends the
    // scan.
    if (!Doc_Exists(ref_doc[static_cast<size_t>(r)])) continue;
    if (slot + 1 > group.last_slot) break;
    ++slot;
    ref_row[static_cast<size_t>(slot)] = r;
    packed.emplace_back(slot, r);
  }
  return packed;
}

void Show_Ref_Slot(int slot) {
  if (slot < 1 || slot > 100) return;
  int row = ref_row[static_cast<size_t>(slot)];
  if (row <= 0) return;  // a slot without a row opens nothing
  Show_Help(ref_doc[static_cast<size_t>(row)]);
}

}  // namespace kx
