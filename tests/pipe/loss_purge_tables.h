// A pipe table of two sizes and a fitting table of one elbow for the gas-loss and purge tests,
// and the gas record they use.
#pragma once

#include "gas/engine/gas_record.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"

namespace kx::test {

// Replaces the shared tables behind Prop_Tables() with fixed records for as long as an object
// lives, and its destructor puts the earlier state back. Code that looks up pipes or fittings must
// run within that lifetime.
class Loss_Purge_Tables {
 public:
  Loss_Purge_Tables() : saved_(Prop_Tables()) {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    // Slot 0 stays blank and records start at 1, so pipe_count is 3 while the vector holds 4.
    t.pipe.resize(1);
    auto pipe = [&](const char* code, float id, float od) {
      Pipe_Record r;
      r.code.Set_Plain(code);
      r.id = id;
      r.od = od;
      // For 4 STD this gives (4.5 - 4.026) / 2 = 0.237.
      r.wall = (od - id) / 2;
      r.roughness = 0.0018f;
      r.efficiency = 100;
      t.pipe.push_back(r);
    };
    pipe("4 STD", 4.026f, 4.5f);
    pipe("12 STD", 12.0f, 12.75f);
    pipe("2 STD", 2.067f, 2.375f);
    t.pipe_count = 3;
    t.pipe_loaded = true;
    Fitting_Record f;
    f.code.Set_Padded("ELL 4");
    f.equiv_dia = 4.026f;
    f.roughness = 0.0018f;
    f.efficiency = 100;
    f.equiv_length = 10;
    f.drs_units.Set_Padded("Inches");
    f.l_units.Set_Raw("Feet      ");
    t.fitting = {Fitting_Record{}, f};
    t.fitting_count = 1;
    t.fitting_loaded = true;
  }
  ~Loss_Purge_Tables() { Prop_Tables() = saved_; }
  // A copy would restore the saved tables a second time, possibly while the other object is still
  // in use.
  Loss_Purge_Tables(const Loss_Purge_Tables&) = delete;
  Loss_Purge_Tables& operator=(const Loss_Purge_Tables&) = delete;

 private:
  Prop_Table_State saved_;
};

// Fields not set here, ZF_Method among them, keep the defaults of Gas_Record.
inline Gas_Record Loss_Purge_Gas() {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Viscosity = 0.0000069f;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Heating_Value = 1000;
  g.Gas_Prop_File_Name = "None";
  g.Patm_Method = 3;
  return g;
}

}  // namespace kx::test
