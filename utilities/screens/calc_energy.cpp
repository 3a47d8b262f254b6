#include "utilities/screens/calc_energy.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/calc_file_io.h"
#include "common/lists.h"
#include "common/number_entry.h"
#include "utilities/engine/energy_calc.h"
#include "utilities/screens/converter_lists.h"

namespace kx {

namespace {

constexpr const char* Energy_Refusal = "Unacceptable Quantity Value...";

// The known quantity as typed, the two units and the two fuels, each a whole line. The units
// are chosen once the fuels have refilled their lists; an empty text leaves its list as it
// is in the older version (today's reads back as nothing chosen, as every screen's own layout
// does), a text no entry has chooses the first.
std::vector<File_Line> Energy_Lines() {
  using namespace energy_conv;
  std::vector<File_Line> lines = {
      {.kind = File_Line::Kind::Whole_Line, .role = Role::DAT, .index = Known_Quantity, .number_text = true}};
  for (int list : {Known_Unit, Converted_Unit, Known_Fuel, Converted_Fuel})
    lines.push_back({.kind = File_Line::Kind::Whole_Line,
                     .role = Role::LST,
                     .index = list,
                     .first_when_missing = true,
                     .keep_when_empty = true,
                     .late = list == Known_Unit || list == Converted_Unit});
  return lines;
}

// Version 4: today's lines, without decimals or notes (the screen's notes stay as they were).
Calc_File_Layout Energy_KX40() {
  Calc_File_Layout l{"KX40_ENG", -1, 99, Energy_Lines(), false};
  l.decimals_bounds = false;
  l.no_decimals = true;
  l.no_notes = l.keeps_other_notes = true;
  return l;
}

Screen_Spec Energy_Spec() {
  using namespace energy_conv;
  Screen_Spec s = Catalogue_Spec("CalcEnergy");
  s.input_decimals_max = 1;  // entry 1 is stored but belongs to no field
  s.result_decimals_max = 100;
  s.live_result = true;
  s.frames = {{Known_Frame, "Known Value..."}, {Converted_Frame, "Converted Value..."}};
  std::vector<std::pair<std::string, int>> fuels;
  for (const Fuel& f : Fuel_Table()) fuels.emplace_back(std::string(f.name), static_cast<int>(fuels.size()));
  const std::string unit_tip = "Dimensional Units - Select One From The List";
  const std::string fuel_tip = "Select An Energy Type From The List";
  // The quantity converts whatever its size, as long as it is one number as typed.
  s.fields = {{.dat = Known_Quantity,
               .caption = "Quantity...",
               .lbl = Known_Quantity_Label,
               .frame = Known_Frame,
               .refusal = Energy_Refusal,
               .any_magnitude = true},
              {.dat = Converted_Quantity, .caption = "Quantity...", .lbl = Converted_Quantity_Label,
               .frame = Converted_Frame}};
  s.lists = {{.index = Known_Unit,
              .caption = "Unit...",
              .lbl = Known_Unit_Label,
              .default_entry = -1,
              .frame = Known_Frame,
              .tooltip = unit_tip},
             {.index = Known_Fuel,
              .caption = "Type...",
              .lbl = Known_Fuel_Label,
              .entries = fuels,
              .default_entry = -1,
              .frame = Known_Frame,
              .tooltip = fuel_tip},
             {.index = Converted_Unit,
              .caption = "Unit...",
              .lbl = Converted_Unit_Label,
              .default_entry = -1,
              .frame = Converted_Frame,
              .tooltip = unit_tip},
             {.index = Converted_Fuel,
              .caption = "Type...",
              .lbl = Converted_Fuel_Label,
              .entries = fuels,
              .default_entry = -1,
              .frame = Converted_Frame,
              .tooltip = fuel_tip}};
  s.commands = {{17, Command::Help}, {0, Command::Close}};
  s.file_lines = Energy_Lines();
  s.older_layouts = {Energy_KX40()};
  s.sample = {"Propane Liquid As Natural Gas",
              {{{Role::LST, Known_Fuel}, "Propane - Liquid"},
               {{Role::LST, Known_Unit}, "Gallons"},
               {{Role::LST, Converted_Fuel}, "Natural Gas - 1000 Btu/cf"},
               {{Role::LST, Converted_Unit}, "Cf"},
               {{Role::DAT, Known_Quantity}, "600"}}};
  s.help = {"The quantity of another fuel or energy form that holds the same heat as a known quantity of "
            "one: its heat content in Btu divided by the heat content of one unit of the other.",
            {"Calculation Method - Derived from the heat content of each fuel per unit."}};
  return s;
}

}  // namespace

CalcEnergy::CalcEnergy() : Calc_Screen(Energy_Spec()) {}

// Before the last inputs are read: a file's fuel refills its units.
void CalcEnergy::Build_Own() {
  using namespace energy_conv;
  for (int fuel_list : {Known_Fuel, Converted_Fuel})
    if (QComboBox* fuel = LST(fuel_list))
      connect(fuel, &QComboBox::currentIndexChanged, this, Guarded([this, fuel_list] { Fuel_Picked(fuel_list); }));
}

void CalcEnergy::Set_Up() {
  // The converter shows whole numbers until the user asks for decimals; a file sets its own.
  if (!read_file_) std::fill(Field_Decimals.begin(), Field_Decimals.end(), std::int16_t{0});
}

void CalcEnergy::File_Read() { read_file_ = true; }

void CalcEnergy::Fuel_Picked(int fuel_list) {
  using namespace energy_conv;
  QComboBox* units = LST(fuel_list == Known_Fuel ? Known_Unit : Converted_Unit);
  const Fuel* fuel = Find_Fuel(Text_Of(LST(fuel_list)));
  if (!units || !fuel) return;
  const std::string kept = Text_Of(units);
  List_Entries entries = Unit_List_Entries(fuel->unit_class);
  if (fuel->btu_per_chord > 0) entries.push_back({"Chord", 0});
  Refill(units, entries);
  Select_Text(units, kept);
  // The first fuel chosen is the converted fuel as well.
  if (fuel_list == Known_Fuel)
    if (QComboBox* other = LST(Converted_Fuel); other && other->currentIndex() < 0)
      Select_Text(other, Text_Of(LST(Known_Fuel)));
  CK_Calc();
}

void CalcEnergy::Run_Calculation(bool report) {
  using namespace energy_conv;
  Calc_Outcome out;
  // A quantity whose heat, or whose conversion, no field can show is refused on the quantity.
  std::string text;
  try {
    text = Convert_Energy(Value_Of(Known_Quantity), Text_Of(LST(Known_Fuel)), Text_Of(LST(Known_Unit)),
                          Text_Of(LST(Converted_Fuel)), Text_Of(LST(Converted_Unit)), Decimals_Of(Converted_Quantity));
  } catch (const Calc_Fault&) {
  }
  if (text.empty()) {
    out.Refuse(Energy_Refusal, Control_Ref{Role::DAT, Known_Quantity});
  } else {
    // Written as it is: a conversion past a field's digits keeps its exponent.
    out.results.push_back({{Role::DAT, Converted_Quantity}, text});
    out.status = Calc_Outcome::Status::Done;
  }
  Show_Outcome(out, report);
}

QWidget* Create_CalcEnergy() { return Create_Screen<CalcEnergy>(); }

}  // namespace kx
