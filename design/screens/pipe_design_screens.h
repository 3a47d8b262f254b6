// The pipe design screens of the Pipe menu: Steel Pipe Design (the design formula with the
// factors of US DOT Part 192 or ASME B31.8) and Plastic Pipe Design (six methods with their
// code limits), and the polyethylene temperature adjustment the reference picker opens. Both
// design screens also work for the MAOP screen in apply mode: its designated instance hands
// the design pressure back through Apply_Value and Apply_Unit and clears Apply_Wait.
#pragma once

#include <string>

#include "design/engine/maop_calc.h"
#include "design/engine/steel_design_calc.h"
#include "design/screens/stress_screens.h"

namespace kx {

// The hand-over of apply mode: the design pressure as shown (0 when none was handed back),
// its unit's name, and the flag the caller waits on (cleared by Apply, Cancel, or the
// screen's end).
float& Apply_Value();
std::string& Apply_Unit();
int& Apply_Wait();

// What the two design screens share: apply mode for the design pressure DAT(pressure) with
// UNIT_LST(pressure).
class Design_Screen : public Stress_Screen {
  Q_OBJECT

 public:
  Design_Screen(Screen_Spec spec, int pressure) : Stress_Screen(std::move(spec)), pressure_(pressure) {}
  ~Design_Screen() override;
  // Close captioned "&Apply..." and the design pressure made the unknown.
  void Enter_Apply_Mode() override;

 protected:
  void Before_Close(Command command) override;

 private:
  int pressure_;
};

class CalcSDesign : public Design_Screen {
  Q_OBJECT

 public:
  CalcSDesign();
  // Rebuilds the factor lists for the selected design code (none: the lists stay).
  void Make_Lists();
  // Shows the factor of factor list `list` (0 to 3) in its field.
  void Show_Factor(int list);

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Build_Own() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Solve_For_Changed(int index) override;
  bool Keeps_Result(int dat) const override {
    return dat >= sdesign::Design_Factor && dat <= sdesign::Temperature_Factor;
  }
  void Results_Cleared() override;
  void Decimals_Changed(int dat) override;
  void Inputs_Cleared() override;
  void File_Read() override;

 private:
  bool built_ = false;
};

class CalcPDesign : public Design_Screen {
  Q_OBJECT

 public:
  CalcPDesign();
  // The method list's choice: captions, lists and rows of the method.
  void Method_Changed();
  // The picker table of the strength's "?" for the method shown.
  int Select_Data_Kind() const { return select_kind_; }
  // A .vol file heads itself as this screen's current version: refused by its result bound.
  bool Is_Own_File(const std::string& path, const std::string& signature) const override;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Build_Own() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Solve_For_Changed(int index) override;
  void Inputs_Cleared() override;
  void File_Read() override;
  // The method's own texts for its diameter or ratio, wall, strength and pressure.
  std::string Input_Refusal_Text(const Field_Spec& f) const override;

 private:
  void Set_Wall_T();
  void Pipe_Strength();
  bool built_ = false;
  int select_kind_ = 11;
};

// MAOP: the maximum allowable operating pressure of a segment under US DOT Part 192 or ASME
// B31.8 (design/engine/maop_calc.h), with the lists each code offers, the limiting conditions
// that can be checked, and the design pressure borrowed from a design screen.
class CalcMAOP : public Calc_Screen {
  Q_OBJECT

 public:
  CalcMAOP();
  ~CalcMAOP() override;
  // "?" beside the design pressure: opens the designated design screen of the material in
  // apply mode and takes the pressure it hands back; nothing for any other material, and
  // nothing while another screen already waits for one.
  void Calc_Design_P();
  void Clear_All() override;
  // Whether the MAOP is entered (an Enter-MAOP condition is checked) rather than calculated.
  bool MAOP_Entered() const { return maop_input_; }
  bool Waiting_For_Design() const { return waiting_; }

 protected:
  void Run_Calculation(bool report) override;
  void Build_Own() override;
  void Set_Up() override;
  bool Keeps_Result(int dat) const override { return dat == maop::MAOP && maop_input_; }
  void Check_List_Changed(int index, int row) override;
  void File_Read() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int Method() const;
  void Method_Click();
  void Facility_Click();
  void Material_Click();
  void Unknown_Click(int ck);
  void Set_Material(bool clear);
  void Set_Other();
  void Set_MAOP_Style();
  void Show_Row(int dat, bool shown);
  void Run_List(int list);
  bool built_ = false;
  bool maop_input_ = false;
  bool waiting_ = false;
  bool closing_ = false;
  bool in_check_ = false;
};

// The designated instances the MAOP screen opens (created on first use).
CalcSDesign* Default_SDesign();
CalcPDesign* Default_PDesign();

QWidget* Create_CalcSDesign();
QWidget* Create_CalcPipePerm();
QWidget* Create_CalcMAOP();
QWidget* Create_CalcPDesign();

}  // namespace kx
