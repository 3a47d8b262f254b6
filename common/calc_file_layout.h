// The calculation file every screen shares, as data: the signature, the program's revision
// line, the decimals counts, the screen's input lines in order (each naming a control), the
// gas block (written by the gas engine, between the inputs and the notes) and the four notes
// lines with the notes text. Writing and reading work on a Calc_Snapshot, so that a layout is
// walked the same way by the screens, the sample writer and the engine tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/calc_file_io.h"
#include "common/calc_outcome.h"

namespace kx {

// The five notes texts: title, project ID, prepared by, reviewed by, notes.
struct Notes_Texts {
  std::string Calc_Title, Project_ID, Prepared_By, Reviewed_By, Notes_Text;
  bool operator==(const Notes_Texts&) const = default;
};

// The screen a line's own callbacks work on (app/frame); named here only through pointers.
class Calc_Screen;

// One input line of a calculation file.
struct File_Line {
  enum class Kind {
    Value_Double,  // a field's number, bare, written as a Double; read back shown with its decimals
    Value_Single,  // likewise, written as a Single
    List_Text,     // a list's text, bare; read back selected by text
    List_Code,     // the code of a list's entry, padded (`no_code` when nothing is selected); read back by code
    Check,         // a check box, padded 1 / 0
    Text,          // a field's text, bare; read back whole, one pair of enclosing quotes removed
    Whole_Line,    // a text written and read as one whole line (an editable list's equipment code)
    Solve_For,     // the CALC index solved for, padded (the snapshot's solve_for)
    Solve_For_2,   // the same of the second group of labels (the snapshot's solve_for_2)
    List_Lines,    // a list box's entries: their count less one, padded, then each entry trimmed
    Grid_Unit,     // a grid's unit text of unit slot `slot` (role GRD), one whole line
    Grid_Rows,     // a grid's rows: the row count and the column count, padded, then every cell
                   // row by row as one whole line (a cell with a comma comes back whole); read
                   // back into `lines` with the column count in `code`, `checked` once read
    ZF_Method,     // the gas record's compressibility method (older layouts), padded; read as a
                   // number, or as the method's name by code_of_name, into the snapshot's zf_method
    Fixed_Text,    // a constant line (a block's marker), `text`; read and passed over (a marker
                   // that is not there is damage)
    Gas_Line,      // line `index` (from 1) of the gas block repeated, from the snapshot's
                   // gas_lines; read and passed over (a number line of the block that is no
                   // number is damage, and so is a line that says other than the block's own
                   // line, which the reader's gas_lines then hold as the file has them)
    Grid_Cell,     // the text of cell (`row`, `column`) of a plain table GRD(index), counted as
                   // the table counts them (row 0 and column 0 its headings), one whole line;
                   // with read_single it is read back as a number shown with its decimals entry,
                   // 0 as an empty cell
    Grid_Row_Data, // the data of a plain table's `row` (the snapshot's row_data), padded; read as
                   // a Single made whole
    Decimals_Count,// a decimals count of an older layout's item: read as a Single rounded to
                   // the nearest whole number, into the Field_Decimals entry `decimals` (-1: dropped)
    Skip,          // an older layout's item that no control takes: read and dropped
    Option_Index,  // which of the option buttons OPT(index) .. OPT(index + option_count - 1) is
                   // set: its index, padded (the first of the group when none is); read back, an
                   // index outside the group sets nothing
    Day_Number,    // a date field's day number (the control's `code`; no date 0), padded; read
                   // back as a number rounded to a whole day
    Check_Codes,   // a check list (CK_LST): its entry count, then per entry its code when checked,
                   // else 0, each padded; read back as the codes stored (`codes`)
    Value_Integer, // a field's number as a whole number, padded (" 120 "); read back rounded to
                   // a whole number, bare (a value the screen keeps that no one types)
    Tab_Page,      // the page a tab control shows (TB(index), or the outer TB_CUT), padded; read
                   // back into `code`. The screen shows the outer page the file gives and then,
                   // of the inner control on that page, its page from the file; an inner control
                   // on a page not shown keeps its own
  };
  // How a Whole_Line text is cut: as it is; at a NUL, else without its trailing blanks
  // (written and read so); read without the blanks at both ends (older layouts).
  enum class Trim { None, Null, Both };
  Kind kind = Kind::Value_Double;
  Role role = Role::DAT;
  int index = 0;
  int decimals = -1;  // the Field_Decimals entry a value read back is shown with; -1 its index
  // Value_Double: the field holds a Single; a number beyond its range is an unreadable item.
  bool read_single = false;
  // Value_Double: written in plain decimals, never in exponent form (".0000062").
  bool plain = false;
  // Value_Single, Value_Double of an older layout: the item is one of several on its line, as
  // that version wrote them, and the comma after it ends it. Elsewhere a number stands alone
  // on its line, and one a comma cuts ("1,000") is no number of the file's.
  bool shares_line = false;
  // List_Code, Solve_For: the number written bare, as a value is, rather than padded.
  bool bare = false;
  // List_Code: the number written when nothing is selected.
  int no_code = 0;
  // Solve_For: no_code is written while no label is chosen (otherwise -1).
  bool solve_for_none_is_no_code = false;
  // Solve_For: an index read back that names no label of the group (a file saved with nothing
  // solved for) leaves no label marked, rather than the mark as it was.
  bool off_when_none = false;
  // Solve_For: the number written for the index solved for, where the file numbers the
  // quantities apart from their labels (number_of reads it back).
  int (*stored_of)(int index) = nullptr;
  // List_Code, ZF_Method: read as a name, its code given by code_of_name (older layouts); with
  // `whole` the name is the whole line, blanks and all, rather than an item.
  int (*code_of_name)(const std::string& name) = nullptr;
  // List_Code, Solve_For, ZF_Method: the number an older version wrote becomes today's.
  int (*number_of)(int number) = nullptr;
  // Check: a number above check_max (or below 0) leaves the box as it is; -1 takes any number
  // of an older layout, and 1 or 0 of the one this program writes.
  int check_max = -1;
  // List_Lines: the entry a stored item becomes ("" drops it); nullptr keeps the item.
  std::string (*entry_of)(std::string item) = nullptr;
  // List_Lines of the layout this program writes: whether an entry is one the list can hold (a
  // piping line with its length); one that is not is damage, and is kept as the file has it.
  bool (*entry_whole)(const std::string& entry) = nullptr;
  // List_Text: a text no entry has selects the list's first entry (the shared list rule)
  // instead of leaving the selection as it is.
  bool first_when_missing = false;
  // List_Text, Whole_Line: an empty text (a list that had nothing selected) leaves the list as it is.
  bool keep_when_empty = false;
  // List_Text, Text, Whole_Line: an empty text (a list saved before anything was selected)
  // leaves the list with nothing selected; List_Code: likewise no_code (when no entry has that
  // code), and with minus_index an empty line. Set on every text line of a list, and on every
  // minus_index line, of the layout this program writes, which reads back as it was written.
  bool empty_clears = false;
  // List_Text: a text no entry has exactly selects the entry that starts with the same number
  // (either decimal symbol): entries built from a locale's number format ("1,5 - ...").
  // Value_Single, Value_Double into an editable list: the number read, shown with its
  // decimals, selects the entry that starts with the same number, else stands typed in (an
  // older file that stored a fluid's specific gravity rather than its entry).
  bool match_number = false;
  // Applied to the screen after the gas block (and the screen's atmospheric-pressure set-up)
  // rather than in the file's order: a unit list that a method or the gas record refills.
  bool late = false;
  // Grid_Unit: the grid's unit slot.
  int slot = 0;
  // Text: written in double quotes whatever it holds (cut at a NUL, trailing blanks removed).
  bool quoted = false;
  // List_Lines: the entries are written as they are and read as whole lines, so that an entry
  // with a comma or a quote comes back whole. List_Code with code_of_name: see there.
  bool whole = false;
  // Whole_Line: how its text is cut; Text: Null cuts the text read back at a NUL (a fixed-length
  // text of an older layout), Both trims its blanks (an older layout's padded code or unit).
  Trim trim = Trim::None;
  // Decimals_Count: further Field_Decimals entries that take the same count.
  std::vector<int> decimals_also;
  // Grid_Cell, Grid_Row_Data: the cell.
  int row = 0, column = 0;
  // Fixed_Text: the line.
  std::string text;
  // false: written, but read and passed over (a text repeated for other readers of the file, a
  // second copy of the index solved for); a number line there that is no number is damage.
  bool read_back = true;
  // A code list's text read back as the user's pick of it: the screen's Code_Picked(index) runs
  // once it is selected (a pipe code that brings its table wall).
  bool pick = false;
  // The role and index name no control: a number the file holds that no control shows, kept
  // as the file gave it and written back so (0 before a file gave one).
  bool kept = false;
  // Whole_Line of a field: its text with the locale's decimal symbol written as "." (a value
  // kept as typed).
  bool number_text = false;
  // Option_Index: the number of option buttons in the group.
  int option_count = 0;
  // Option_Index of a group of two: written "True" while the first button is set, else
  // "False"; read back, "True" (any letter case) or a non-zero number sets the first button
  // and any other item the second.
  bool flag_word = false;
  // List_Code of an editable list whose file names a pick by its place: a picked entry is
  // written as minus its place, padded (" 0 ", "-3 "); a typed text as its number as a Single
  // that always carries a decimal point (" 1.0", "-0.5"), so that a typed 0 or less never reads
  // back as a pick; an empty text as an empty line. Read back, a number with a point or an
  // exponent, or one above 0, is a typed text shown with its decimals; any other picks the
  // entry at minus it, when the list has one (else the list stays as it is).
  bool minus_index = false;
  // Value_Single, Value_Double: the number's text as the file spells it, where that is not the
  // shortest form (the gas engine's plain digits ".00001" for "1E-05").
  std::string (*number_form)(double value) = nullptr;
  // List_Text with code_of_name: the text is written as it is, and the text read back selects
  // the entry of the code code_of_name gives (the first entry for a code no entry has), so that
  // a sister screen's text, naming the same choice in its own words, selects it here.
  // Value_Double, Value_Single: the index (same role) of the control the value read goes into,
  // worked out from everything the lines read (`read`), where a later line says where a file's
  // values belong (a sister screen's file holds them in other places). The lines so declared
  // trade places once all are read: the value goes to another such line's entry of the
  // snapshot, shown with that line's decimals; an unreadable value fills no place.
  int (*place_of)(const Calc_Snapshot& read, int index) = nullptr;
  // Value_Double, Value_Single: read back as the number's shortest text ("0.5", "2") rather
  // than with its decimals: a number typed into an editable list (a droop) comes back as typed.
  bool shortest = false;
  // Applied to the screen after every other line, the late ones too, in the file's order: an
  // equipment code whose values follow the option read before it, and the quantity solved for,
  // which the code may allow or not.
  bool last = false;
  // Value_Integer: the line holds the screen's own state, no control's: the number written is
  // screen_number(screen), and the role and index only name the line (no control has them).
  int (*screen_number)(const Calc_Screen& screen) = nullptr;
  // Value_Integer with screen_number, Option_Index, Solve_For: the number read back (the option
  // set, the index solved for) is handed to the screen once the line is applied, before the
  // lines after it: the state it keeps besides its controls, what the choice enables, or the
  // choice taken as the user's click (a variant that sets up the rows and lists later lines
  // fill); a screen_number line is applied by it alone.
  void (*read_into)(Calc_Screen& screen, int number) = nullptr;

  // Text, List_Text with match_number: a text that names neither an entry nor an entry's
  // leading number (a damaged one) selects the list's first entry rather than leaving the list
  // as it is (an older version's impact factor).
  bool first_when_damaged = false;
  // Older versions that showed a value, or numbered their quantities, their own way:
  // Value_Single, Value_Double: shown with this many decimals whatever the decimals table
  // holds (-1: by the table): a version that kept no decimals and showed its numbers with three.
  int fixed_decimals = -1;
  // Solve_For: the label a number read marks, where a version numbered its quantities apart
  // from the labels; a number it gives -1 for marks no label and is still the quantity solved
  // for, as read (and written back so).
  int (*label_of)(int number) = nullptr;
};

struct Calc_File_Layout {
  std::string signature;
  int input_decimals_max = 0;
  int result_decimals_max = 100;
  std::vector<File_Line> lines;
  bool revision_line = true;  // some older layouts have no revision line after the signature
  // The two upper indices precede the decimals counts; without them the counts are those of
  // inputs 0..input_decimals_max and results 100..result_decimals_max (none below 100).
  bool decimals_bounds = true;
  // One upper index precedes the counts, of entries 0 to it (a layout whose results lie among
  // its inputs).
  bool one_bound = false;
  // The bounds this program writes for the layout, when it is the current one: the input bound
  // as it stands and a result bound of at least this (a file may bring more decimals). Another
  // bound in such a file is a header line lost or out of place. Older versions wrote bounds of
  // their own, which are taken as the file gives them.
  bool bounds_written = false;
  int least_result_bound = 100;
  // Result decimals in ranges of a hundred (100.., 200.., 300..): the upper indices of the
  // ranges below the highest, lowest first ({123, 223}); result_decimals_max bounds the highest.
  // The header then holds every bound, the highest range's first and the inputs' last, and the
  // counts of the inputs and of each range in ascending order.
  std::vector<int> range_maxes;
  bool gas_record = false;   // the gas block follows the input lines
  // The atmospheric-pressure method the screen is set up for after the gas block, whatever the
  // record names (-1: the record's): a version without the elevation field shows one.
  int patm_method = -1;
  // The notes are the title line and the notes text only; the other three texts are emptied,
  // or with keeps_other_notes left as they were.
  bool title_only = false;
  bool keeps_other_notes = false;
  // The file ends with its lines (a version without notes): the title and the notes text stay
  // as they were, the other three are emptied (with keeps_other_notes they stay too); with
  // clears_notes all five are emptied.
  bool no_notes = false;
  bool clears_notes = false;
  // The label marked before the lines are read: what a version solves for when its file names
  // nothing (or holds no such line); -1 none.
  int solve_for_first = -1;
  // The version kept no decimals: every count is 0 before its lines are read.
  bool no_decimals = false;
  // Counts the version sets whatever its header holds, {entry, count}, set after the header,
  // before the lines: its own decimals of a field, or those of fields it lacks (which its
  // fill_in gives values).
  std::vector<std::pair<int, int>> decimals_set;
  // A version without a gas block: the compressibility method it sets on the screen's record,
  // the rest of the record kept as it was; -1 none.
  int zf_method = -1;
  // Result decimals entries the header leaves out (a text result without decimals of its own).
  std::vector<int> decimals_left_out;
  // What a version sets that its file has no line for, worked out from the screen as its
  // lines left it (`shown`): the controls set in `fill` are then set on the screen.
  void (*fill_in)(const Calc_Snapshot& shown, Calc_Snapshot& fill) = nullptr;
  // Lines after the gas block, before the notes (read after the gas block and Set_Patm).
  std::vector<File_Line> after_gas;
  // The screen is emptied (its Clear_All) before the version is read, and then given `preset`
  // (set as fill_in's controls are): a version whose file holds less than the screen shows.
  bool clears_first = false;
  void (*preset)(Calc_Snapshot& set) = nullptr;
  // What a version implies of the screen's own state that no control holds and its file has no
  // line for: each number handed to its read_into after the fill-in, in order, as a line's
  // read_into receives the number read (the pressure the regulators derive through the droop).
  std::vector<std::pair<void (*)(Calc_Screen& screen, int number), int>> read_into;

  // What a version builds from the items its lines read into no control (a role and index the
  // screen has none of): from them (`read`), the controls to set, set after the notes and
  // before fill_in (a list entry made of three lines: a pipe code, a length and its unit).
  void (*from_read)(const Calc_Snapshot& read, Calc_Snapshot& set) = nullptr;

  // ---- The notes of an older version ----
  // The title line comes with one pair of enclosing quotes removed (a version that wrote its
  // texts quoted).
  bool title_quoted = false;
};

// For a fill_in: a list that a version's file has no line for keeps what the screen shows, and
// one that shows nothing (a new screen's lists start without a choice) takes `entry`, a text no
// entry has ("") giving the first one. Left empty it would be saved empty and read back as the
// first entry, so the file reopened would hold other than the file opened.
void Entry_When_None(const Calc_Snapshot& shown, Calc_Snapshot& fill, Role role, int index,
                     const std::string& entry = "");

// The highest count a file may set (decimals 0..8), and the highest index a decimals bound
// may name (a count line's 16-bit index).
inline constexpr int File_Max_Decimals = 8;
inline constexpr int File_Max_Decimals_Index = 32767;

// Signature, revision line, the two upper indices and the counts of inputs 0..input_max and
// results 100..result_max (3 for an entry the table lacks).
// Result entries in left_out are not written. With range_maxes the results lie in ranges of a
// hundred (see Calc_File_Layout::range_maxes).
void Write_Calc_Header(Calc_Writer& file, const std::string& signature, int result_max, int input_max,
                       const std::vector<std::int16_t>& decimals, bool revision_line = true,
                       const std::vector<int>& left_out = {}, const std::vector<int>& range_maxes = {});
// The same with one upper index and the counts of entries 0 to it.
void Write_Calc_Header_One_Bound(Calc_Writer& file, const std::string& signature, int max,
                                 const std::vector<std::int16_t>& decimals, bool revision_line = true);
// The input lines, from the snapshot's controls.
void Write_Calc_Lines(Calc_Writer& file, const std::vector<File_Line>& lines, const Calc_Snapshot& values);
// The four notes lines and the notes text.
void Write_Calc_Notes(Calc_Writer& file, const Notes_Texts& notes);

// The readers below mark the reader damaged (Calc_Reader::Mark_Damaged) where the file is:
// an item that does not read as its line's kind, a line the file ends before, a bound that
// makes no sense. They read on past it, so that a damaged file opens as far as it goes.

// After the signature: the revision line and the decimals. Every count the bounds (two, or
// one per range of range_maxes and the inputs') announce is read (a bound up to 32767), and
// the table grows (to zeros) when the file's result indices reach beyond it; counts are held
// to 0..8, and counts that cannot be read leave their entries as they are (damage). A revision
// line that is a number is a header out of place (damage). Returns the upper result index the
// counts were read to, or -1 for a bound that is negative or no number: the file is damaged
// there and nothing after it can be placed (no count is read).
int Read_Calc_Header(Calc_Reader& file, const Calc_File_Layout& layout, std::vector<std::int16_t>& decimals);
// The input lines into `read`: only the items that could be read. Decimals_Count lines set
// read.decimals (a copy of `decimals` when empty), which the values after them are shown with.
// A value comes back as its text shown with its decimals, a list's code in `code` (read by
// name, the name in `text` too), a check box in `checked`, a list box's entries in `lines`
// (always set: a missing count is an empty list), the index solved for in `read.solve_for`.
// An item not of its line's kind is damage; a number line left empty (an older version's
// empty field) is only no value. `own_layout`: the lines are those this program writes, so
// that what it never writes is damage too: an empty value line, a check box other than 1 or 0,
// an empty unit or a number in a unit line, a quantity solved for that the layout numbers
// none, a list entry its line says is not whole, and a line that repeats one read before it
// (read_back false) saying other than that one.
void Read_Calc_Lines(Calc_Reader& file, const std::vector<File_Line>& lines, const std::vector<std::int16_t>& decimals,
                     Calc_Snapshot& read, bool own_layout = false);
// The four notes lines (only the title line when title_only, the other three then emptied
// unless keep_others) and the rest of the file as the notes text. A missing line leaves its
// text as it was; a file that ends before the first line of the notes text (always written,
// empty or not) was cut short, and a notes line that is a number in the print form (which
// ends with a blank, as no notes line is stored) is a line of inputs out of place: both damage.
void Read_Calc_Notes(Calc_Reader& file, Notes_Texts& notes, bool title_only = false, bool keep_others = false);
// ---- Unit texts a file gives ----
// A unit text no unit list holds is damage, unless it is a spelling an older version wrote
// for a unit the lists hold under another name: today's name of that spelling ("Psig" is
// "Psi"), or empty when it is none.
std::string Unit_Of_Older_Spelling(std::string_view text);
// The entry of the unit lists named by `keywords` ("PUS_ABS") that a file's unit text stands
// for: the entry of the same text (letter case and surrounding blanks aside), else the entry
// of its older spelling; empty when the lists hold neither.
std::string File_Unit_Name(std::string_view text, std::initializer_list<std::string_view> keywords);

// A text line as the writer's Print_Text wrote it: one pair of enclosing quotes removed.
std::string Unquoted_Line(std::string_view line);
// The rest of the file as one text, lines joined with CR LF (leading empty lines dropped).
std::string Read_Notes_Text(Calc_Reader& file);

// ---- A file an engine reads too, through its one reader of every version ----
// What that reader gives the screen that shows the file (Screen_Spec::engine_reader): the
// values it read, by control, with the lines that say how each is applied to the screen (in
// their order, as a layout's lines are), and what the file holds after them.
struct Engine_File_Read {
  std::vector<File_Line> lines;
  Calc_Snapshot read;
  bool gas_record = false;  // the gas block follows, then the notes
  // Only the title line and the notes text follow; the other three texts stay as they were.
  bool title_and_notes = false;
  bool damaged = false;  // an item could not be read, or a bound made no sense
};
// From a reader standing after the signature line: false, having read nothing, for a signature
// it does not read. The file's decimals counts go into `decimals` (the screen's table).
using Engine_File_Reader = bool (*)(const std::string& signature, Calc_Reader& file,
                                    std::vector<std::int16_t>& decimals, Engine_File_Read& read);

// The container volume's files and the plastic pipe design's share the signature "KX50_PPD"
// and are told apart by the result bound of their header (line 3): 100 or more for a
// container, 5 for a plastic design. A file that does not read that far is no container's.
bool Is_Container_File(const std::string& path);

}  // namespace kx
