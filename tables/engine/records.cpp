#include "tables/engine/records.h"

#include <algorithm>
#include <cmath>

#include "common/text_codec.h"
#include "tables/engine/record_io.h"

namespace kx {

std::string Trim_Null_Text(std::string_view text) {
  size_t nul = text.find('\0');
  if (nul != std::string_view::npos) return std::string(text.substr(0, nul));
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

template <int W>
std::string Fixed_Text<W>::Value() const {
  return Cp1252_To_Utf8(Trim_Null_Text(std::string_view(bytes.data(), W)));
}

template <int W>
void Fixed_Text<W>::Set_Raw(std::string_view raw) {
  bytes.fill(0);
  for (size_t i = 0; i < raw.size() && i < static_cast<size_t>(W); ++i) bytes[i] = raw[i];
}

template <int W>
void Fixed_Text<W>::Set_Padded(std::string_view utf8) {
  std::string cell = Utf8_To_Cp1252(utf8);
  std::string value = Trim_Null_Text(cell);
  // One NUL after the value and one more for every character cut away.
  size_t nuls = cell.size() + 1 - value.size();
  value.append(nuls, '\0');
  value.resize(static_cast<size_t>(W), ' ');
  Set_Raw(value);
}

template <int W>
void Fixed_Text<W>::Set_Plain(std::string_view utf8) {
  std::string value = Trim_Null_Text(Utf8_To_Cp1252(utf8));
  value.resize(static_cast<size_t>(W), ' ');
  Set_Raw(value);
}

template struct Fixed_Text<10>;
template struct Fixed_Text<15>;
template struct Fixed_Text<20>;
template struct Fixed_Text<30>;
template struct Fixed_Text<40>;
template struct Fixed_Text<80>;
template struct Fixed_Text<256>;

const Kind_Info& Info(Table_Kind kind) {
  static const Kind_Info infos[Table_Kind_Count] = {
      {Table_Kind::Pipe, ".ppf", "KX.5.2", 348, 20, true, "Pipe ", "Pipe"},
      {Table_Kind::Regulator, ".rpf", "KX.5.4", 496, 30, true, "Regulator ", "Regulator"},
      {Table_Kind::Compressor, ".cpf", "KX.5.1", 352, 20, false, "Compressor ", "Compressor"},
      {Table_Kind::Valve, ".vpf", "KX.5.3", 295, 15, true, "Valve ", "Valve"},
      {Table_Kind::Well, ".wpf", "KX.5.1", 322, 20, false, "Well ", "Well"},
      {Table_Kind::Fitting, ".fpf", "KX.5.3", 398, 30, true, "Fittings ", "Fittings"},
      {Table_Kind::Relief, ".lpf", "KX.5.3", 436, 20, true, "Relief Valves ", "Relief Valve"},
      {Table_Kind::Meter, ".mpf", "KX.5.4", 508, 20, false, "Meters ", "Meter"},
      {Table_Kind::EFV, ".epf", "KX.5.1", 634, 20, false, "EFVs ", "EFV"},
  };
  int i = static_cast<int>(kind);
  if (i < 0 || i >= Table_Kind_Count) i = 0;
  return infos[i];
}

long long Records_In_File(std::uint64_t file_length, int record_length) {
  if (record_length <= 0) return 0;
  return static_cast<long long>(std::nearbyint(static_cast<double>(file_length) / record_length));  // halves to even
}

int Record_Count(std::uint64_t file_length, int record_length) {
  // Record numbers are 16-bit: what lies past them is counted by the callers as left out.
  return static_cast<int>(std::min<long long>(Records_In_File(file_length, record_length), Max_Table_Rows + 1));
}

Header_Info Read_Header_Info(std::string_view file_bytes) {
  Header_Info info;
  info.tag = Trim_Null_Text(file_bytes.substr(0, std::min<size_t>(10, file_bytes.size())));
  if (file_bytes.size() > 10) {
    char c = file_bytes[10];
    info.locked = (c >= '0' && c <= '9') ? c - '0' : 0;
  }
  return info;
}

}  // namespace kx
