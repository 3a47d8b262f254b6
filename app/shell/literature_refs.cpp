/*
 * Turns the numeric code of a calculation method or equation into its literature reference. Five
 * functions hand their own table of code lists and texts to Look_Up, so a number has meaning only
 * within its function: code 1 has a different text in each of the five. Relief_Eq_Ref starts
 * instead from a row of the loaded relief-valve table and passes that row's equation code to
 * Relief_Code_Ref.
 */
#include "app/shell/literature_refs.h"

#include <initializer_list>
#include <stdexcept>

#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The answer for a code that no row lists. "Not Applicable." is different: it is a row's own text
// for codes such as 0.
const std::string No_Reference = "No Reference Available.";

struct Ref_Row {
  // Refers to the codes without owning them: the array behind a braced list lives only until the
  // calling expression ends, so a row must not be stored for later.
  std::initializer_list<int> codes;
  const char* text;
};

// Rows are tried in order and the first match wins, so a code listed twice would give the earlier
// text. The text is copied into the returned string, which may outlive the table.
std::string Look_Up(std::initializer_list<Ref_Row> rows, int code) {
  for (const auto& row : rows)
    for (int c : row.codes)
      if (c == code) return row.text;
  return No_Reference;
}

const char* const Gpsa_Data_Book = "Gas Processors Suppliers Association, Engineering Data Book, 1998.";
// This text and those down to Capacity_Based serve both Reg_Eq_Ref and Relief_Code_Ref, under the
// same codes 0, 3 and 5 to 9, so an edit changes both answers.
const char* const Fisher_Catalog = "Fisher Controls, Catalog 10 - Sizing and Selection Data.";
const char* const American_Afv = "American Meter Company, TDB 9610.5, Axial Flow Valves Capacity Tables.";
const char* const Isa_S75 = "Instrument Society of America, ISA-S75.01-1985.";
const char* const Grove_900 = "Grove Flow Control Systems, Model 900 TE, Bulletin 900 TE 1 R1, 08/1993.";
const char* const Mooney = "Mooney Controls, Sizing - Compressible Gases.";
const char* const Grove_80 = "Grove Model 80 Flexflo, SK-4-149, 02/1990.";
const char* const Capacity_Based = "Capacity Based Calculation - See Device Data Reference.";

}  // namespace

std::string Patm_Method_Ref(int code) {
  return Look_Up({{{0, 11}, "Not Applicable."},
                  {{1, 6}, "International School Of Hydrocarbon Measurement, Pratical Methods, Report 4."},
                  {{2}, "Handbook Of Chemistry & Physics, 73rd Edition."},
                  {{3}, "American Gas Association, GEOP Series, Measurement, Book M-1, 1993."},
                  {{5}, "National Oceanic And Atmospheric Administration (NOAA) - 1976."},
                  {{7},
                   "American Society Heating Refrigeration and Air Conditioning Engineers, 2009 ASHRAE Handbook, "
                   "Fundementals."}},
                 code);
}

std::string ZF_Method_Ref(int code) {
  return Look_Up({{{0}, "Not Applicable."},
                  {{1, 2, 3}, "American Gas Association, Report No.8, 1992."},
                  {{4, 5, 6, 7}, "American Gas Association, Project NX-19, 1962."},
                  {{8}, Gpsa_Data_Book},
                  {{10}, "VDI-Verlag, High Accuracy Compressibility Calculation for Natural Gases..., 1989."},
                  {{12, 13}, "Gas Processors Association, GPA Standard 2172-09, 2009."}},
                 code);
}

// Codes are grouped by source, not sorted: 16 is found in the second row, 2 in the third. Code 0
// has no row here and gives No_Reference, unlike in Patm_Method_Ref and ZF_Method_Ref.
std::string Pipe_Eq_Ref(int code) {
  return Look_Up({{{1}, "Gas Age Magazine, May 1967, Gas Behavior In Distribution Systems."},
                  {{3, 8, 16}, "Industrial Press, Gas Engineers Handbook, 1965."},
                  {{2, 4, 6, 7, 13, 14, 34}, Gpsa_Data_Book},
                  {{15, 18}, "American Gas Association, GEOP Series, Book D-1, 1990."},
                  {{17}, "Air Conditioning, Heating and Ventilating, Septmeber 1959."},
                  {{19, 27, 31}, "British Institute Of Gas Engineers, Standard IGE/TD/3."},
                  {{32, 33}, "International Code Council, International Mechanical Code, 1996."},
                  {{37, 38}, "IAPMO, Uniform Mechanical Code / Uniform Plumbing Code, 2006."}},
                 code);
}

std::string Reg_Eq_Ref(int code) {
  return Look_Up({{{0}, Fisher_Catalog},
                  {{1}, "Rockwell International, Bulletin Model 441-57S, R 1360 Rev 3."},
                  {{2}, "Equimeter Inc, R-1360 Rev 4."},
                  {{3}, American_Afv},
                  {{4}, "Amercian Meter Company, SB-8505.1."},
                  {{5}, Isa_S75},
                  {{6}, Grove_900},
                  {{7}, Mooney},
                  {{8}, Grove_80},
                  {{9}, Capacity_Based},
                  {{11},
                   "ISA Transactions, Vol 3, No 4, October 1964, Buresh and Schuder, Development Of A Universal "
                   "Gas Sizing Equation For Control Valves."},
                  {{15}, "Mokveld Self Acting Regulators, 0112."},
                  {{16}, "Itron Gas, CL38 Regulator, Publication 101077SP-01, 2010."},
                  {{17}, "Grove Model 83 Flexflo, Bulletin 83-SIZE 11/1994."},
                  {{18}, "Donkin, Technical Data, Gas Pressure Regulator Series 270 MK2, R.270.00.698."}},
                 code);
}

// Not interchangeable with Reg_Eq_Ref although many codes agree: 1 and 2 have other texts, and 4
// has a text there but gives No_Reference here.
std::string Relief_Code_Ref(int code) {
  return Look_Up({{{0}, Fisher_Catalog},
                  {{1, 2}, "Rockwell International, R 1450 Rev 3."},
                  {{3}, American_Afv},
                  {{5}, Isa_S75},
                  {{6}, Grove_900},
                  {{7}, Mooney},
                  {{8}, Grove_80},
                  {{9}, Capacity_Based},
                  {{12}, "American Society Of Mechanical Engineers, Boiler & Pressure Vessel Code."},
                  {{13}, "American Petroleum Institute, API-520."},
                  {{14}, "Anderson Greenwood & Co, Catalog 90/9000-US.96, 03/1997"},
                  {{17}, "Grove Model 83 Flexflo, Bulletin 83-SIZE, 11/1994."}},
                 code);
}

std::string Relief_Eq_Ref(int row) {
  const auto& table = Relief_Table();
  // Rows count from 0. The check comes before the cast to size_t, as operator[] checks nothing and
  // a negative row would become a huge index. With an empty table every row throws.
  if (row < 0 || row >= static_cast<int>(table.size()))
    throw std::out_of_range("relief-valve row " + std::to_string(row) + " is not loaded");
  // An equation code without a text does not throw: a loaded row with equation 4 gives
  // No_Reference.
  return Relief_Code_Ref(table[static_cast<size_t>(row)].equation);
}

}  // namespace kx
