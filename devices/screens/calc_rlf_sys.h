// The relief valve and piping system screen: a five-page wizard (general data, upstream piping,
// relief valve, stack piping, compliance) over the relief-system calculation, with a schematic
// of the installation that leads to its pages and blinks the item of the page shown, and the
// data tabs that flash "***Error***" while they hold a result over its limit.
#pragma once

#include <string>

#include "app/frame/calc_screen.h"
#include "devices/engine/rlf_sys_calc.h"
#include "devices/screens/rlf_schematic.h"
#include "devices/screens/rlf_sys_reports.h"

namespace kx {

class Flasher;

class CalcRlfSys : public Calc_Screen {
  Q_OBJECT

 public:
  CalcRlfSys();

  Rlf_Schematic* Schematic() const { return schematic_; }
  Flasher* Error_Flasher() const { return error_flash_; }
  Flasher* Schematic_Flasher() const { return blink_; }
  // The valve's row in the relief-valve table for the code shown; -1 for none.
  int Relief_Row() const;
  // The sizing factor of the chosen valve: its orifice area in the area unit for the area
  // equations (the area unit shown), else its valve factor.
  void Show_Sizing_Factor();
  // Marks the data tabs holding a result over its limit and starts their flashing.
  void Ck_Error();
  // 0: stops the schematic blink and shows its item; 1: the tab captions back, marks cleared.
  void Reset_Tmr(int index);
  // A page shown: its frames alone are enabled, and its schematic item starts to blink (with
  // its preference on).
  void Tab_Shown();
  // What the reports print: the frame's record (the screen's controls as shown, notes, file
  // and gas record) with the schematic's valve pictures and yellow valve, and the blinking
  // paused around the drawing.
  Calc_Print_Data Report_Record() override;
  // The schematic into the report being printed, as wide as the printable width; flag 0 labels
  // its items with their captions, any other value with what the system holds.
  void Print_Schematic(int flag, std::int16_t& page);
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override {
    const Rlf_Sys_Run* run = Kept_Run<Rlf_Sys_Run>();
    atm_pressure = run ? run->Atm_Pressure : 0;
    compressibility = run ? run->Compressibility : 1;
  }
  using Calc_Screen::Set_Patm;
  void Clear_All() override;
  // A double-click on the previous review takes the review date; the other texts of the
  // General page have no decimals.
  void Edit_Field_Decimals(int dat) override;

 protected:
  void Run_Calculation(bool report) override;
  void Build_Own() override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Results_Cleared() override;
  bool Keeps_Result(int dat) const override { return dat == rss::Sizing_Factor; }
  void Solve_For_Changed(int index) override;
  void File_Read() override;
  void Decimals_Changed(int dat) override;

 private:
  void Check_Clicked(int index);
  void Next_Review();

  Rlf_Schematic* schematic_ = nullptr;
  Flasher* blink_ = nullptr;
  Flasher* error_flash_ = nullptr;
  bool marks_[5] = {};
  QString tab_captions_[5];
};

// The screen's declaration (its report prints through Print_Report from the record alone).
Screen_Spec Rlf_Sys_Spec();
QWidget* Create_CalcRlfSys();

// The tab captions of the five pages.
extern const char* const Rlf_Sys_Tabs[5];

}  // namespace kx
