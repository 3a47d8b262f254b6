// Telling the kind of a table file. A version tag names only the version ("KX.5.1" is the
// current compressor, well and excess-flow-valve tag), so the record length decides: a
// file that is a whole number of another kind's records and not of the expected kind's is
// that other kind's table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tables/engine/records.h"

namespace kx {

// The other kind a file of this tag and length holds, when it cannot be the expected one.
std::optional<Table_Kind> Other_Kind_Of(Table_Kind expected, const std::string& tag,
                                        std::uint64_t file_length);
// "A Pipe", "An EFV" ... for messages.
std::string Kind_Article_Name(Table_Kind kind);

}  // namespace kx
