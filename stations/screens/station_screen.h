// A regulator-station screen: a calculation screen of nine pages (General, Supply, Regulator,
// Intermediate, Relief, Stack, Outlet, Compliance, Design) under a schematic of the station,
// with the design grids and the station drawing on its last page. CalcRegRlf declares its
// controls on it; the monitor, dual-relief and two-stage stations declare theirs the same way
// with their own indices (Station_Parts).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "stations/engine/station_calc.h"

namespace kx {

class Design_Table;
class Station_Schematic;
struct Station_Print_Data;

// The indices of one station kind.
struct Station_Parts {
  int style_list = 0;                 // LST: Calc_Style
  int regulator_list = 5, regulator_factor = 102;
  int relief_list = 8, relief_factor = 109;  // the factor's UNIT_LST has the same index
  int pressure_units = 2;                    // UNIT_LST: the design grids' pressure unit
  int stack_check = 1, stack_outlet = 22;    // CK: the stack discharges to the atmosphere
  int review = 20, previous_review = 11, next_review = 21, next_review_command = 21;
  int drawing = 800, browse_command = 33;
  int design_tab = 8;
  // Results that show one quantity on several pages: their decimals travel together.
  std::vector<std::vector<int>> decimals_groups;
  // Fields whose double-click does nothing (texts, dates, the status text).
  std::vector<int> no_decimals;
  // Per page, the results whose limit colour marks the page in error.
  std::map<int, std::vector<int>> deciding_results;
  // Unit list -> UNITS captions and GRD(0) rows (column 4) repeating its text.
  std::map<int, std::vector<int>> unit_captions;
  std::map<int, int> limit_rows;
};

class Station_Screen : public Calc_Screen {
  Q_OBJECT

 public:
  Station_Screen(Screen_Spec spec, Station_Parts parts);

  QComboBox* DAT_LST(int i) const;
  Design_Table* Design(int i) const;
  Station_Schematic* Schematic() const { return schematic_; }
  const Station_Parts& Parts() const { return parts_; }

  // The item data of the calculation-style list: 0 normal, 1 failed regulator, 2 and 3
  // maximum capacity without and with the velocity limit; -1 none chosen.
  int Calc_Style() const;
  void Clear_All() override;
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override {
    atm_pressure = Patm;
    compressibility = Z;
  }
  // A double-click on a field: decimals, or what the field does instead (dates, the drawing).
  void Edit_Field_Decimals(int dat) override;
  // The third supply input as the station elevation or an entered atmospheric pressure.
  using Calc_Screen::Set_Patm;
  // The report of Report_Style (0 standard, 1 inspection form, 2 short report), the style the
  // frame's Print asked for after the print settings.
  void Print_Calc() override;
  // 0 stops the schematic blink; 1 restores every page caption and unmarks every page.
  void Reset_Tmr(int which);
  // After a successful calculation: marks the pages whose deciding result is red and
  // alternates their captions with "***Error***" (while the preference is on).
  void Ck_Error();
  // Takes (keep) or drops an open edit of the design grids.
  void Hide_Edit(bool keep);
  void Open_Drawing();
  void Browse_Drawing();
  void Next_Review();
  // The device picker (kind 2 regulators, 1 relief valves) for a device list, and the data
  // view of its device (kind 0 regulator, 1 relief valve).
  void Pick_Device(int kind, int list);
  void Show_Device(int kind, int list);

  // How a drawing is handed to the desktop (tests replace it); false when it could not be.
  static void Set_Drawing_Opener(std::function<bool(const std::string& path)> open);

  std::vector<std::string> Tab_Captions;
  std::vector<int> Tab_Error_Flags;
  float Patm = 0, Z = 1, Zb = 1;
  Flasher* Blink() const { return blink_; }
  Flasher* Error_Flash() const { return error_flash_; }

 protected:
  void Build_Own() override;
  void Set_Up() override;
  void Results_Cleared() override;
  bool Keeps_Result(int dat) const override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Decimals_Changed(int dat) override;
  void File_Read() override;
  // The station's calculation: the case of the style over what the screen shows.
  virtual Station_Run Calculate_Station(const Calc_Snapshot& in);
  void Run_Calculation(bool report) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // A new calculation style: captions, schematic and the regulator's factor for it.
  virtual void Style_Changed();
  // The captions and the schematic of the style, without a device lookup.
  void Style_Visuals();
  void Regulator_Choice();
  void Relief_Choice();

 private:
  void Tab_Changed(int tab);
  void Stack_Check();
  void Show_Relief_Area();

  Station_Parts parts_;
  Station_Schematic* schematic_ = nullptr;
  Flasher* blink_ = nullptr;
  Flasher* error_flash_ = nullptr;
  int shown_tab_ = -1;
};

}  // namespace kx
