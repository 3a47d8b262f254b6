// Line-oriented text files of the program: calculation files, last-inputs files and the small
// settings files. One value per line, CR LF written, CR LF or LF read, Windows-1252 on disk.
//
// Two line forms:
//  - Print form: a number with a leading blank (or its minus sign) and a trailing blank
//    (" 102 ", "-1 ", " .5 "); a text bare.
//  - Value form: a number bare (".5", "300"); a text in double quotes.
// A reader takes each value as one item: blanks around it are ignored, a text in double
// quotes is taken without them, an unquoted comma ends the item. Whole-line texts (version
// line, notes) are read as whole lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// The width a number is kept in: it decides the digits written (Single 7, Double 15).
enum class Num_Kind { Single, Double, Integer };

// The shortest decimal form, no zero before the point (".5", "-.25", "1E+07", "300").
std::string Format_Number(double value, Num_Kind kind = Num_Kind::Single);
// The same written into `out`, which holds Number_Text_Max characters; returns its length.
// With zero_before_point a point that would begin the number has its zero ("0.5", "-0.25");
// point is the character written for the decimal point.
inline constexpr std::size_t Number_Text_Max = 48;
std::size_t Format_Number_To(char* out, double value, Num_Kind kind = Num_Kind::Single, bool zero_before_point = false,
                             char point = '.');

class Calc_Writer {
 public:
  void Print_Number(double value, Num_Kind kind = Num_Kind::Single);
  // A bare text; a text that holds a comma or starts with a double quote is written in
  // quotes, so that item readers take it back as one item.
  void Print_Text(std::string_view text);
  void Value_Number(double value, Num_Kind kind = Num_Kind::Single);
  void Value_Text(std::string_view text);
  // A whole line, written as it is (version line, title, notes).
  void Line(std::string_view text);

  // The file's contents: Windows-1252, CR LF line ends.
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Why a write failed, where the program can say it better than "Check For Valid Path And
// Filename".
enum class Save_Problem {
  None,                 // written
  Other,                // no better reason than the common message's
  Read_Only,            // a file the user made read-only, or one this process may not write
  Folder_Not_Writable,  // a new file in a folder this process may not write
  Old_Not_Kept,         // a file to be written in place whose older version could not be kept
  Disk_Full,            // no room for the new contents (a full disk, a quota)
  Size_Limit,           // the new contents would pass the process's file-size limit (ulimit -f)
  Being_Written,        // another save (another window, another instance) held the file past a wait
};

// What a write did: true when the file was written; otherwise why not. A save over a file
// that could keep no older version (no home, a trash that cannot be written) says so too.
struct Save_Result {
  Save_Problem problem = Save_Problem::None;
  bool old_not_kept = false;
  explicit operator bool() const { return problem == Save_Problem::None; }
};

// Writes bytes to a file without ever leaving it half-written or missing: a temporary file
// of the save's own in the same folder (a new file, of a name that fits wherever the target's
// fits), flushed to the disk, then renamed over the target in one step. Saves from two
// windows or two instances at once each put a whole file in place, the later one staying. An
// old file is handed to keep_old, still in place, between the two (to copy it to the trash),
// and the new file keeps its mode. Fails (and leaves any old file as it was) where it cannot
// write, and for a file the user made read-only. The saves of one file follow each other:
// each holds a lock on the file it replaces until its own is in place, and one that would wait
// for another past a moment (a writer stopped inside its save) gives up, the file as it was.
// A path that is a symbolic link writes the file the link points to, the link staying; a
// temporary file left by a save that was killed part-way goes at the next save of the file.
//
// Where a rename would not keep what the user has (a file of more than one hard link, a file
// in a folder the process may not write, another user's writable file in a sticky folder),
// the file is written where it is, after keep_old has kept a copy of its older version; a
// keep_old that cannot keep it (it tells whether it kept the file) leaves the file as it was.
using Keep_Old = std::function<bool(const std::string& path)>;
Save_Result Write_File_Safely(const std::string& path, const std::string& bytes, const Keep_Old& keep_old = {});
// The same for a scratch file the program writes again at each calculation and reads back
// itself (a purge's results, a fill's or vent's history, a composition for the compressibility
// methods): replaced in one step, but not flushed to the disk first, which costs more than the
// calculation on a disk. After a power failure it may be found cut, as any file not yet
// flushed; the next calculation writes it again.
Save_Result Write_Scratch_File(const std::string& path, const std::string& bytes);
// The same for a file the user saves over: the old file's contents go to the desktop's trash
// (as a copy, the file staying in place) before the one rename. A failure, leaving the old
// file as it was, for a folder, a read-only or locked file, or a failed write.
Save_Result Replace_Keeping_Old(const std::string& path, const std::string& bytes);

// Folders that no save of the program ever writes, whoever runs it (root too): the installed
// program's own and the shared folder of what it ships. A save into one of them (by any path
// that leads there) fails as one into a folder the process may not write. Set at start-up;
// empty, the default, guards nothing.
void Set_Unwritten_Folders(std::vector<std::string> folders);
// Whether a path lies inside one of those folders.
bool In_Unwritten_Folder(const std::string& path);

// Part of the program's start-up: a write past the process's file-size limit (ulimit -f)
// fails, as one on a full disk does, and the save says so, instead of the signal ending the
// program with every window in it.
void Let_Writes_Fail_At_Size_Limit();

// A whole file's bytes; none when it cannot be opened, or when another save was still
// writing it in place after a wait of a second (being_written then says so). With max_bytes,
// no more than that is read.
struct Whole_File {
  std::optional<std::string> bytes;
  bool being_written = false;
};
Whole_File Read_Whole_File(const std::string& path, std::size_t max_bytes = SIZE_MAX);
// Its bytes alone, for a reader that tells no user why a file stayed unread.
std::optional<std::string> Read_File(const std::string& path, std::size_t max_bytes = SIZE_MAX);
// The most a calculation file or a screen's last inputs can hold (a component list of every
// row a list takes included, many times over).
inline constexpr std::size_t Calc_File_Max_Bytes = std::size_t{8} << 20;

// The remembered choices of a selection dialog (Select*.ini, a picker's own file): the text of
// each of its lists, one a line. Read: the first `count` lines, a line the file lacks an empty
// text (which selects nothing particular); the bytes written read back as the same texts.
std::vector<std::string> Read_Remembered_Choices(const std::string& path, std::size_t count);
std::string Remembered_Choices_Bytes(const std::vector<std::string>& texts);

class Calc_Reader {
 public:
  // From a file's bytes (Windows-1252).
  explicit Calc_Reader(std::string_view bytes);
  // A file longer than max_bytes is read that far only, and is damaged: no file of its kind is
  // that long, and reading one of any length would cost time and memory without bound.
  static std::optional<Calc_Reader> Open(const std::string& path, std::size_t max_bytes = SIZE_MAX);

  bool At_End() const { return pos_ >= text_.size(); }
  // How many reads found the file already at its end: a file cut short before its last line.
  int Reads_Past_End() const { return past_end_; }
  // The file ends with a line end, as every line is written: a file that does not was cut
  // inside its last line.
  bool Ends_Whole() const { return text_.empty() || text_.back() == '\n'; }
  // The file's readers mark what they found damaged (an item that does not read as its kind,
  // a line missing where the layout has one), so that whoever opened the file can tell.
  void Mark_Damaged() { damaged_ = true; }
  bool Damaged() const { return damaged_; }
  // Opened with a bound the file went past: what was read is only the start of a file too long
  // to be one of its kind.
  bool Past_Bound() const { return past_bound_; }

  // The next item; false at the end of the file.
  bool Item(std::string& out);
  // The last item ended at an unquoted comma rather than at its line's end.
  bool Item_Cut() const { return cut_; }
  // The next item as a number. When the item is not a number (or does not fit the target)
  // it is consumed, the target keeps its value and the result is false. A number is written
  // alone on its line: one that an unquoted comma ends ("1,000") is no number of the file's,
  // and the rest of its line goes with it, so that the lines after it keep their places.
  bool Number(double& out);
  bool Number(float& out);
  // A whole number only: one with a fraction is no item of these (it is consumed, false).
  bool Number(std::int16_t& out);
  bool Number(std::int32_t& out);
  // The rest of the current line, whole; false at the end of the file.
  bool Line(std::string& out);
  // Skips n items.
  void Skip(int n);

 private:
  // From a text already in UTF-8 (a line the reader gave), read again by Item_Of.
  struct Utf8_Text {};
  Calc_Reader(Utf8_Text, std::string_view text) : text_(text) {}
  friend std::string Item_Of(std::string_view line);

  std::string text_;  // UTF-8, line ends as in the file
  size_t pos_ = 0;
  int past_end_ = 0;
  bool damaged_ = false;
  bool past_bound_ = false;
  bool cut_ = false;
};

// The item parser used by the reader, for texts read elsewhere: blanks trimmed, quotes
// removed, cut at an unquoted comma.
std::string Item_Of(std::string_view line);
// A number item in the file notation (period decimal, optional exponent); nullopt otherwise.
std::optional<double> Parse_File_Number(std::string_view item);
// A text that spells a number no Double holds: NaN, an infinity, or one beyond the Double's
// range ("nan", "inf", "1e400"). No line of the program's files is such a text, nor any
// value an engineer typed; where a text may stand, it is a damaged number.
bool Spells_No_Double(std::string_view text);
// A number as a Single: nullopt when it lies beyond the Single's range (it would become an
// infinity), so that a reader takes it as an unreadable item.
std::optional<float> To_Single(double value);

}  // namespace kx
