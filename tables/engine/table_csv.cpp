#include "tables/engine/table_csv.h"

#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "common/calc_file_io.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"

namespace kx {

namespace {

std::vector<std::string> Split_Csv(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') field += '"', ++i;
      else if (c == '"') quoted = false;
      else field += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else if (c != '\r') {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

}  // namespace

std::string Table_Csv_Name(Table_Kind kind) {
  static const char* names[] = {"pipe", "regulator", "compressor", "valve", "well",
                                "fitting", "relief", "meter", "efv"};
  return std::string(names[static_cast<int>(kind)]) + ".csv";
}

bool Read_Table_Csv(Table_Kind kind, const std::string& path, Table_Tab& tab, std::string& error) {
  auto bytes = Read_File(path);
  if (!bytes) {
    error = "cannot read " + path;
    return false;
  }
  std::istringstream in(*bytes);
  Make_Header(kind, tab.grid);
  // Lines that begin with "#" are comments: where the figures come from, what the groups mean.
  auto comment = [](const std::string& text) { return !text.empty() && text[0] == '#'; };
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    if (!comment(line)) break;
  }
  std::vector<int> columns;
  for (const auto& caption : Split_Csv(line)) {
    int col = -1;
    for (int c = 0; c < tab.grid.Cols(); ++c)
      if (tab.grid.Cell(0, c) == caption) col = c;
    if (col < 0) {
      error = path + ": unknown column \"" + caption + "\"";
      return false;
    }
    columns.push_back(col);
  }
  while (std::getline(in, line)) {
    ++line_no;
    if (line.empty() || line == "\r" || comment(line)) continue;
    auto fields = Split_Csv(line);
    if (fields.size() != columns.size()) {
      error = path + ":" + std::to_string(line_no) + ": " + std::to_string(fields.size()) +
              " fields, expected " + std::to_string(columns.size());
      return false;
    }
    int row = tab.grid.Rows();
    tab.grid.Set_Rows(row + 1);
    tab.grid.Cell(row, table_col::Rec_No) = std::to_string(row);
    for (size_t i = 0; i < fields.size(); ++i) tab.grid.Cell(row, columns[i]) = fields[i];
  }
  return true;
}

bool Write_Tables_From_Csv(const std::string& source_dir, const std::string& target_dir, std::string& error) {
  bool ok = true;
  error.clear();
  for (int k = 0; k < Table_Kind_Count; ++k) {
    auto kind = static_cast<Table_Kind>(k);
    Table_Tab tab;
    std::string message;
    if (!Read_Table_Csv(kind, source_dir + "/" + Table_Csv_Name(kind), tab, message)) {
      error += message + "\n";
      ok = false;
      continue;
    }
    std::string target = target_dir + "/" + Prop_Table_Name(kind) + Info(kind).extension;
    if (!Write_File_Safely(target, Table_File_Bytes(kind, tab, 1, tab.grid.Rows() - 1))) {
      error += "cannot write " + target + "\n";
      ok = false;
    }
  }
  // The curve files of the excess-flow valves lie beside the tables, where the service line
  // calculation looks for a valve's curve.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(source_dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::directory_entry& file = *it;
    if (file.path().extension() != ".efv") continue;
    const std::string target = target_dir + "/" + file.path().filename().string();
    const std::optional<std::string> bytes = Read_File(file.path().string());
    if (!bytes || !Write_File_Safely(target, *bytes)) {
      error += "cannot write " + target + "\n";
      ok = false;
    }
  }
  return ok;
}

}  // namespace kx
