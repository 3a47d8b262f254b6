// The loaded tables as the source of the equipment lists of the units layer.
#include "common/equip_source.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

class Loaded_Table_Source : public Equip_Source {
 public:
  bool Is_Loaded(Equip_Table table) const override {
    switch (table) {
      case Equip_Table::Pipe: return Pipe_Loaded();
      case Equip_Table::Regulator: return Reg_Loaded();
      case Equip_Table::Valve: return Valve_Loaded();
      case Equip_Table::Fitting: return Fitting_Loaded();
      case Equip_Table::Relief: return Relief_Loaded();
      case Equip_Table::Meter: return Meter_Loaded();
      case Equip_Table::EFV: return EFV_Loaded();
    }
    return false;
  }
  int Row_Count(Equip_Table table) const override {
    auto rows_of = [](size_t size, int minus) { return size > static_cast<size_t>(minus) ? static_cast<int>(size) - minus : 0; };
    switch (table) {
      case Equip_Table::Pipe: return Pipe_Count();
      case Equip_Table::Regulator: return Reg_Count() > 0 ? Reg_Count() - 1 : 0;
      case Equip_Table::Valve: return rows_of(Valve_Table().size(), 2);
      case Equip_Table::Fitting: return Fitting_Count();
      case Equip_Table::Relief: return Relief_Count() > 0 ? Relief_Count() - 1 : 0;
      case Equip_Table::Meter: return Meter_Count();
      case Equip_Table::EFV: return EFV_Count();
    }
    return 0;
  }
  Equip_Row Row(Equip_Table table, int row) const override {
    Equip_Row out;
    if (row < 1 || row > Row_Count(table)) return out;
    size_t i = static_cast<size_t>(row);
    switch (table) {
      case Equip_Table::Pipe: {
        const auto& r = Pipe_Table()[i];
        out.code = r.code.Raw();
        out.display_flag = r.display;
        out.use_when_sizing = r.use_sizing;
        out.sizing_group = r.sizing_group;
        break;
      }
      case Equip_Table::Regulator: {
        const auto& r = Regulator_Table()[i];
        out.code = r.code.Raw();
        out.display_flag = r.display;
        out.control_equation = r.control_eq;
        out.failed_equation = r.failed_eq;
        break;
      }
      case Equip_Table::Valve:
        out.code = Valve_Table()[i].code.Raw();
        out.display_flag = Valve_Table()[i].display;
        break;
      case Equip_Table::Fitting: {
        const auto& r = Fitting_Table()[i];
        out.code = r.code.Raw();
        out.display_flag = r.display;
        out.equiv_length = r.equiv_length;
        out.equiv_diameter = r.equiv_dia;
        out.diameter_unit = r.drs_units.Value();
        out.length_unit = r.l_units.Value();
        break;
      }
      case Equip_Table::Relief:
        out.code = Relief_Table()[i].code.Raw();
        out.display_flag = Relief_Table()[i].display;
        break;
      case Equip_Table::Meter:
        out.code = Meter_Table()[i].code.Raw();
        out.display_flag = Meter_Table()[i].display;
        out.meter_type = Meter_Table()[i].type;
        break;
      case Equip_Table::EFV:
        out.code = EFV_Table()[i].code.Raw();
        out.display_flag = EFV_Table()[i].display;
        break;
    }
    return out;
  }
};

}  // namespace

void Install_Equip_Source() {
  static Loaded_Table_Source source;
  if (Get_Equip_Source() != &source) Set_Equip_Source(&source);
}

}  // namespace kx
