// The Device MatchMaker: the regulators or relief valves of the loaded tables, of one
// manufacturer or any, that carry a duty (List Matching Devices), or every one of them with the
// flow range it would cover (List All Devices), in an eight-column grid that sorts by any column
// and opens a device's data on a click. The listing lies in devices/engine/device_matchmaker.
#pragma once

#include <optional>
#include <string>

#include "app/frame/calc_screen.h"
#include "app/frame/result_grid.h"

class QTableWidget;

namespace kx {

class MatchDev : public Calc_Screen {
  Q_OBJECT

 public:
  MatchDev();
  QTableWidget* GRD() const { return grid.grid(); }
  // 0 regulator, 1 relief valve, -1 none chosen.
  int Device_Kind() const;

  // The list commands: style 0 the devices that carry the duty, 1 every device of the kind and
  // manufacturer; Turn_On_Match is the listing itself, after the frame's Clear_Form.
  void List_Devices(int style);
  void Turn_On_Match(int style);
  void Turn_Off_Match();
  void Make_Grid();
  // Order 0 descending, 1 ascending, by the grid's current column.
  void Sort_Rows(int order);
  void Grid_Clicked(int row, int col);
  void Show_Row_Device(int row);
  void Set_Patm(int code) override;
  void Clear_All() override;
  void Edit_Field_Decimals(int dat) override;
  void Gas_Block_Values(float& atm, float& z) const override {
    atm = Report_Atm_Pressure;
    z = 1;
  }

  int Match_Style = -1;
  float Report_Atm_Pressure = 0;  // psia, of the last listing that passed its checks
  Result_Grid grid;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Results_Cleared() override;
  void File_Read() override;

 private:
  void Type_Picked();
  void Fill_Manufacturers();
  int next_style_ = 1;  // Enter lists all devices; a new decimals count of the flow the matching ones
  bool tell_count_ = false;
  std::optional<std::string> held_unit_6_;
};

QWidget* Create_MatchDev();

}  // namespace kx
