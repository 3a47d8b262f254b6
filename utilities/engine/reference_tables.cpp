#include "utilities/engine/reference_tables.h"

#include <array>

namespace kx {

namespace {

using std::nullopt;

// ---- citations shared by many rows
constexpr std::string_view CRC = "CRC, Handbook of Chemistry and Physics, 73rd Ed";
constexpr std::string_view PPI = "PPI, Handbook of Polyethylene Pipe, 2nd Ed";
constexpr std::string_view Polypipe = "Polypipe, Design And Engineering Guide For Polyethylene Piping";
constexpr std::string_view NAVCO = "NAVCO, Piping Datalog";
constexpr std::string_view ASME = "ASME B31.8, Gas Transmission and Distribution Piping Systems, 2007";
constexpr std::string_view AISC = "AISC, Manual of Steel Construction, 8th Ed";
constexpr std::string_view AGA3 = "AGA, Report No 3, 3rd Ed";
constexpr std::string_view CERM = "Civil Engineering Reference Manual, 5th Ed";
constexpr std::string_view Heat_Text = "McGraw-Hill, Heat Transfer, 4th Ed";
constexpr std::string_view Eng_Handbook = "Wiley Engineering Handbook, 3rd Ed";
constexpr std::string_view Graphic_Std = "Architecural Graphics Standards, 9th Ed";
constexpr std::string_view Hyperplast = "Hyperplast Piping System User Manual, Hyperplast Piping Systems, 2010";

// ---- width samples used by several tables
constexpr std::string_view PE4 = "Plastic, Polyethylene (4XXX)";
constexpr std::string_view Sustained = "100yr Sustained Load, 73F (23C)";
constexpr std::string_view Rolled = "Rolled ASTM B1, B2, B3, B124, B133, B152";

constexpr std::string_view Cast_Ductile = "Cast  ASTM A339, A395";  // two blanks after Cast

// ---- kinds 0 and 1: wheel loads, Lbf
constexpr Ref_Column Wheel_Columns[] = {
    {"Vehicle Type/Rating", PE4}, {"Wheel Load, Lbf", "Wheel Load, Lbf"}, {"Notes", Sustained}, {"Reference", CRC}};
constexpr Ref_Row Hwy_Wheel_Rows[] = {
    {"Truck AASHTO H-10", 8000, nullopt, "10 Ton", ""},
    {"Truck AASHTO H-15", 12000, nullopt, "15 Ton", ""},
    {"Truck AASHTO H-20", 16000, nullopt, "20 Ton", ""},
};
constexpr Ref_Row RR_Wheel_Rows[] = {
    {"Cooper E-80", 320000, nullopt, "40 Ton", ""},
};

// ---- kind 2: specified minimum yield strength, psi
constexpr Ref_Column SMYS_Columns[] = {{"Material/Specification", PE4},
                                       {"SMYS, Psi", "SMYS, Psi"},
                                       {"Notes", "All Plastic Pipe"},
                                       {"Reference", ASME}};
constexpr Ref_Row SMYS_Rows[] = {
    {"Polyethylene (PE2406)", 2800, nullopt, "Tensile @ 73F", Polypipe},
    {"Polyethylene (PE3408)", 3000, nullopt, "Tensile @ 73F", PPI},
    {"Polyethylene (PE3408)", 3500, nullopt, "Tensile @ 73F", Polypipe},
    {"API 5L (A25)", 25000, nullopt, "BW, ERW, S", ASME},
    {"API 5L (A)", 30000, nullopt, "ERW, S, DSA", ASME},
    {"API 5L (B)", 35000, nullopt, "ERW, S, DSA", ASME},
    {"API 5L (X42)", 42000, nullopt, "ERW, S, DSA", ASME},
    {"API 5L (X46)", 46000, nullopt, "ERW, S, DSA", ASME},
    {"API 5L (X52)", 52000, nullopt, "ERW, S, DSA", ASME},
    {"API 5L (X56)", 56000, nullopt, "ERW, S, DSA", ASME},
    {"API 5L (X60)", 60000, nullopt, "ERW, S, DSA", ASME},
    {"API 5L (X65)", 65000, nullopt, "ERW, S, DSA", ASME},
    {"API 5L (X70)", 70000, nullopt, "ERW, S, DSA", ASME},
    {"API 5L (X80)", 80000, nullopt, "ERW, S, DSA", ASME},
    {"ASTM A53 (Type F)", 25000, nullopt, "BW", ASME},
    {"ASTM A53 (A)", 30000, nullopt, "ERW, S", ASME},
    {"ASTM A53 (B)", 35000, nullopt, "ERW, S", ASME},
    {"ASTM A106 (A)", 30000, nullopt, "S", ASME},
    {"ASTM A106 (B)", 35000, nullopt, "S", ASME},
    {"ASTM A106 (C)", 40000, nullopt, "S", ASME},
    {"ASTM A135 (A)", 30000, nullopt, "ERW", ASME},
    {"ASTM A135 (B)", 35000, nullopt, "ERW", ASME},
    {"ASTM A139 (A)", 30000, nullopt, "EFW", ASME},
    {"ASTM A139 (B)", 35000, nullopt, "EFW", ASME},
    {"ASTM A139 (C)", 42000, nullopt, "EFW", ASME},
    {"ASTM A139 (D)", 46000, nullopt, "EFW", ASME},
    {"ASTM A139 (E)", 52000, nullopt, "EFW", ASME},
    {"ASTM A333 (1)", 30000, nullopt, "S, ERW", ASME},
    {"ASTM A333 (3)", 35000, nullopt, "S, ERW", ASME},
    {"ASTM A333 (4)", 35000, nullopt, "S", ASME},
    {"ASTM A333 (6)", 35000, nullopt, "S, ERW", ASME},
    {"ASTM A333 (7)", 35000, nullopt, "S, ERW", ASME},
    {"ASTM A333 (8)", 75000, nullopt, "S, ERW", ASME},
    {"ASTM A333 (9)", 46000, nullopt, "S, ERW", ASME},
    {"ASTM A381 (Y-35)", 35000, nullopt, "DSA", ASME},
    {"ASTM A381 (Y-42)", 42000, nullopt, "DSA", ASME},
    {"ASTM A381 (Y-46)", 46000, nullopt, "DSA", ASME},
    {"ASTM A381 (Y-48)", 48000, nullopt, "DSA", ASME},
    {"ASTM A381 (Y-50)", 50000, nullopt, "DSA", ASME},
    {"ASTM A381 (Y-52)", 52000, nullopt, "DSA", ASME},
    {"ASTM A381 (Y-56)", 56000, nullopt, "DSA", ASME},
    {"ASTM A381 (Y-60)", 60000, nullopt, "DSA", ASME},
    {"ASTM A381 (Y-65)", 65000, nullopt, "DSA", ASME},
};

// ---- kinds 3 and 10: moduli of elasticity, psi. Rows 4 to 15 of kind 3, the polyethylene
// moduli by load duration (three materials of four rows each), are the whole of kind 10.
constexpr std::string_view PE_100yr = "100yr Sustained Load, 73F (23C)";
constexpr std::string_view PE_50yr = "50yr Sustained Load, 73F (23C)";
constexpr std::string_view PE_24hr = "24hr Sustained Load, 73F (23C)";
constexpr std::string_view PE_1hr = "1hr Sustained Load, 73F (23C)";

constexpr Ref_Column MOE_Columns[] = {
    {"Material/Specification", PE4}, {"Modulus, Psi", "Modulus, Psi"}, {"Notes", Sustained}, {"Reference", CRC}};
constexpr Ref_Row MOE_Rows[] = {
    {"Iron, Cast", 13000000, nullopt, "Gray ASTM A48-48, Class 25", CRC},
    {"Iron, Ductile", 25000000, nullopt, Cast_Ductile, CRC},
    {"Iron, Malleable", 25000000, nullopt, "ASTM A47", CRC},
    {"Plastic, Polyethylene (2XXX)", 21000, nullopt, PE_100yr, PPI},
    {"Plastic, Polyethylene (2XXX)", 22000, nullopt, PE_50yr, PPI},
    {"Plastic, Polyethylene (2XXX)", 46000, nullopt, PE_24hr, PPI},
    {"Plastic, Polyethylene (2XXX)", 59000, nullopt, PE_1hr, PPI},
    {"Plastic, Polyethylene (3XXX)", 27000, nullopt, PE_100yr, PPI},
    {"Plastic, Polyethylene (3XXX)", 28000, nullopt, PE_50yr, PPI},
    {"Plastic, Polyethylene (3XXX)", 57000, nullopt, PE_24hr, PPI},
    {"Plastic, Polyethylene (3XXX)", 74000, nullopt, PE_1hr, PPI},
    {"Plastic, Polyethylene (4XXX)", 28000, nullopt, PE_100yr, PPI},
    {"Plastic, Polyethylene (4XXX)", 29000, nullopt, PE_50yr, PPI},
    {"Plastic, Polyethylene (4XXX)", 60000, nullopt, PE_24hr, PPI},
    {"Plastic, Polyethylene (4XXX)", 78000, nullopt, PE_1hr, PPI},
    {"Steel, Structural", 29000000, nullopt, "", AISC},
    {"Steel, Carbon", 30000000, nullopt, "Plain AISI-SAE 1020", CRC},
    {"Steel, Stainless (304)", 28000000, nullopt, "", CRC},
};

// ---- kind 4: coefficients of linear thermal expansion, in/in-F
constexpr Ref_Column Expansion_Columns[] = {
    {"Material", PE4}, {"In/In-F", "0.00000000"}, {"Notes", Rolled}, {"Reference", CRC}};
constexpr Ref_Row Expansion_Rows[] = {
    {"Aluminum (3003)", 0.0000129f, nullopt, "Rolled ASTM B221", CRC},
    {"Aluminum (2017)", 0.0000127f, nullopt, "Annealed ASTM B221", CRC},
    {"Aluminum (380)", 0.0000116f, nullopt, "ASTM SC84B", CRC},
    {"Brass, Red", 0.00001f, nullopt, "Cast ASTM B30 No4A", CRC},
    {"Brass, Yellow", 0.0000105f, nullopt, "High Brass ASTM B36, B134, B135", CRC},
    {"Copper", 0.0000093f, nullopt, Rolled, CRC},
    {"Iron, Cast", 0.0000067f, nullopt, "Gray ASTM A48-48, Class 25", CRC},
    {"Iron, Ductile", 0.0000075f, nullopt, Cast_Ductile, CRC},
    {"Iron, Malleable", 0.0000066f, nullopt, "ASTM A47", CRC},
    {"Monel", 0.00000795f, nullopt, "", AGA3},
    {"Nickel", 0.000007f, nullopt, "", AISC},
    {"Plastic, Polyethylene (2XXX)", 0.0001f, nullopt, "32F-120F (0C-49C)", PPI},
    {"Plastic, Polyethylene (3XXX)", 0.00009f, nullopt, "32F-120F (0C-49C)", PPI},
    {"Plastic, Polyethylene (4XXX)", 0.00008f, nullopt, "32F-120F (0C-49C)", PPI},
    {"Steel, Carbon", 0.0000062f, nullopt, "", AGA3},
    {"Steel, Mild", 0.0000065f, nullopt, "", AISC},
    {"Steel, Stainless (18-8)", 0.0000099f, nullopt, "", AISC},
    {"Steel, Stainless (304)", 0.00000925f, nullopt, "", AGA3},
    {"Stainless Steel (316)", 0.00000925f, nullopt, "", AGA3},
};

// ---- kinds 5 and 6: weight densities, Lbf/cf
constexpr Ref_Column Pipe_Wt_Columns[] = {{"Material/Specification", PE4},
                                          {"Density, Lbf/cf", "Density, Lbf/cf"},
                                          {"Notes", Sustained},
                                          {"Reference", CRC}};
constexpr Ref_Row Pipe_Wt_Rows[] = {
    {"Aluminum", 169.0f, nullopt, "", NAVCO},
    {"Iron, Cast", 449.6f, nullopt, "Gray ASTM A48-48, Class 25", CRC},
    {"Iron, Ductile", 449.6f, nullopt, Cast_Ductile, CRC},
    {"Iron, Malleable", 457.1f, nullopt, "ASTM A47", CRC},
    {"Iron, Wrought", 480.0f, nullopt, "", NAVCO},
    {"Plastic, Polyethylene", 59.6f, nullopt, "100yr Sustained Load, 73F (23C)", PPI},
    {"Steel, Carbon", 490.8f, nullopt, "Plain AISI-SAE 1020", CRC},
    {"Steel, Stainless (304)", 500.8f, nullopt, "", CRC},
};
constexpr Ref_Column Soil_Wt_Columns[] = {{"Material/Specification", "Clayey Gravel, Gravel-Sand-Clay (Poorly Graded)"},
                                          {"Density, Lbf/cf", "Density, Lbf/cf"},
                                          {"Notes", Sustained},
                                          {"Reference", CERM}};
constexpr Ref_Row Soil_Wt_Rows[] = {
    {"Clean Gravel, Gravel-Sand  (Well Graded)", 135, nullopt, "Class GW", CERM},
    {"Clean Gravel, Gravel-Sand (Poorly Graded)", 125, nullopt, "Class GP", CERM},
    {"Silty Gravel, Gravel-Sand-Silt (Poorly Graded)", 135, nullopt, "Class GM", CERM},
    {"Clayey Gravel, Gravel-Sand-Clay (Poorly Graded)", 130, nullopt, "Class GC", CERM},
    {"Clean Sand, Graveley Sand (Well Graded)", 130, nullopt, "Class SW", CERM},
    {"Clean Sand, Sand-Gravel (Poorly Graded)", 120, nullopt, "Class SP", CERM},
    {"Silty Sand, Sand-Silt (Poorly Graded)", 125, nullopt, "Class SM", CERM},
    {"Sand-Silt-Clay", 130, nullopt, "Class SM-SC. With Plastic Fines", CERM},
    {"Clayey Sand, Sand-Clay (Poorly Graded)", 125, nullopt, "Class SC", CERM},
    {"Inorganic Silt, Clayey Silt", 120, nullopt, "Class ML", CERM},
    {"Organic Silt-Clay", 120, nullopt, "Class ML-CL", CERM},
    {"Inogranic Silt (Low-Medium Plasticity)", 120, nullopt, "Class CL", CERM},
    {"Organic Silt, Silt-Clay (Low Plasticity)", 100, nullopt, "Class OL", CERM},
    {"Inorganic Clayey Silt, Elastic Silt", 95, nullopt, "Class MH", CERM},
    {"Inorganic Clay (High Plasticity)", 105, nullopt, "Class CH", CERM},
    {"Organic And Silty Clay", 100, nullopt, "Class OH", CERM},
};

// ---- kinds 7 to 12: polyethylene properties, psi
constexpr Ref_Column PEYS_Columns[] = {{"Material/Specification", "Polyethylene (PE3408)"},
                                       {"Yield Strength, Psi", "Yield Strength, Psi"},
                                       {"Notes", "All Plastic Pipe"},
                                       {"Reference", Polypipe}};
constexpr Ref_Row PEYS_Rows[] = {
    {"Polyethylene (PE2406)", 2800, nullopt, "@ 73F (23C)", Polypipe},
    {"Polyethylene (PE3408)", 3000, nullopt, "@ 73F (23C)", PPI},
    {"Polyethylene (PE3408)", 3500, nullopt, "@ 73F (23C)", Polypipe},
};
constexpr Ref_Column PEHDS_Columns[] = {{"Material/Specification", "Polyethylene (PEXX08)"},
                                        {"HDS, Psi", "HDS, Psi"},
                                        {"Notes", "PE 2708, 3608, 3708, 4608 @ 73F"},
                                        {"Reference", PPI}};
constexpr Ref_Row PEHDS_Rows[] = {
    {"Polyethylene (PEXX06)", 630, nullopt, "PE 2606, 2706 @ 73F", PPI},
    {"Polyethylene (PEXX08)", 800, nullopt, "PE 2708, 3608, 3708, 4608 @ 73F", PPI},
    {"Polyethylene (PEXX10)", 1000, nullopt, "PE 3710, 4710 @ 73F", PPI},
};
constexpr Ref_Column PECOMPYS_Columns[] = {{"Material/Specification", PE4},
                                           {"Yield Strength, Psi", "Yield Strength, Psi"},
                                           {"Notes", "All Plastic Pipe"},
                                           {"Reference", Polypipe}};
constexpr Ref_Row PECOMPYS_Rows[] = {
    {"Polyethylene (PE2406)", 800, nullopt, "@ 73F (23C)", PPI},
    {"Polyethylene (PE2708)", 800, nullopt, "@ 73F (23C)", PPI},
    {"Polyethylene (PE3408)", 1000, nullopt, "@ 73F (23C)", PPI},
    {"Polyethylene (PE3608)", 1000, nullopt, "@ 73F (23C)", PPI},
    {"Polyethylene (PE3708)", 1000, nullopt, "@ 73F (23C)", PPI},
    {"Polyethylene (PE3710)", 1000, nullopt, "@ 73F (23C)", PPI},
    {"Polyethylene (PE4708)", 1000, nullopt, "@ 73F (23C)", PPI},
    {"Polyethylene (PE4710)", 1150, nullopt, "@ 73F (23C)", PPI},
};
constexpr Ref_Column PEMOE_Columns[] = {
    {"Material/Specification", PE4}, {"Modulus, Psi", "Modulus, Psi"}, {"Notes", Sustained}, {"Reference", PPI}};
// The apparent moduli are the polyethylene rows of the modulus table.
constexpr std::span<const Ref_Row> PEMOE_Rows = std::span<const Ref_Row>(MOE_Rows).subspan(3, 12);

constexpr Ref_Column HDB_Columns[] = {{"Material/Specification", "Polyethylene (PEXX08)"},
                                      {"HDB, Psi @ 73F", "HDB, Psi @ 73F"},
                                      {"HDB, Psi @ 140F", "HDB, Psi @ 140F"},
                                      {"Notes", "PE 2708, 3608, 3708, 4608 @ 73F"},
                                      {"Reference", PPI}};
constexpr Ref_Row HDB_Rows[] = {
    {"Polyamide (PA-11)", 2500, 1600, "Resin Rating Only", "Arkema, Rislan RDG-179, Provisional Product Data Sheet"},
    {"Polyethylene (PE100)", 1600, 1000, "Yellowstripe 8300", "Performance Pipe, Bulletin PP303"},
    {"Polyethylene (PE2406)", 1250, 1000, "", Polypipe},
    {"Polyethylene (PE2406)", 1250, nullopt, "", "Performance Pipe, Bulletin PP300"},
    {"Polyethylene (PE3408)", 1600, 800, "", Polypipe},
    {"Polyethylene (PE3408)", 1600, 1000, "Yellowstripe 8300", "Performance Pipe, Bulletin PP303"},
    {"Polyethylene (PE4710)", 1600, 1000, "Yellowstripe 8300", "Performance Pipe, Bulletin PP303"},
};

// ---- kinds 13 to 15: thermal conductivities, Btu/hr-ft-F
constexpr Ref_Column Cond_Columns[] = {
    {"Material", PE4}, {"Value, Btu/Hr-Ft-F", "Value, Btu/Hr-Ft-F"}, {"Notes", Sustained}, {"Reference", CRC}};
constexpr Ref_Column Cond_Insul_Columns[] = {
    {"Material", PE4}, {"Value, Btu/Hr-Ft-F", "Value, Btu/Hr-Ft-F"}, {"Notes", "Notes"}, {"Reference", Graphic_Std}};
constexpr Ref_Row Cond_Pipe_Rows[] = {
    {"Aluminum (3003)", 164, nullopt, "Rolled ASTM B221", CRC},
    {"Aluminum (2017)", 174, nullopt, "Annealed ASTM B221", CRC},
    {"Aluminum (380)", 102, nullopt, "ASTM SC84B", CRC},
    {"Brass, Red", 77, nullopt, "Cast ASTM B30 No4A", CRC},
    {"Brass, Yellow", 126, nullopt, "High Brass ASTM B36, B134, B135", CRC},
    {"Copper", 230, nullopt, Rolled, CRC},
    {"Iron, Cast", 48, nullopt, "Gray ASTM A48-48, Class 25", CRC},
    {"Iron, Ductile", 34, nullopt, Cast_Ductile, CRC},
    {"Iron, Malleable", 48, nullopt, "ASTM A47", CRC},
    {"Plastic, Polyethylene (2XXX)", 0.2167f, nullopt, "", PPI},
    {"Plastic, Polyethylene (3XXX)", 0.25f, nullopt, "", PPI},
    {"Plastic, Polyethylene (4XXX)", 0.2583f, nullopt, "", PPI},
    {"Steel, Carbon", 56, nullopt, "Plain AISI-SAE 1020", CRC},
    {"Steel, Stainless (304)", 19, nullopt, "", CRC},
};
constexpr Ref_Row Cond_Soil_Rows[] = {
    {"Air - Cold", 0.013f, nullopt, "@ 0F", Heat_Text},
    {"Air - Warm", 0.015f, nullopt, "@ 80F", Heat_Text},
    {"Air - Hot", 0.017f, nullopt, "@ 170F", Heat_Text},
    {"Concrete", 0.79f, nullopt, "Stone 1-2-4 Mix", Heat_Text},
    {"Concrete - Cinder", 0.41f, nullopt, "@ 75F", Eng_Handbook},
    {"Concrete - Sand and Gravel", 1.05f, nullopt, "@ 75F", Eng_Handbook},
    {"Earth - Frozen", 0.62f, nullopt, "With 42% Water @ 32F", Eng_Handbook},
    {"Granite", 1.81f, nullopt, "Solid", Heat_Text},
    {"Ice", 1.26f, nullopt, "", Eng_Handbook},
    {"Limestone", 0.58f, nullopt, "Solid", Heat_Text},
    {"Marble", 1.45f, nullopt, "Solid", Heat_Text},
    {"Sand - Dry", 0.188f, nullopt, "@ 68F", Eng_Handbook},
    {"Sandstone", 1.06f, nullopt, "Solid", Heat_Text},
    {"Soil - Dry", 0.075f, nullopt, "@ 68F", Eng_Handbook},
    {"Soil With Stones - Dry", 0.3f, nullopt, "@ 68F", Eng_Handbook},
    {"Snow (Low Conductivity)", 0.34f, nullopt, "@ 32F", Eng_Handbook},
    {"Snow (High Conductivity)", 1.3f, nullopt, "@ 32F", Eng_Handbook},
    {"Water - Cold", 0.327f, nullopt, "@ 32F", Heat_Text},
    {"Water - Warm", 0.349f, nullopt, "@ 70F", Heat_Text},
};
constexpr Ref_Row Cond_Insul_Rows[] = {
    {"Asbestos Cement", 1.2f, nullopt, "", Heat_Text},
    {"Asbestos Felt - 20 Lam/In", 0.05f, nullopt, "", Heat_Text},
    {"Asbestos Felt - 40 Lam/In", 0.033f, nullopt, "", ""},  // the source cites nothing here
    {"Asbestos Wool", 0.058f, nullopt, "@ 212F", Eng_Handbook},
    {"Glass Fiber", 0.0208f, nullopt, "", Graphic_Std},
    {"Glass Wool", 0.045f, nullopt, "1.5 Lb/Ft^3", Heat_Text},
    {"Mineral Wool", 0.02f, nullopt, "", Graphic_Std},
    {"Mineral Fiberboard", 0.0309f, nullopt, "", Graphic_Std},
    {"Perlite", 0.0321f, nullopt, "", Graphic_Std},
    {"Polyurethane, Expanded", 0.0133f, nullopt, "", Graphic_Std},
    {"Polystyrene, Expanded", 0.0216f, nullopt, "", Graphic_Std},
    {"Vermiculite", 0.0391f, nullopt, "", Graphic_Std},
};

// ---- kind 16: permeation factors, Ft^3-mil/ft^2-day-atm
constexpr Ref_Column Permeation_Columns[] = {{"Material", "Plastic, Polyethylene (4XXX)- Hydrogen"},
                                             {"Ft^3-mil/ft^2-day-atm", "0.00000000"},
                                             {"Notes", Rolled},
                                             {"Reference", PPI}};
constexpr Ref_Row Permeation_Rows[] = {
    {"Plastic, Polyamide-11 - Hydrogen", 0.00792f, nullopt, "", Hyperplast},
    {"Plastic, Polyamide-11 - Methane", 0.00017f, nullopt, "", Hyperplast},
    {"Plastic, Polyethylene (2XXX) - Hydrogen", 0.021f, nullopt, "", PPI},
    {"Plastic, Polyethylene (2XXX) - Methane", 0.0042f, nullopt, "", PPI},
    {"Plastic, Polyethylene (3XXX) - Hydrogen", 0.016f, nullopt, "", PPI},
    {"Plastic, Polyethylene (3XXX) - Methane", 0.0024f, nullopt, "", PPI},
    {"Plastic, Polyethylene (4XXX) - Hydrogen", 0.0014f, nullopt, "", PPI},
    {"Plastic, Polyethylene (4XXX) - Methane", 0.0019f, nullopt, "", PPI},
};

// Adjustment settings: none; the steel yield strengths (rated at 73 F, no button and no
// method); the polyethylene tables, one-value and two-point.
constexpr Ref_Adjustment No_Adjust{};
constexpr Ref_Adjustment SMYS_Adjust{false, "73", "", "Fahrenheit", -1};
constexpr Ref_Adjustment PE_Adjust{true, "73", "", "Fahrenheit", 0};
constexpr Ref_Adjustment PE_Design_Stress{false, "73", "", "Fahrenheit", 0};
constexpr Ref_Adjustment PE_Two_Point{true, "73", "140", "Fahrenheit", 1};

const std::array<Ref_Table, Data_Kind_Count> Tables = {{
    {0, "Make_Hwy_Wheel_Grid", "Highway Wheel Load...", "WTUS", "LBF", "0", Wheel_Columns, 2, No_Adjust,
     Hwy_Wheel_Rows},
    {1, "Make_RR_Wheel_Grid", "Railroad Wheel Load...", "WTUS", "LBF", "0", Wheel_Columns, 2, No_Adjust,
     RR_Wheel_Rows},
    {2, "Make_SMYS_Grid", "Specified Minimum Yield Strength...", "PUS", "PSI", "0", SMYS_Columns, 2, SMYS_Adjust,
     SMYS_Rows},
    {3, "Make_MOE_Grid", "Modulus Of Elasticity...", "PUS", "PSI", "0", MOE_Columns, 2, No_Adjust, MOE_Rows},
    {4, "Make_Expansion_Grid", "Coefficient Of Linear Thermal Expansion...", "XUS", "IN/IN-F", "0.00000000",
     Expansion_Columns, 2, No_Adjust, Expansion_Rows},
    {5, "Make_Pipe_Wt_Grid", "Material Weight Density...", "DENSITY_WT", "LBF/CF", "0.0", Pipe_Wt_Columns, 2,
     No_Adjust, Pipe_Wt_Rows},
    {6, "Make_Soil_Wt_Grid", "Backfill Material Weight Density...", "DENSITY_WT", "LBF/CF", "0", Soil_Wt_Columns, 2,
     No_Adjust, Soil_Wt_Rows},
    {7, "Make_PEYS_Grid", "Tensile Yield Strength...", "PUS", "PSI", "0", PEYS_Columns, 2, PE_Adjust, PEYS_Rows},
    {8, "Make_PEHDS_Grid", "Hydrostatic Design Stress...", "PUS", "PSI", "0", PEHDS_Columns, 2, PE_Design_Stress,
     PEHDS_Rows},
    {9, "Make_PECOMPYS_Grid", "Compressive Yield Strength...", "PUS", "PSI", "0", PECOMPYS_Columns, 2, PE_Adjust,
     PECOMPYS_Rows},
    {10, "Make_PEMOE_Grid", "Apparent Modulus Of Elasticity...", "PUS", "PSI", "0", PEMOE_Columns, 2, PE_Adjust,
     PEMOE_Rows},
    {11, "Make_PEHDB_Grid", "Hydrostatic Design Basis...", "PUS", "PSI", "0", HDB_Columns, 3, PE_Two_Point, HDB_Rows},
    {12, "Make_PELTHS_Grid", "Long Term Hydrostatic Strength...", "PUS", "PSI", "0", HDB_Columns, 3, PE_Two_Point,
     HDB_Rows},
    {13, "Make_Cond_Pipe_Grid", "Thermal Conductivity...", "THERM_COND", "Btu/Hr-Ft-F", "0.00", Cond_Columns, 2,
     No_Adjust, Cond_Pipe_Rows},
    {14, "Make_Cond_Soil_Grid", "Thermal Conductivity...", "THERM_COND", "Btu/Hr-Ft-F", "0.00", Cond_Columns, 2,
     No_Adjust, Cond_Soil_Rows},
    {15, "Make_Cond_Insul_Grid", "Thermal Conductivity...", "THERM_COND", "Btu/Hr-Ft-F", "0.0000",
     Cond_Insul_Columns, 2, No_Adjust, Cond_Insul_Rows},
    {16, "Make_Permeation_Grid", "Permeation Factor...", "PERMUS", "Ft^3-mil/ft^2-day-atm", "0.00000",
     Permeation_Columns, 2, No_Adjust, Permeation_Rows},
}};

}  // namespace

const Ref_Table* Reference_Table(int kind) {
  if (kind < 0 || kind >= Data_Kind_Count) return nullptr;
  return &Tables[static_cast<size_t>(kind)];
}

}  // namespace kx
