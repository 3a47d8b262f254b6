#include "tables/engine/table_check.h"

#include "tables/engine/old_records.h"

namespace kx {

namespace {

struct Layout {
  Table_Kind kind;
  const char* tag;
  int length;
};

// Every layout this program reads, current and older.
const Layout Layouts[] = {
    {Table_Kind::Pipe, "KX.5.2", 348},
    {Table_Kind::Regulator, "KX.5.4", 496},
    {Table_Kind::Regulator, "KX.5.3", Reg_KX53_Length},
    {Table_Kind::Regulator, "KX.5.2", Reg_KX52_Length},
    {Table_Kind::Regulator, "KX.5.1", Reg_KX51_Length},
    {Table_Kind::Regulator, "KX.5.0", Reg_KX50_Length},
    {Table_Kind::Compressor, "KX.5.1", 352},
    {Table_Kind::Valve, "KX.5.3", 295},
    {Table_Kind::Well, "KX.5.1", 322},
    {Table_Kind::Fitting, "KX.5.3", 398},
    {Table_Kind::Fitting, "KX.5.2", Fitting_KX52_Length},
    {Table_Kind::Relief, "KX.5.3", 436},
    {Table_Kind::Relief, "KX.5.2", 436},
    {Table_Kind::Meter, "KX.5.4", 508},
    {Table_Kind::Meter, "KX.5.3", Meter_KX53_Length},
    {Table_Kind::EFV, "KX.5.1", 634},
};

}  // namespace

std::optional<Table_Kind> Other_Kind_Of(Table_Kind expected, const std::string& tag,
                                        std::uint64_t file_length) {
  if (file_length == 0) return std::nullopt;
  for (const auto& l : Layouts)
    if (l.kind == expected && tag == l.tag && file_length % static_cast<std::uint64_t>(l.length) == 0)
      return std::nullopt;
  for (const auto& l : Layouts)
    if (l.kind != expected && tag == l.tag && file_length % static_cast<std::uint64_t>(l.length) == 0)
      return l.kind;
  return std::nullopt;
}

std::string Kind_Article_Name(Table_Kind kind) {
  switch (kind) {
    case Table_Kind::Pipe: return "A Pipe";
    case Table_Kind::Regulator: return "A Regulator";
    case Table_Kind::Compressor: return "A Compressor";
    case Table_Kind::Valve: return "A Valve";
    case Table_Kind::Well: return "A Well";
    case Table_Kind::Fitting: return "A Fitting";
    case Table_Kind::Relief: return "A Relief Valve";
    case Table_Kind::Meter: return "A Meter";
    case Table_Kind::EFV: return "An EFV";
  }
  return "A";
}

}  // namespace kx
