// The station files. The line makers below are what every station file is written with (a
// station screen declares its layouts from them); then the file of the regulator and
// relief-valve station ("rrs"): the current layout "KX54_RRS", written and read, and the older
// layouts, read only, as frame layouts over the screen's controls. The file also serves as the
// screen's last inputs ("CalcRegRlf.ini").
//
// Controls the "rrs" file names: DAT 0..24 (inputs), DAT 800 (drawing file), UNIT_LST 0, 2, 3,
// 4, 6, 7, 9, 109, 131, DAT_LST 1, 25, 26 (pipe-flow equations, by code), DAT_LST 5, 8, 11
// (regulator, relief valve, number of valves, by text), COMP 0..3 (supply, intermediate, stack,
// outlet piping), CK 1 (stack to the atmosphere), LST 0 (calculation style), CK 0 (include in
// the station MatchMaker) and the two design grids as plain tables counted whole (row 0 and
// column 0 their headings): GRD 0, 4 x 6, whose minimum and maximum cells (columns 1 and 2 of
// rows 1 to 3) are the match values, and GRD 1, 16 x 7, whose design factor and grade or
// rating cells (columns 2 and 3) and row data (the grade's or rating's strength or rating,
// psi) are stored for rows 1 to 15.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/calc_file_layout.h"

namespace kx {

// ---- the lines of every station file

// A field's number: written as a Double, read back as a Single shown with its decimals.
File_Line Station_Value(int dat);
// A text field in double quotes, read back whole.
File_Line Station_Quoted(int dat);
// A text field bare on its line, cut at a NUL or else without its trailing blanks, written and
// read so; Trim::Both reads it without the blanks at both ends (older layouts).
File_Line Station_Text(int dat, File_Line::Trim trim = File_Line::Trim::Null);
// A unit list's text; a text the list lacks selects its first entry. `late`: selected after
// the gas block, once the atmospheric-pressure method has filled the list.
File_Line Station_Unit(int index, bool late = false);
// A list's text on a whole line (a device code, the number of valves), selected by its text
// without the blanks at both ends; a text an editable list lacks is typed into it.
File_Line Station_Whole(Role role, int index);
// A list by the code of its entry (-1 when none is chosen), or (older layouts) by the name
// eq_code turns into a code: an item, or with whole_name the whole line as it stands.
File_Line Station_Code(Role role, int index, int (*eq_code)(const std::string&) = nullptr, bool whole_name = false);
// An equation list DAT_LST(index) by its code, or by its short name.
File_Line Station_Equation(int index, int (*eq_code)(const std::string&) = nullptr);
// A component list: the count less one, then each entry whole; entry_of turns an older
// layout's line into an entry ("" drops it).
File_Line Station_Components(int index, std::string (*entry_of)(std::string) = nullptr);
// A field's number as a whole number on a padded line (a value the screen keeps, no one types).
File_Line Station_Integer(int dat);
// A pair of option buttons OPT(first) and OPT(first + 1) as the flag word "True" while the
// first is set, else "False".
File_Line Station_Flag(int first);
// The page shown of a tab control: the outer one (TB_CUT), or TB(index) on one of its pages.
File_Line Station_Tab(Role role, int index = 0);
File_Line Station_Cell(int grid, int row, int column);
File_Line Station_Fixed(std::string text);
// A text written for the station MatchMaker, read and passed over here.
File_Line Station_Repeated(Role role, int index);
// Line `line` (from 1) of the gas block, repeated.
File_Line Station_Gas_Item(int line);

// The inputs of a regulator and relief-valve station's file as it and the dual relief-valve
// station write them: the values, the previous review date where the version has it, the MAOPs,
// the stack's outlet, the most flow, then the site's texts and dates.
void Append_Relief_Station_Inputs(std::vector<File_Line>& lines, bool previous_review);

// The requirement rows of GRD(1), rows 1 to `rows`: per row its design factor (read back as a
// number shown with the decimals of DAT 0, 0 as an empty cell), its grade or rating, and its
// row data.
std::vector<File_Line> Design_Row_Lines(int rows);
// The block of match values the Station MatchMaker reads: "[/MATCH_VALUES]", CK 0, the
// minimum and maximum of GRD(0) rows 1 to 3 each followed by its unit (UNIT_LST flow_units,
// inlet_units, outlet_units), the gas block's base pressure and temperature with their units,
// the station description DAT(description) (cut as `description_trim` says), the drawing
// DAT(800), "[MATCH_VALUES/]". Only the check, the six cells and the drawing are read back,
// each whole.
std::vector<File_Line> Match_Values_Block(int flow_units, int inlet_units, int outlet_units, int description,
                                          File_Line::Trim description_trim = File_Line::Trim::None);

// ---- the version-4 layouts of every station: no revision line, no decimals bounds, the counts
// given item by item, the title and the notes only

// A decimals count of an older layout's item, into a Field_Decimals entry (-1: dropped) and
// the entries in `also`.
File_Line Decimals_Item(int entry, std::vector<int> also = {});
// A value of such a layout shown in DAT(dat) with the decimals of entry `decimals` (-1: its own).
File_Line Version_4_Value(int dat, int decimals = -1);
// The layout of a version-4 signature: its lines read from the line after the signature.
Calc_File_Layout Version_4(const std::string& signature, std::vector<File_Line> lines);
// A component line of the version-4 "rrs" layouts: a pipe segment ("P...") as it is, a fitting
// ("F...") with a quantity of one; any other line is dropped ("").
std::string Version_4_Component(std::string line);
// A component line as the version-4 layouts of the later stations read it: a fitting ("F...")
// cut at a NUL or its trailing blanks and given a quantity of one, any other line as it is.
std::string Qty_Suffixed(std::string line);
// What the version-4 "rrs" layouts lack, from what they gave; `version` 40, 41 or 43.
template <int version>
void Version_4_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill);

// ---- the regulator and relief-valve station

inline const std::string Station_Signature = "KX54_RRS";
// Decimals: inputs 0..24 and results 100..147 are held; the file has always stored 145.
inline constexpr int Station_Input_Decimals_Max = 24;
inline constexpr int Station_Result_Decimals_Max = 147;
inline constexpr int Station_File_Result_Decimals_Max = 145;
inline constexpr int Station_Design_Rows = 15;  // data rows of GRD 1

// The row captions (column 0) of the design grids: GRD 0 rows 1 to 3, and the segment and
// item (columns 0 and 1) of GRD 1 rows 1 to 15.
const std::vector<std::string>& Limits_Row_Captions();
const std::vector<std::pair<std::string, std::string>>& Design_Rows();

// The lines from the first input to the calculation style; the gas block follows.
const std::vector<File_Line>& Station_Lines();
// After the gas block: the design rows of GRD 1 and the 18-line block of match values.
const std::vector<File_Line>& Station_After_Gas_Lines();

// The older layouts, newest first: "KX53_RRS", "KX52_RRS", "KX50_RRS", "KX43_RRS",
// "KX42_RRS", "KX41_RRS", "KX40_RRS". eq_code gives the code of an equation's short name
// (the names the layouts up to "KX52_RRS" store).
std::vector<Calc_File_Layout> Station_Older_Layouts(int (*eq_code)(const std::string& name));
const std::vector<std::string>& Station_Older_Signatures();

}  // namespace kx
