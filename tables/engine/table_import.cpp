/*
 * Reads an older table file into a tab's grid through a layout that supplies the record length,
 * the file form and the fill function. Import_Old_Table counts the records, asks a Row_Placer for
 * a row per record and hands the record's bytes to the layout. The placer holds the insertion
 * position and the counts of placed and refused rows; its Finish must follow the last Next, and
 * those counts then feed the tab's overflow entry.
 */
#include "tables/engine/table_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "common/messenger.h"
#include "tables/engine/record_io.h"
#include "tables/engine/table_columns.h"

namespace kx {

Row_Placer::Row_Placer(Table_Kind kind, Table_Grid& grid, int start_row, bool any_record)
    : grid_(grid) {
  if (grid_.Cols() == 0) Make_Header(kind, grid_);
  if (!any_record) {
    // Shorter than half a record: an open leaves one blank row numbered 1, a merge adds
    // nothing.
    if (start_row == 0) {
      // Cutting back to the captions first makes row 1 a fresh blank; going straight to two rows
      // would keep the old row 1's texts.
      grid_.Set_Rows(1);
      grid_.Set_Rows(2);
      grid_.Cell(1, 0) = std::to_string(1);
    }
    return;
  }
  if (start_row == 0) {
    grid_.Set_Rows(1);
  } else {
    // row_ is the row before the first one to fill, since Next advances it first. With 10 rows,
    // start 4 gives row_ 3 and inserts at 4; start 10 gives row_ 9 and appends row 10.
    row_ = std::clamp(start_row, 1, grid_.Rows()) - 1;
    insert_ = grid_.Rows() != start_row;
  }
}

int Row_Placer::Next() {
  // The caption row does not count towards the limit.
  if (grid_.Rows() - 1 >= Max_Table_Rows) {
    ++left_out_;
    return -1;
  }
  ++row_;
  if (insert_) grid_.Insert_Row(row_); else grid_.Set_Rows(grid_.Rows() + 1);
  grid_.Cell(row_, table_col::Rec_No) = std::to_string(row_);
  ++placed_;
  return row_;
}

void Row_Placer::Finish() {
  // Rows pushed down still carry their old numbers: after two rows go in before row 3, the former
  // row 3 sits at 5 but reads "3" until here.
  if (insert_)
    for (int k = row_ + 1; k < grid_.Rows(); ++k) grid_.Cell(k, table_col::Rec_No) = std::to_string(k);
}

void Note_Rows_Left_Out(Table_Tab& tab, const std::string& path, const Row_Placer& place, long long beyond) {
  const long long left = place.Left_Out() + std::max(0LL, beyond);
  if (left > 0) tab.overflow = {path, place.Placed(), left};
}

std::string Unsupported_Format_Message(Table_Kind kind) {
  return std::string("Unsupported ") + Info(kind).format_name + " Properties Table Format...";
}

void Report_Damaged_Table(Table_Tab& tab, const std::string& path) {
  tab.notices.Error("The Table File " + path +
              " Is Damaged Or Incomplete (Its Length Is Not A Whole Number Of Records) - The "
              "Rows That Could Be Read Were Loaded...");
}

void Report_Damaged_Numbers(Table_Tab& tab, const std::string& path) {
  tab.notices.Error("The Table File " + path +
              " Is Damaged (Some Of Its Numbers Cannot Be Read) - Those Cells Were Left Empty, The Rest Of "
              "The Rows Was Loaded...");
}

int Import_Old_Table(Table_Kind kind, Table_Tab& tab, int start_row, const std::string& path,
                     const Old_Layout& layout) {
  auto bytes = Read_File(path);
  // Leaves before the Row_Placer exists, because its constructor already drops the rows on an
  // open.
  if (!bytes && !layout.skip_failures) return 0;
  const std::string data = bytes.value_or(std::string());
  // This program's own exchange lists share the extension of the version-4 lists; read as
  // such they would only give garbage rows.
  if (layout.form == Old_File_Form::List && (data.starts_with("KX54") || data.starts_with("DZ54"))) {
    tab.notices.Error(Unsupported_Format_Message(kind));
    return 0;
  }
  // The min keeps body from wrapping below zero when the file is shorter than its tag.
  const size_t skip = layout.form == Old_File_Form::Tagged_List ? std::min<size_t>(4, data.size()) : 0;
  const size_t body = data.size() - skip;
  const size_t length = static_cast<size_t>(layout.length);
  const int count = Record_Count(body, layout.length);
  const int first = layout.form == Old_File_Form::Table ? 2 : 1;

  // A version 5 file holding just its header has count 1, so an open leaves the captions alone,
  // without the blank row.
  Row_Placer place(kind, tab.grid, start_row, count >= 1);
  const std::string_view all(data);
  for (int k = first; k <= count; ++k) {
    const int row = place.Next();
    // Goes on instead of stopping so that the placer counts each further record as left out.
    if (row < 0) continue;
    size_t offset = skip + static_cast<size_t>(k - 1) * length;
    // substr throws for an offset past the end, hence the test; at the end of the data it returns
    // a shorter piece, so fill must accept a short record.
    std::string_view record = offset < all.size() ? all.substr(offset, length) : std::string_view();
    layout.fill(record, tab.grid, row, path);
  }
  place.Finish();
  Note_Rows_Left_Out(tab, path, place, Records_In_File(body, layout.length) - count);
  if (bytes && length > 0 && body % length != 0) Report_Damaged_Table(tab, path);
  return place.Placed();
}

std::string Version4_Marker(std::string_view kind_word, const std::string& path) {
  std::string marker = "Imported From KX 4.0 ";
  marker.append(kind_word).append(" Table - ").append(File_Name_Of(path));
  return marker;
}

namespace {

// Digits from pos on as a whole number (pos moves past them); false without a digit.
bool Whole_Number(std::string_view s, size_t& pos, double& value) {
  size_t start = pos;
  // Summing in a double keeps a long run of digits from overflowing an integer.
  value = 0;
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) value = value * 10 + (s[pos++] - '0');
  return pos > start;
}

// "a/b" from pos on, b not zero; pos moves past it only when it is one.
bool Fraction(std::string_view s, size_t& pos, double& value) {
  size_t p = pos;
  double num = 0, den = 0;
  if (!Whole_Number(s, p, num) || p >= s.size() || s[p] != '/') return false;
  ++p;
  if (!Whole_Number(s, p, den) || den == 0) return false;
  // Moved on success alone, so Leading_Size can read the same digits again as a plain number.
  pos = p;
  value = num / den;
  return true;
}

}  // namespace

double Leading_Size(std::string_view code) {
  size_t pos = 0;
  while (pos < code.size() && code[pos] == ' ') ++pos;
  double fraction = 0;
  // Tried first, or "1/2 L-90" would read as 1. "1/0" is refused here and ends up as 1.
  if (Fraction(code, pos, fraction)) return fraction;
  size_t end = pos;
  bool point = false;
  while (end < code.size() && (std::isdigit(static_cast<unsigned char>(code[end])) || (code[end] == '.' && !point))) {
    point = point || code[end] == '.';
    ++end;
  }
  double value = 0;
  // from_chars takes a point whatever the locale, and the end bound stops it from reading a
  // following letter as an exponent.
  auto [last, error] = std::from_chars(code.data() + pos, code.data() + end, value);
  if (error != std::errc() || last == code.data() + pos) return 0;
  if (point) return value;
  // A whole number may go on with its fraction after a blank or a hyphen: "2 1/2", "1-1/2".
  size_t p = end;
  if (p < code.size() && code[p] == '-') ++p;
  else while (p < code.size() && code[p] == ' ') ++p;
  // p > end demands a separator. For "2 1/2 TEE" end is 1 and p is 2, giving 2 + 0.5; in "1 V-BALL
  // 75%" no fraction follows, so 1 stands.
  if (p > end && Fraction(code, p, fraction)) return value + fraction;
  return value;
}

}  // namespace kx
