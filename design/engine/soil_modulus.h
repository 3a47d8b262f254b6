// The two soil-modulus reference tables of the External Loading screen's pickers: native
// (undisturbed) soil moduli by blow count or unconfined strength, and backfill moduli by soil
// type, depth of cover and relative compaction. Cells are the texts the pickers show, with the
// depths and moduli converted into the caller's units; Match_* finds the cell that shows the
// caller's current value.
#pragma once

#include <string>
#include <vector>

namespace kx {

struct Modulus_Cell {
  int row = 0, col = 0;  // 0: none
  bool Found() const { return row > 0; }
};

// 11 rows x 5 columns; the moduli in column 4 from row 2, in `modulus_unit` (a PUS unit).
std::vector<std::vector<std::string>> Native_Modulus_Grid(const std::string& modulus_unit);
// The first modulus cell whose text is the current value as a whole number; none for a text
// that is no number.
Modulus_Cell Match_Native_Modulus(const std::vector<std::vector<std::string>>& grid, const std::string& value);

// 14 rows x 6 columns; depths (column 1) in `depth_unit` (an LUS unit), moduli (columns 2 to 5
// from row 2) in `modulus_unit`.
std::vector<std::vector<std::string>> Backfill_Modulus_Grid(const std::string& depth_unit,
                                                            const std::string& modulus_unit);
// The bottom-most row holding the current value as a whole number, its leftmost such cell.
Modulus_Cell Match_Backfill_Modulus(const std::vector<std::vector<std::string>>& grid, const std::string& value);

}  // namespace kx
