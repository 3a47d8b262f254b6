// The pipe design screens of the Pipe menu: Steel Pipe Design (the design formula with the
// factors of US DOT Part 192 or ASME B31.8) and Plastic Pipe Design (six methods with their
// code limits), and the polyethylene temperature adjustment the reference picker opens. Both
// design screens also work for the MAOP screen in apply mode: its designated instance hands
// the design pressure back through Apply_Value and Apply_Unit and clears Apply_Wait.
#pragma once

#include <string>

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
  void Print_Calc() override;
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
  bool Keeps_Result(int dat) const override { return dat >= 101 && dat <= 103; }
  void Results_Cleared() override;
  void Decimals_Changed(int dat) override;
  void Inputs_Cleared() override;
  void File_Read() override;
  void Read_Older(const std::string& signature, Calc_Reader& file) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Set_Wall_T();
  bool built_ = false;
};

class CalcPDesign : public Design_Screen {
  Q_OBJECT

 public:
  CalcPDesign();
  void Print_Calc() override;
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
  void Write_Extra(Calc_Writer& file) override;
  void Read_Extra(Calc_Reader& file) override;
  void Read_Older(const std::string& signature, Calc_Reader& file) override;

 private:
  void Set_Wall_T();
  void Pipe_Strength();
  void Select_Method_Text(const std::string& text);
  bool built_ = false;
  int select_kind_ = 11;
};

// The designated instances the MAOP screen opens (created on first use).
CalcSDesign* Default_SDesign();
CalcPDesign* Default_PDesign();

QWidget* Create_CalcSDesign();
QWidget* Create_CalcPDesign();

}  // namespace kx
