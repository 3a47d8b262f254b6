// Piping-component lists: the text lines of a list box describing the piping between two
// points (pipe segments, fittings, relief-branch markers), their parsers and the totals
// that turn a list into the diameter, roughness and equivalent lengths of the pipe-flow
// equations. Diameters and roughness in inches, lengths in feet.
#pragma once

#include <string>
#include <vector>

namespace kx {

// The controls of the component dialog that edits one line of such a list: TB 0 its pipe and
// fitting pages, each page a frame (FRM 0 the segment's, FRM 1 the fitting's); LST 0 the pipe
// code ("?" CMD 14, "i" CMD 15), DAT 0 the length, LST 1 its unit; the fitting code ("?" CMD 2,
// "i" CMD 3) and DAT_LST 1 its quantity; CMD 0 Cancel, CMD 1 Add/Insert (Apply when editing).
namespace setcomp {
inline constexpr int Pages = 0;                             // TB
inline constexpr int Segment_Frame = 0, Fitting_Frame = 1;  // FRM, each its page's index too
inline constexpr int Pipe_Code = 0, Length_Units = 1;       // LST
inline constexpr int Length = 0;                            // DAT
inline constexpr int Quantity = 1;                          // DAT_LST
inline constexpr int Cancel = 0, Add = 1, Pick_Fitting = 2, Fitting_Data = 3, Pick_Pipe = 14,
                     Pipe_Data = 15;  // CMD
}  // namespace setcomp

inline const std::string Relief_Branch_First = "Relief Branch - First";
inline const std::string Relief_Branch_Second = "Relief Branch - Second";

// "P: " + code + "  L: " + length + " " + unit, the length with a "." whatever the locale; a
// length not above 0 or beyond the range of a Single is written as 1.
std::string Make_Pipe_Entry(const std::string& code, double length, const std::string& unit);
// "F: " + code + "  Qty: " + quantity (whole number); a quantity that rounds to no fitting is
// written as 1.
std::string Make_Fitting_Entry(const std::string& code, double quantity);
// "F: " + marker + "  Qty: N/A".
std::string Make_Marker_Entry(const std::string& marker);

// A line as a list of piping between two points holds it: a segment ("P") with its code, a
// length and the length's unit, a fitting or marker ("F") with its quantity, or a line of
// another kind, which the totals pass over. A segment cut before its length is not, nor one whose
// length, or a fitting whose quantity, is no number a Single carries above 0, nor one whose
// length is in a unit no length list holds ("L: 50 Furlongs", which would read as feet); "N/A"
// is the quantity of a relief-branch marker only.
bool Component_Line_Whole(const std::string& line);
// The code of a "P" or "F" line; empty for any other line. Throws std::invalid_argument for
// a "P" or "F" line without its separator.
std::string Get_Component_Code(const std::string& line);
// Inside diameter of a segment, equivalent diameter of a fitting (inches); 0 when unknown.
float Get_Component_Dia(const std::string& line);
// Length of a segment in feet; 0 for any other line. Throws std::invalid_argument for a
// segment line that is not complete.
float Get_Component_Length(const std::string& line);
// Find_Pipe_Index of a segment's code; -1 for any other line.
int Find_Component_Pipe(const std::string& line);

struct Component_Sums {
  float diameter = 0;     // smallest diameter of the main run (999999 when none was found)
  float main_length = 0;  // equivalent length of the main run at that diameter
  float roughness = 0;
  float branch1_length = 0;
  float branch1_dia = 0;
  float branch2_length = 0;
  float branch2_dia = 0;
};
// The totals of a list for a flow-equation code (or the volume codes 97 to 99; 99 measures
// segments by their outside diameter). Throws std::invalid_argument for a broken line.
Component_Sums Sum_Component_List(const std::vector<std::string>& lines, int code);

}  // namespace kx
