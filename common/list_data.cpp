// The entries of the fixed keyword lists. The texts are part of the interface: screens and
// calculation files keep the chosen text, so every spelling stays as it is ("Furance",
// "HCL", "Class 1, Division 2 " with its trailing blank).
#include "common/list_data.h"

#include <string>

namespace kx {

namespace {

using SV = std::string_view;

// ---- unit lists -----------------------------------------------------------------------

constexpr SV AUS[] = {"cm sq", "Feet sq", "Inches sq", "Meters sq", "Metres sq", "mm sq"};
// A class of its own, joined with AUS in the family coded 900. None of its texts occurs in AUS, so
// the text alone tells which of the two a unit belongs to.
constexpr SV AUS_LG[] = {"Acres", "Hectares", "km sq", "Miles sq"};
constexpr SV DENSITY[] = {"gm/cc", "Lbm/cf", "kgm/m3"};
// Weight per volume, where DENSITY is mass per volume: "Lbf/cf" here and "Lbm/cf" there differ by
// one letter. Their families are separate, 1300 and 1000, so a family never pairs the two.
constexpr SV DENSITY_WT[] = {"Lbf/cf", "kgf/m3", "N/m3"};
// Serves two keywords of Unit_List_Table, DUS and RUS, so a unit added here appears under both.
constexpr SV DUS[] = {"cm", "Centimeter", "ft", "Feet", "in", "Inches", "m",
                      "Meters", "Metres", "Microns", "mm", "mil", "Millimeter"};
constexpr SV ENERGY_RATE[] = {"Btu/hr"};
constexpr SV ENTHALPY[] = {"Btu/Lbm", "J/kg", "kJ/kg"};
constexpr SV ENTROPY[] = {"Btu/Lbm-F", "J/kg-K", "kJ/kg-K"};
constexpr SV EUS[] = {"Decimal", "%", "Percent", "Percent - %"};
constexpr SV ENERGY[] = {"Btu",   "Hp-hours", "Joules",      "kJoules", "kWh",    "kWatt-hours", "MBtu",
                         "MJoules", "MMBtu",  "MWh",         "MWatt-hours", "Therms", "Watt-hours"};
constexpr SV ENERGY_VOL[] = {"DecaTherms", "MMBtu", "Therms"};
constexpr SV FUEL_UNITS[] = {"Cfh/hp", "Cfh/kW", "gph/hp", "gph/kW", "kWh/hp", "kWh/kW", "Mcfh/hp", "Mcfh/kW"};
constexpr SV HVUS[] = {"Btu/cf",  "Btu/m3",     "Joules/cf", "Joules/m3", "kJ/cf", "kJoules/cf",
                       "kJ/m3",   "kJoules/m3", "MBtu/cf",   "MBtu/m3",   "MJ/m3", "MJoules/m3"};
constexpr SV JTUS[] = {"F/Psi"};
// Shares "ft", "Feet", "m", "Meters" and "Metres" with DUS and ZUS, so a unit text alone does not
// name its class. The class matters: Physical_Value refuses -50 "Feet" as a length (LUS) but can
// accept it as an elevation (ZUS).
constexpr SV LUS[] = {"cm", "Centimeter", "ft", "Feet", "in", "Inches", "km",
                      "Kilometers", "m", "Meters", "Metres", "mi", "Miles"};
constexpr SV LUS_EX[] = {"Microns", "mm", "Millimeter", "Chains", "Links", "Nautical Miles", "Rods"};
constexpr SV PUS[] = {"atm",   "Atmosphere", "Bar",    "ft-wc", "Feet H2O", "GPa",    "in-wc",   "Inches H2O",
                      "in-Hg", "Inches Hg",  "kg/cm2", "kg/m2", "kPa",      "Ksi",    "mBar",    "Millibar",
                      "mm-H2O", "mm-Hg",     "MPa",    "Osi",   "pa",       "Pascals", "Psf",    "Psi"};
// Only the " (Abs)" ending sets these apart from "Bar", "kPa", "mBar", "MPa" and "Psi" in PUS.
// Kind_Of_Unit_Class gives both classes the Pressure kind.
constexpr SV PUS_ABS[] = {"Bar (Abs)", "kPa (Abs)", "mBar (Abs)", "MPa (Abs)", "Psi (Abs)"};
constexpr SV POWER[] = {"Hp", "kW"};
constexpr SV QUS[] = {"Cfd",  "Cfh",  "Cfm",  "Cfs",   "Ccf/mo", "gpm",    "Liters/min",
                      "m3/hr", "m3h", "m3d",  "m3/d",  "Mcfd",   "Mcfh",   "MMcfd",
                      "MMcfh", "Mcf/mo", "Mm3d", "Mm3/d", "Mm3h", "MMm3/d", "MMm3d"};
// Every text begins with C, F, K or R, the letter Physical_Value reads to pick the scale. A unit
// beginning with another letter would be accepted there without a range test.
constexpr SV TUS[] = {"C", "Celsius", "F", "Fahrenheit", "K", "Kelvin", "R", "Rankine"};
// Case and plural carry meaning: "M" is minutes here while "m" is metres in DUS, and "Seconds"
// belongs here while "Second" belongs to TIMEUS.
constexpr SV TIMESUS[] = {"S", "sec", "Seconds", "M", "min", "Minutes", "H", "hr", "Hours", "D", "dy", "Days"};
constexpr SV TIMEUS[] = {"Second", "Minute", "Hour", "Day", "Month", "Year"};
constexpr SV VUS[] = {"cp", "cpoise", "Centipoise", "Lbm/ft-sec", "Lbf-sec/ft2", "Micropoise", "pa-sec", "Pascal-sec"};
// Settings_Set starts Velocity_Limit_Units as "Feet/sec", spelled as the first entry here.
// Respelling the entry would leave that default without a match.
constexpr SV VELUS[] = {"Feet/sec", "fps", "Ft/sec", "kMh", "kMeters/hr", "kMetres/hr",
                        "Meters/sec", "Metres/sec", "mps", "Miles/hr", "mph"};
constexpr SV VOLUS[] = {"Cf", "Ccf", "Gallons", "Liters", "m3", "Mcf", "MMcf", "Mm3", "MMm3"};
constexpr SV WTUS[] = {"kNewtons", "Newtons", "Kilograms", "Lbf", "Lb - Pounds", "Tons", "Tonnes", "Tons - Metric"};
constexpr SV WT_LUS[] = {"Lbf/ft", "Kip/ft", "Kip/in", "kgf/m", "kNewton/m", "N/m", "Newton/m"};
constexpr SV ZUS[] = {"ft", "Feet", "m", "Meters", "Metres"};
constexpr SV PERMUS[] = {"Ft3-mil/ft2-day-atm", "Cm3-mil/100in2-day-atm", "Cm3-cm/cm2-s-bar"};
constexpr SV XUS[] = {"cm/cm-C", "In/in-F", "mm/mm-C"};
// Each of these texts is also in DUS, but this class has no family and no rule in
// Kind_Of_Unit_Class, which gives Any for it.
constexpr SV PRINTUS[] = {"cm", "Centimeter", "in", "Inches", "mm", "Millimeter"};
constexpr SV THERM_COND[] = {"Btu/hr-ft-F"};
constexpr SV MOMENT[] = {"Ft-Lbf", "In-Lbf", "Ft-kip", "In-kip", "kN-m", "N-m"};
constexpr SV CURRENCY[] = {"Dollars", "Pounds"};

// The rows fill the plain side and leave the coded side empty, so Find_Coded gives each unit the
// code 0. Keywords such as "WT/LUS" and "$US" are no valid C++ names, hence the differently named
// arrays.
constexpr Keyword_List Unit_List_Table[] = {
    {"AUS", {}, AUS},
    {"AUS_LG", {}, AUS_LG},
    {"DENSITY", {}, DENSITY},
    {"DENSITY_WT", {}, DENSITY_WT},
    {"DUS", {}, DUS},
    {"RUS", {}, DUS},
    {"ENERGY_RATE", {}, ENERGY_RATE},
    {"ENTHALPY", {}, ENTHALPY},
    {"ENTROPY", {}, ENTROPY},
    {"EUS", {}, EUS},
    {"ENERGY", {}, ENERGY},
    {"ENERGY_VOL", {}, ENERGY_VOL},
    {"FUEL", {}, FUEL_UNITS},
    {"HVUS", {}, HVUS},
    {"JTUS", {}, JTUS},
    {"LUS", {}, LUS},
    {"LUS_EX", {}, LUS_EX},
    {"PUS", {}, PUS},
    {"PUS_ABS", {}, PUS_ABS},
    {"POWER", {}, POWER},
    {"QUS", {}, QUS},
    {"TUS", {}, TUS},
    {"TIMESUS", {}, TIMESUS},
    {"TIMEUS", {}, TIMEUS},
    {"VUS", {}, VUS},
    {"VELUS", {}, VELUS},
    {"VOLUS", {}, VOLUS},
    {"WTUS", {}, WTUS},
    {"WT/LUS", {}, WT_LUS},
    {"ZUS", {}, ZUS},
    {"PERMUS", {}, PERMUS},
    {"XUS", {}, XUS},
    {"PRINTUS", {}, PRINTUS},
    {"THERM_COND", {}, THERM_COND},
    {"MOMENT", {}, MOMENT},
    {"$US", {}, CURRENCY},
};

// The F arrays hold keywords of Unit_List_Table, not unit texts. A misspelt keyword still
// compiles, and Find_Coded then returns an empty list for it.
constexpr SV F100[] = {"LUS", "LUS_EX"};
constexpr SV F200[] = {"HVUS"};
constexpr SV F300[] = {"PUS", "PUS_ABS"};
constexpr SV F400[] = {"QUS"};
constexpr SV F500[] = {"VOLUS"};
constexpr SV F600[] = {"VUS"};
constexpr SV F700[] = {"TUS"};
constexpr SV F800[] = {"VELUS"};
constexpr SV F900[] = {"AUS", "AUS_LG"};
constexpr SV F1000[] = {"DENSITY"};
constexpr SV F1100[] = {"WTUS"};
constexpr SV F1200[] = {"WT/LUS"};
constexpr SV F1300[] = {"DENSITY_WT"};
constexpr SV F1400[] = {"TIMESUS", "TIMEUS"};
constexpr SV F1500[] = {"JTUS"};
// "MMBtu" and "Therms" are in both ENERGY and ENERGY_VOL, so a search of this family that stops at
// the first match depends on the order of the keywords.
constexpr SV F1600[] = {"ENERGY", "ENERGY_RATE", "ENERGY_VOL"};
constexpr SV F1700[] = {"XUS"};
constexpr SV F1800[] = {"POWER"};
constexpr SV F1900[] = {"MOMENT"};
// Sharing a family does not make units convertible: "Btu/Lbm" and "Btu/Lbm-F" measure different
// quantities.
constexpr SV F2000[] = {"ENTHALPY", "ENTROPY"};

// Some unit classes have no family: DUS, RUS, EUS, FUEL, ZUS, PERMUS, PRINTUS, THERM_COND and $US
// are in no row, so a search by family code does not reach them.
constexpr Unit_Class_Family Family_Table[] = {
    {100, F100},   {200, F200},   {300, F300},   {400, F400},   {500, F500},
    {600, F600},   {700, F700},   {800, F800},   {900, F900},   {1000, F1000},
    {1100, F1100}, {1200, F1200}, {1300, F1300}, {1400, F1400}, {1500, F1500},
    {1600, F1600}, {1700, F1700}, {1800, F1800}, {1900, F1900}, {2000, F2000},
};

// ---- option lists ---------------------------------------------------------------------

constexpr SV P_DF_DOT[] = {".32 - Polyethylene", ".40 - Polyamide 11"};
constexpr SV P_DF_B318[] = {".32"};
// The number alone does not identify an entry: ".40 - PA11, DOT 192" and ".40 - PE, CSA Z662-07"
// share .40, so the whole text has to be kept.
constexpr SV P_DF_OTHER[] = {".25 - PE, Wet Natural Gas", ".32 - PE, DOT 192", ".40 - PA11, DOT 192",
                             ".40 - PE, CSA Z662-07", ".50", ".60", ".70", ".80", ".90", "1.00"};
constexpr SV DR[] = {"7", "7.3", "9", "9.3", "11", "11.5", "13.5", "15.5", "17", "21", "26", "32.5"};
// The list is plain, so each entry's code is 0 and the factor exists only as the leading word of
// the text: "1.25 - 40F / 4.4C" holds 1.25. A new entry must also begin with its number, followed
// by a blank or nothing.
constexpr SV PPI_FT[] = {"1.25 - 40F / 4.4C", "1.20", "1.17 - 50F / 10.0C", "1.15", "1.10 - 60F / 15.6C",
                         "1.05", "1.00 - 73F / 22.8C", ".95", ".94 - 80F / 26.7C", ".90",
                         ".86 - 90F / 32.2C", ".85", ".80", ".78 - 100F / 37.8C"};
constexpr SV PPI_AF[] = {".10", ".20", ".30", ".40", ".50 - Wet HC Gases",
                         ".60", ".70", ".80", ".90", "1.0 - Non Regulated Dry Gases"};
// The factor comes first and the temperature band after it: "0.90 81 <= 90F / 32C" is 0.90 from 81
// up to 90 F. The first word is therefore the factor, not a limit of the band.
constexpr SV API_TSF[] = {"1.00 HDS Compensated", "1.00 <= 80F / 27C",   "0.90 81 <= 90F / 32C",
                          "0.78 91 <= 100F / 38C", "0.75 101 <= 110F / 43C", "0.63 111 <= 120F / 49C",
                          "0.60 121 <= 130F / 54C", "0.50 131 <= 140F / 60C"};
constexpr SV API_FSF[] = {"1.0 - Water Containing < 2% HCL", "1.0 - Dry Gas Gathering",
                          "1.0 - Dry Gas Gathering - Canadian", ".9", ".8", ".7", ".6",
                          "0.5 - Multiphase, Wet Gas, HCL", ".4", ".3", ".2", ".1"};
constexpr Coded_Text B318_PTYPE[] = {{"Thermoplastic", 0}, {"Thermosetting", 1}};
// Differs from PPI_AF only in the note on the .80 entry, so a change to one list usually needs
// checking against the other.
constexpr SV API_AF[] = {".10", ".20", ".30", ".40", ".50 - Wet HC Gases",
                         ".60", ".70", ".80 - LPG, Propane < 30psig", ".90", "1.0 - Non Regulated Dry Gases"};
// The two annotated values agree with PIPE_GRADE_PLASTIC, which codes MDPE as 1250 and HDPE as
// 1600. The 2500 coded there for PA11 has no entry in this list.
constexpr SV P_HDB_PSI[] = {"500",  "600",  "630",  "700",  "800",  "900",  "1000", "1100",
                            "1164", "1200", "1250 - MDPE @ 73F", "1300", "1400", "1500", "1600 - HDPE @ 73F"};
constexpr SV P_HDB_F[] = {"73", "100", "120", "140", "160", "180", "200"};

// The two "Other" rows divide at 4 inches: a pipe of exactly 4 inches belongs to the last row,
// coded 60, and a larger one to the row coded 80. Many rows share a code, so a code cannot be
// turned back into its specification.
constexpr Coded_Text PIPE_SPEC_DOT[] = {
    {"API 5L - Seamless", 100},
    {"API 5L - Electric Resistance Welded", 100},
    {"API 5L - Electric Flash Welded", 100},
    {"API 5L - Submerged Arc Welded", 100},
    {"API 5L - Furnace Butt Welded", 60},
    {"ASTM A53 - Seamless", 100},
    {"ASTM A53 - Electric Resistance Welded", 100},
    {"ASTM A53 - Furance Butt Welded", 60},
    {"ASTM A53M - Seamless", 100},
    {"ASTM A53M - Electric Resistance Welded", 100},
    {"ASTM A53M - Furance Butt Welded", 60},
    {"ASTM A106 - Seamless", 100},
    {"ASTM A333A - Seamless", 100},
    {"ASTM A333A - Electric Resistance Welded", 100},
    {"ASTM A333M - Seamless", 100},
    {"ASTM A333M - Electric Resistance Welded", 100},
    {"ASTM A381 - Double Submerged Arc Welded", 100},
    {"ASTM A671 - Electric Fusion Welded", 100},
    {"ASTM A672 - Electric Fusion Welded", 100},
    {"ASTM A691 - Electric Fusion Welded", 100},
    {"Other - Pipe Over 4 Inches (102 mm)", 80},
    {"Other - Pipe 4 Inches (102 mm) Or Less", 60},
};

// The B318 and API1102 lists have the same twenty rows except for the text of the eighth, passed
// in as entry8, so an edit here changes both. A "//" comment inside the macro would swallow the
// continued lines after it.
#define KX_PIPE_SPEC_B318_LIKE(entry8)                   \
  {"API 5L - Seamless", 100},                            \
      {"API 5L - Electric Resistance Welded", 100},      \
      {"API 5L - Electric Flash Welded", 100},           \
      {"API 5L - Submerged Arc Welded", 100},            \
      {"API 5L - Furnace Butt Welded", 60},              \
      {"ASTM A53 - Seamless", 100},                      \
      {"ASTM A53 - Electric Resistance Welded", 100},    \
      {entry8, 60},                                      \
      {"ASTM A106 - Seamless", 100},                     \
      {"ASTM A134 - Electric Fusion Arc Welded", 80},    \
      {"ASTM A135 - Electric Resistance Welded", 100},   \
      {"ASTM A139 - Electric Fusion Arc Welded", 80},    \
      {"ASTM A211 - Spiral Welded Steel Pipe", 80},      \
      {"ASTM A333 - Seamless", 100},                     \
      {"ASTM A333 - Electric Resistance Welded", 100},   \
      {"ASTM A381 - Double Submerged-Arc-Welded", 100},  \
      {"ASTM A671 - EFW Class 13, 23, 33, 43, 53", 80},  \
      {"ASTM A671 - EFW Class 12, 22, 32, 42, 52", 100}, \
      {"ASTM A672 - EFW Class 13, 23, 33, 43, 53", 80},  \
      {"ASTM A672 - EFW Class 12, 22, 32, 42, 52", 100}

constexpr Coded_Text PIPE_SPEC_B318[] = {KX_PIPE_SPEC_B318_LIKE("ASTM A53 - Furnace Butt Welded - Continuous Weld")};
// Only the spelling of the eighth row's text differs from PIPE_SPEC_B318, so a text kept from one
// list may not be found in the other.
constexpr Coded_Text PIPE_SPEC_API1102[] = {KX_PIPE_SPEC_B318_LIKE("ASTM A53 - Furance Butt Welded - Continuous Weld")};
#undef KX_PIPE_SPEC_B318_LIKE

// For the X grades the code is the grade number times 1000, as X42 gives 42000. Grades A and B
// carry no number, so their codes cannot be worked out from the text.
constexpr Coded_Text PIPE_GRADE_API[] = {
    {"API 5L - Grade A25", 25000}, {"API 5L - Grade A", 30000},   {"API 5L - Grade B", 35000},
    {"API 5L - Grade X42", 42000}, {"API 5L - Grade X46", 46000}, {"API 5L - Grade X52", 52000},
    {"API 5L - Grade X56", 56000}, {"API 5L - Grade X60", 60000}, {"API 5L - Grade X65", 65000},
    {"API 5L - Grade X70", 70000}, {"API 5L - Grade X80", 80000},
};
// The grade letter alone does not settle the code: Grade C is 40000 under A106 but 42000 under
// A139. Look up the whole text.
constexpr Coded_Text PIPE_GRADE_ASTM[] = {
    {"ASTM A53 - Grade A", 30000},  {"ASTM A53L - Grade B", 35000}, {"ASTM A106 - Grade A", 30000},
    {"ASTM A106 - Grade B", 35000}, {"ASTM A106 - Grade C", 40000}, {"ASTM A139 - Grade A", 30000},
    {"ASTM A139 - Grade B", 35000}, {"ASTM A139 - Grade C", 42000}, {"ASTM A139 - Grade D", 46000},
    {"ASTM A139 - Grade E", 52000},
};
constexpr Coded_Text PIPE_GRADE_PLASTIC[] = {
    {"ASTM D2513 - MDPE", 1250}, {"ASTM D2513 - HDPE", 1600}, {"ASTM F2945 - PA11", 2500}};
// The code is not the class number. From ANSI 300 up it is 2.4 times the class (600 gives 1440),
// but ANSI 150 has 275 where that would give 360, so the table cannot be replaced by the formula.
constexpr Coded_Text FITTING_RATING_ANSI[] = {
    {"ANSI 150", 275}, {"ANSI 300", 720},   {"ANSI 400", 960},  {"ANSI 600", 1440},
    {"ANSI 900", 2160}, {"ANSI 1500", 3600}, {"ANSI 2500", 6000},
};
// A size of exactly 12 inches takes the "<=" row: Class 125 gives 175 there and 150 above it. The
// escaped quote is the inch mark and is part of the text.
constexpr Coded_Text FITTING_RATING_CLASS[] = {
    {"Class 125 <= 12\"", 175}, {"Class 125 > 12\"", 150}, {"Class 250 <= 12\"", 400}, {"Class 250 > 12\"", 300}};
// The rows follow the order shown to the user, not the codes: counting from 0, "Plastic - PE" is
// at position 7 but has code 11. Code 4 is unused. Rows can be moved freely as long as each keeps
// its code, since a position must not be taken for a code.
constexpr Coded_Text MTRL[] = {
    {"", 0},
    {"Copper", 1},
    {"Iron - Cast", 2},
    {"Iron - Wrought", 3},
    {"Plastic - HDPE", 5},
    {"Plastic - MDPE", 6},
    {"Plastic - PA-11", 7},
    {"Plastic - PE", 11},
    {"Plastic - PE80", 12},
    {"Plastic - PE100", 13},
    {"Plastic - PVC", 8},
    {"Steel - Carbon", 9},
    {"Steel - Stainless", 10},
    {"Steel - CSST", 14},
    {"Other", 99},
};
// As in MTRL, the blank entry is 0 and "Other" is 99. The codes between have gaps (2, 5, 9 and 11
// are absent), so they cannot serve as a running index.
constexpr Coded_Text FITTING_TYPE[] = {
    {"", 0},        {"Elbow", 1},         {"Excess Flow Valve", 3}, {"Reducer", 4}, {"Riser", 6},
    {"Tap", 7},     {"Tee - Branch", 8},  {"Tee - Header", 10},     {"Valve", 12},  {"Other", 99},
};
// Code 0 is a real choice here, "Pipe", and not a blank as in MTRL and FITTING_TYPE, so a test for
// zero does not mean that nothing was chosen.
constexpr Coded_Text HYD_TYPE[] = {{"Compressor", 2}, {"Fitting", 5}, {"Pipe", 0},
                                   {"Regulator", 1},  {"Valve", 3},   {"Well", 4}};
// Numbered apart from MTRL: code 2 is "Steel" here but "Iron - Cast" there, so a code must not be
// carried from one list to the other.
constexpr Coded_Text MAOP_MTRL[] = {{"Cast Iron", 0}, {"Plastic", 1}, {"Steel", 2}};
constexpr Coded_Text LS[] = {{"Invisible", 6}, {"Dashed", 2}, {"Dash-Dot", 4},
                             {"Dash-Dot-Dot", 5}, {"Dotted", 3}, {"Solid", 1}};
// Three of the codes are negative, so whatever holds a code from this list must be signed.
constexpr Coded_Text PIPECOLOR[] = {
    {"Default", -1}, {"Facility Table", -3}, {"Pipe Table", -2}, {"Click To Select Color...", 0}};
constexpr Coded_Text PCONTROL[] = {{"Downstream", 1}, {"Upstream", 2}, {"Ignore", 0}};

// The design-factor lists of "P_DF", by regulatory code (1, 2, any other).
constexpr Keyword_List Design_Factor_Table[] = {
    {"1", {}, P_DF_DOT},
    {"2", {}, P_DF_B318},
    {"OTHER", {}, P_DF_OTHER},
};

// A row fills either the coded side or the plain side and leaves the other as {}. Keywords must
// match to the character, and the spelling varies: "PIPE SPEC DOT" has blanks while
// "PIPE_GRADE_API" has underscores. The design-factor lists are kept out of this table because
// their keys are regulatory codes.
constexpr Keyword_List Option_List_Table[] = {
    {"LS", LS, {}},
    {"HYD_TYPE", HYD_TYPE, {}},
    {"MTRL", MTRL, {}},
    {"PIPECOLOR", PIPECOLOR, {}},
    {"PCONTROL", PCONTROL, {}},
    {"API_AF", {}, API_AF},
    {"PPI_AF", {}, PPI_AF},
    {"PPI_FT", {}, PPI_FT},
    {"DR", {}, DR},
    {"API_FSF", {}, API_FSF},
    {"API_TSF", {}, API_TSF},
    {"P_HDB_PSI", {}, P_HDB_PSI},
    {"P_HDB_F", {}, P_HDB_F},
    {"B318_PTYPE", B318_PTYPE, {}},
    {"PIPE SPEC B318", PIPE_SPEC_B318, {}},
    {"PIPE SPEC DOT", PIPE_SPEC_DOT, {}},
    {"PIPE SPEC API1102", PIPE_SPEC_API1102, {}},
    {"PIPE_GRADE_API", PIPE_GRADE_API, {}},
    {"PIPE_GRADE_ASTM", PIPE_GRADE_ASTM, {}},
    {"PIPE_GRADE_PLASTIC", PIPE_GRADE_PLASTIC, {}},
    {"MAOP_MTRL", MAOP_MTRL, {}},
    {"FITTING_TYPE", FITTING_TYPE, {}},
    {"FITTING_RATING_ANSI", FITTING_RATING_ANSI, {}},
    {"FITTING_RATING_CLASS", FITTING_RATING_CLASS, {}},
};

// ---- method lists ---------------------------------------------------------------------

constexpr Coded_Text ZERO_TO_8[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
                                    {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}};
// Coded rather than plain so that an entry's number comes back as its code; in a plain list "1"
// and "2" would both have code 0.
constexpr Coded_Text ONE_TO_2[] = {{"1", 1}, {"2", 2}};
constexpr Coded_Text ONE_TO_10[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5},
                                    {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}, {"10", 10}};
// Several classes share a code (60, 60, 50, 50, 40), so the code cannot tell Class 2 from Class 3
// and the text must be kept where the class itself matters.
constexpr Coded_Text CLASS_X[] = {{"Class 1, Division 1", 60},
                                  {"Class 1, Division 2 ", 60},
                                  {"Class 2", 50},
                                  {"Class 3", 50},
                                  {"Class 4", 40}};
// An equation has the same code here and in EQ_LONG, so the code links the short name to the long
// one: 4 is "Weymouth" in both. Change a code in both lists or in neither.
constexpr Coded_Text EQ[] = {
    {"AGA-Full", 10},      {"AGA-Partial", 9},   {"AGA-Turbulent", 8},  {"Colebrook", 14},
    {"Cox", 17},           {"Darcy-Weisbach", 34}, {"IAPMO-LP", 37},    {"IAPMO-HP", 38},
    {"IGE3-General", 31},  {"IGE3-LP", 27},      {"IGE3-MP", 19},       {"IGT-Improved", 1},
    {"IMC-HP", 33},        {"IMC-LP", 32},       {"Mueller-HP", 15},    {"Mueller-LP", 18},
    {"Oliphant", 13},      {"Panhandle-A", 6},   {"Panhandle-B", 7},    {"Pole-LP", 16},
    {"Spitzglass-HP", 3},  {"Spitzglass-LP", 2}, {"Weymouth", 4},
};
// Holds each code of EQ and three more, 20, 21 and 22. Looking up one of those three in EQ finds
// nothing.
constexpr Coded_Text EQ_LONG[] = {
    {"American Gas Association - Fully Turbulent", 10},
    {"American Gas Association - Partially Turbulent", 9},
    {"American Gas Association - Turbulent", 8},
    {"Colebrook-White", 14},
    {"Cox", 17},
    {"Darcy-Weisbach", 34},
    {"Institute of Gas Technology - Improved", 1},
    {"Institution of Gas Engineers Recommendation 3 - General", 31},
    {"Institution of Gas Engineers Recommendation 3 - Low Pressure", 27},
    {"Institution of Gas Engineers Recommendation 3 - Medium Pressure", 19},
    {"International Association of Plumbing and Mechanical Officials - Low Pressure", 37},
    {"International Association of Plumbing and Mechanical Officials - High Pressure", 38},
    {"International Fuel Gas Code - Low Pressure - General", 22},
    {"International Fuel Gas Code - High Pressure - General", 21},
    {"International Mechanical Code - High Pressure", 33},
    {"International Mechanical Code - Low Pressure", 32},
    {"Mueller - High Pressure", 15},
    {"Mueller - Low Pressure", 18},
    {"Oliphant", 13},
    {"Panhandle - A", 6},
    {"Panhandle - B", 7},
    {"Pole - Low Pressure", 16},
    {"Spitzglass - High Pressure", 3},
    {"Spitzglass - Low Pressure", 2},
    {"OmegaFlex TracPipe - CSST", 20},
    {"Weymouth", 4},
};
// Plain entries, so they all have code 0 and only the text identifies a fuel. The heating value in
// the name is what separates the three natural gases.
constexpr SV FUELS[] = {
    "Bagasse", "Butane - Gas", "Butane - Liquid", "Charcoal", "Coal - Anthracite",
    "Coal - Bituminous A", "Coal - Bituminous C", "Coal - Lignite", "Electricity",
    "Diesel Fuel - 35 API", "Fuel Oil - 1", "Fuel Oil - 2", "Fuel Oil - 6", "Gasoline - 60 API",
    "Generic Energy", "Kerosene - 42 API", "Methane", "Natural Gas - 800 Btu/cf",
    "Natural Gas - 1000 Btu/cf", "Natural Gas - 1200 Btu/cf", "Peat", "Propane - Gas",
    "Propane - Liquid", "Propane/Air - 40/60", "Propane/Air - 50/50", "Propane/Air - 60/40",
    "Sawdust - Pine", "Wood - Hogged", "Wood - Oak (12% moisture)", "Wood - Yellow Pine (12%)",
};
// Each method has the same code as in PATM_METHOD_LONG, so a choice made from either list can be
// shown with the other's text by way of its code.
constexpr Coded_Text PATM_METHOD[] = {
    {"AGA", 3}, {"ASHRAE - 2009", 7}, {"Handbook Of Chemistry & Physics", 2}, {"ISHM", 6},
    {"ISHM - Modified", 1}, {"NOAA - 1976", 5}, {"ORVT", 4},
};
constexpr Coded_Text PATM_METHOD_LONG[] = {
    {"American Gas Association", 3},
    {"American Society Heating Refrigeration and Air Conditioning Engineers 2009", 7},
    {"Handbook Of Chemistry & Physics", 2},
    {"International School of HydroCarbon Measurement", 6},
    {"International School of HydroCarbon Measurement - Modified", 1},
    {"National Oceanic And Atmospheric Administration 1976", 5},
    {"Orvanta", 4},
};
constexpr Coded_Text SONIC[] = {{"American Gas Association Report 10 - 2003", 1},
                                {"Gas Processors Suppliers Association", 0}};
// The codes do not follow the order shown: "None - Entered Values" comes first with code 11. Zero
// is not used, so here a 0 matches no method.
constexpr Coded_Text ZF[] = {
    {"None - Entered Values", 11}, {"AGA8-92-Detailed", 1},         {"AGA8-92-Gross-1", 2},
    {"AGA8-92-Gross-2", 3},        {"AGA-NX19-Standard", 4},        {"AGA-NX19-Analysis", 5},
    {"AGA-NX19-Methane/Gravity", 6}, {"AGA-NX19-Heating Value", 7}, {"GERG-88", 10},
    {"GPA 2172-09 (Simple)", 12},  {"GPA 2172-09 (Rigorous)", 13},  {"GPSA", 8},
};
// Codes 6, 7 and 11 of ZF have no long text here, so a lookup of a ZF code in this list has to
// allow for no match.
constexpr Coded_Text ZF_LONG[] = {
    {"American Gas Association Report No 8 1992 - Detailed", 1},
    {"American Gas Association Report No 8 1992 - Gross-1", 2},
    {"American Gas Association Report No 8 1992 - Gross-2", 3},
    {"American Gas Association NX19 - Standard", 4},
    {"American Gas Association NX19 - Analysis", 5},
    {"Gas Processors Association 2172-09 (Rigorous)", 13},
    {"Gas Processors Association 2172-09 (Simple)", 12},
    {"Gas Processors Suppliers Association", 8},
    {"Groupe Europeen de Recherches Gazieres (GERG) 1988", 10},
};

// "GP" (the folder listing) and "ZF_NONE" ("None" before the "ZF" list) are built by
// Fill_Method_List itself.
constexpr Keyword_List Method_List_Table[] = {
    {"0TO8", ZERO_TO_8, {}},
    {"1TO2", ONE_TO_2, {}},
    {"1TO10", ONE_TO_10, {}},
    {"CLASS X", CLASS_X, {}},
    {"EQ", EQ, {}},
    {"EQ_LONG", EQ_LONG, {}},
    {"FUEL", {}, FUELS},
    {"PATM_METHOD", PATM_METHOD, {}},
    {"PATM_METHOD_LONG", PATM_METHOD_LONG, {}},
    {"SONIC", SONIC, {}},
    {"ZF", ZF, {}},
    {"ZF_LONG", ZF_LONG, {}},
};

// ---- equation and type lists of the equipment tables ----------------------------------

constexpr Coded_Text EQ_REG[] = {
    {"American", 4},  {"American AFV", 3}, {"Donkin", 18},    {"Equimeter", 2},
    {"Fisher", 0},    {"Grove 80", 8},     {"Grove 83", 17},  {"Grove 900", 6},
    {"ISA-S75.01", 5}, {"Itron", 16},      {"Mokveld", 15},   {"Mooney", 7},
    {"Pietro Fiorentini", 10}, {"Rockwell", 1}, {"Table", 9}, {"Universal", 11},
};
// Shares one numbering with EQ_REG: an equation in both lists has the same code, as "ISA-S75.01"
// is 5 in each. Codes 12, 13 and 14 occur only here, so a new equation in either list needs a code
// free in both.
constexpr Coded_Text EQ_RLF[] = {
    {"American AFV", 3}, {"Anderson Greenwood 90", 14}, {"API 520", 13}, {"ASME BPV", 12},
    {"Equimeter", 2},    {"Fisher", 0},                 {"Grove 80", 8}, {"Grove 83", 17},
    {"Grove 900", 6},    {"ISA-S75.01", 5},             {"Mooney", 7},   {"Rockwell", 1},
};
// A numbering of its own, 0 to 6: code 5 is "Orifice" here but "ISA-S75.01" in EQ_REG, so a code
// means nothing without its list.
constexpr Coded_Text EQ_METER[] = {{"Cone", 4},  {"Diaphragm", 0}, {"Orifice", 5},   {"Pulse", 3},
                                   {"Rotary", 1}, {"Turbine", 2},  {"UltraSonic", 6}};
constexpr Coded_Text EQ_EFV[] = {{"In-Line Insert", 0}};
// Plain, like EQ_COMP, so both entries have code 0 and only the text tells them apart.
constexpr SV EQ_VALVE[] = {"Crane", "Rockwell"};
constexpr SV EQ_COMP[] = {"Empirical1", "Empirical2", "Theoretic"};

constexpr Keyword_List Equation_List_Table[] = {
    {"EQ_REG", EQ_REG, {}},     {"EQ_RLF", EQ_RLF, {}},   {"EQ_METER", EQ_METER, {}},
    {"EQ_EFV", EQ_EFV, {}},     {"EQ_VALVE", {}, EQ_VALVE}, {"EQ_COMP", {}, EQ_COMP},
};

}  // namespace

namespace list_data {

// The spans refer to the constexpr tables above and copy nothing. They are constant-initialized,
// so code that runs during the start-up of other source files can already use them.
const std::span<const Keyword_List> Unit_Lists = Unit_List_Table;
const std::span<const Unit_Class_Family> Unit_Families = Family_Table;
const std::span<const Keyword_List> Option_Lists = Option_List_Table;
// The key for other regulatory codes is the literal text "OTHER". Find_Coded has no fallback, so a
// search for "3" returns nothing; the caller must turn such a code into "OTHER" first.
const std::span<const Keyword_List> Design_Factor_Lists = Design_Factor_Table;
const std::span<const Keyword_List> Method_Lists = Method_List_Table;
const std::span<const Keyword_List> Equation_Lists = Equation_List_Table;

// Searches one table for an exact keyword and returns its entries as copies, in table order. An
// unknown keyword gives an empty result and no error. The table matters as much as the keyword:
// "FUEL" is a list of consumption units in Unit_Lists and of fuel names in Method_Lists.
List_Entries Find_Coded(std::span<const Keyword_List> lists, std::string_view keyword) {
  List_Entries out;
  for (const Keyword_List& list : lists) {
    if (list.keyword != keyword) continue;
    for (const Coded_Text& e : list.coded) out.push_back({std::string(e.text), e.code});
    // Plain texts get code 0, which some coded lists also use for a real choice, so a 0 alone does
    // not show which side an entry came from.
    for (std::string_view text : list.plain) out.push_back({std::string(text), 0});
    // The first row with the keyword wins; a second row with the same keyword further down would
    // never be read.
    break;
  }
  return out;
}

}  // namespace list_data

}  // namespace kx
