// Number entry and display. Every number a user types is read with Text_To_Value, which
// accepts the locale's decimal symbol as well as "." and understands a trailing percent sign;
// every value shown is written with a decimals count, the locale's decimal symbol and no
// grouping, so that it reads back through Text_To_Value to the value shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kx {

// The locale's number symbols, set once at start-up by Read_Number_Symbols.
const std::string& Grouping_Symbol();  // "," by default
const std::string& Decimal_Symbol();   // "." by default
// -1 when Grouping_Symbol is not "," or Decimal_Symbol is not "."; 0 when both are defaults.
int Number_Symbols_Differ();

// Sets the symbols from the locale's decimal and grouping symbols (the shell reads them from
// the system locale once and hands them in). Only the first character of each counts; an
// empty symbol stands for a missing setting and gives the default ("." and ",").
void Read_Number_Symbols(std::string_view decimal_symbol, std::string_view grouping_symbol);

// The value of a typed text: the locale's (first) decimal symbol is read as "."; blanks, tabs
// and line feeds are skipped, also between digits; a "%" makes the number before it a
// percentage; reading stops at the first character that cannot continue the number (so a
// grouping symbol ends it); "&H"/"&O" read hexadecimal/octal whole numbers; a text without a
// number gives 0, and so does a number beyond the Double range (in every locale). Never throws,
// so that no field of a dialog or editor can bring the program down.
double Text_To_Value(std::string text);

// Whether a text holds only what a number field takes while it is typed: digits, blanks, a
// sign, ".", the locale's decimal and grouping symbols, one exponent letter (E or e) and a
// "%" at the end. An empty text is taken.
bool Is_Number_Entry_Text(std::string_view text);

// The value of a typed text that is wholly one number as Text_To_Value reads it: blanks around
// or inside it, the locale's decimal symbol or ".", an exponent, a "%" at the end, "&H"/"&O"
// whole numbers. Nothing when the number ends before the text does (a grouping symbol, "12abc",
// "1.2.3"), when the text holds no number ("", "-", ".") or when the number lies beyond the
// Double range ("1e400"): a typed entry of that kind is refused on its field, never read as the
// number it starts with.
std::optional<double> Whole_Number_Value(std::string text);

// The typed-number rule of every door a value comes in by (a field, an editable list, a grid
// cell, a dialog's field, a file's line): only what a number field lets be typed ("0x10",
// "1_000", "&H10" and "inf" are none), and wholly one number ("1,000", "12abc" and "1e400" are
// none).
std::optional<double> Typed_Number(const std::string& text);

// Not raised by Text_To_Value; guards written against it still compile.
class Number_Overflow : public std::range_error {
 public:
  using std::range_error::range_error;
};

// The text with the locale's first decimal symbol turned into "." (unchanged with the default
// symbols); Text_To_Value of the result equals Text_To_Value of the text.
std::string Normalize_Number_Text(std::string text);

// A number in the program's own notation (plain_number.h) as the user sees it: its "." the
// locale's decimal symbol.
std::string Shown_Number(std::string plain);

// The place of the last digit a typed number shows, as a count of decimals: 3 for "14.732",
// 0 for "15" or "&H10", -3 for "1E3", 4 for "95.25%"; 0 for a text without a number.
int Typed_Decimals(std::string text);

// The leading number of a text, as read with "." as the decimal point (no locale step, no
// percent); plus or minus infinity for a number beyond the Double range.
double Leading_Number(std::string_view text);

// A decimals count with its number-format text.
struct Decimals_Record {
  std::int16_t Count = 3;
  std::string Format = "0.000";
};

// "0" for 0 decimals, "0." and Count zeros above 0, an empty text for a negative count.
std::string Decimals_Record_Format(const Decimals_Record& record);

// The decimals counts kept in the initialization file, entries 0 to 30.
inline constexpr int Decimals_Table_Size = 31;
std::array<Decimals_Record, Decimals_Table_Size>& Decimals_Table();

// The count handed to the number-of-decimals dialog and taken back from it.
int& Decimals_To_Edit();

// How Edit_Decimals shows the number-of-decimals dialog: the windowing layer installs a
// function that shows it modally (reading and writing Decimals_To_Edit) and returns the
// dialog flag, 0 when applied and -1 when cancelled. Without one the edit counts as cancelled.
void Set_Decimals_Dialog(std::function<int()> show_dialog);

// Lets the user change one count through the number-of-decimals dialog; the count changes
// only when the dialog was applied. Always returns 0.
int Edit_Decimals(int& count);

// A value written with exactly `decimals` decimals (rounded half away from zero on its
// decimal digits), at least one digit before the decimal symbol, the locale's decimal symbol,
// no grouping. A negative count counts as 0. A zero shows no minus sign.
std::string Format_Value(double value, int decimals);
// The same text appended to `out`, without a string of its own: a long table writes hundreds
// of thousands.
void Append_Value(std::string& out, double value, int decimals);

// Format_Value, except that a non-zero value below 1 too small for the decimals to show two
// of its significant digits (6.9E-06 with 3 decimals) is written with three significant digits
// ("0.0000069", zeros past the decimals dropped), so that a field never shows such a value
// as 0 and its text reads back to the value.
std::string Format_Value_Showing_Small(double value, int decimals);

// The shortest text that reads back (Text_To_Value) to exactly this value, with the locale's
// decimal symbol: what a field keeps of a number a file gave it, whatever its decimals show.
// The Single form is the shortest that reads back to the same Single.
std::string Exact_Value_Text(double value);
std::string Exact_Value_Text(float value);

// A value written with a number-format text ("0", "0.000"): the count is the number of
// zeros after the point.
std::string Format_Value(double value, std::string_view format_text);

// How the general number format writes a value it would write with an exponent.
enum class General_Form {
  Exponent,  // "9.3E-06", "1.5E+07": below 1E-04 and from 1E+<digits> on; "NaN", "Infinity"
  Plain,     // the plain decimal form throughout ("0.0000093", "15000000"); "0" for no number
};
// A value in the general number format: its shortest text of at most `digits` significant
// digits that reads back as the value, no trailing zeros, the locale's decimal symbol, no
// grouping; a zero shows no minus sign. Values shown whole (a picked value, a compressibility
// in a report) take the exponent form, table cells the plain one.
std::string General_Number_Text(double value, int digits = 7, General_Form form = General_Form::Exponent);

}  // namespace kx
