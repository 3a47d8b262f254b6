// The meter MatchMaker: the meters of the meter table whose capacity at a duty's pressure
// suits its flow, filtered by type and manufacturer, listed in a five-column grid that sorts
// by any column and opens a meter's data on a click. The listing lies in
// meters/engine/rated_meters (Match_Meter).
#pragma once

#include <string>

#include "app/frame/calc_screen.h"
#include "app/frame/result_grid.h"

class QTableWidget;

namespace kx {

class MatchMeter : public Calc_Screen {
  Q_OBJECT

 public:
  MatchMeter();
  QTableWidget* GRD() const;
  Result_Grid& Grid() const;

  // Style 0 the meters whose range holds the flow, 1 every meter rated for the pressure.
  void Turn_On_Match(int style, bool tell_count = true);
  void Turn_Off_Match();
  void Make_Grid();
  // Order 0 descending, 1 ascending, by the highlighted column.
  void Sort_Rows(int order);
  void Hilit_Row(int row, bool clear_only);
  void Hilit_Col(int col, bool clear_only);
  void Grid_Clicked(int row, int col);
  using Calc_Screen::Set_Patm;
  void Gas_Block_Values(float& atm, float& z) const override {
    atm = Atm_Pressure;
    z = 1;
  }

  int Match_Style = -1;
  void Keep_For_Report(Calc_Print_Data& d) const override { d.values["Match Style"] = Match_Style; }
  float Atm_Pressure = 0;  // psia, of the last listing

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Results_Cleared() override;
  void File_Read() override;

 private:
  void Type_Picked();
  void Fill_Manufacturers();
};

QWidget* Create_MatchMeter();

}  // namespace kx
