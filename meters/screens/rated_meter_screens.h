// The diaphragm, rotary and turbine meter screens: a meter of the meter table picked by its size/type
// code (the "?" picker, the "i" data view), the line's inlet pressure, flow and temperature,
// and the meter's rating restated to them, solving for the inlet pressure, the differential
// (diaphragm) or the flow, with the "Rated Capacity Adjustment Factor" of the flow to the
// meter's maximum capacity. Both share the elevation row of an entered atmospheric pressure,
// the entered compressibilities of their method and the file's unit, code, method and item
// lines after the values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "meters/screens/volume_screens.h"

namespace kx {

struct Rated_Meter_Run;

class Rated_Meter_Screen : public Volume_Screen {
  Q_OBJECT

 public:
  Rated_Meter_Screen(Screen_Spec spec, int meter_type, const std::vector<int>& unit_lists);
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;

 protected:
  void Set_Up() override;
  void Set_Patm(int code) override;
  void Set_ZF(int code) override;
};

class CalcMeter : public Rated_Meter_Screen {
  Q_OBJECT

 public:
  CalcMeter();

 protected:
  void Run_Calculation(bool report) override;
};

class CalcTurbine : public Rated_Meter_Screen {
  Q_OBJECT

 public:
  CalcTurbine();

 protected:
  void Run_Calculation(bool report) override;
};

class CalcRotary : public Rated_Meter_Screen {
  Q_OBJECT

 public:
  CalcRotary();

 protected:
  void Run_Calculation(bool report) override;
};

// The declaration both meter screens share: their rows (the differential only where
// `differential`), commands, values in the file and sharing.
Screen_Spec Rated_Meter_Spec(const char* window, const char* code_list, bool differential, int result_label);
// The pulse output meter screen: the pulses, the meter factor and the volume at base
// conditions by AGA Report No. 7, one solved from the other two. A meter picked from the list
// brings its table factor and unit; a file read keeps its own.
class CalcPulse : public Volume_Screen {
  Q_OBJECT

 public:
  CalcPulse();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Set_Patm(int code) override;
  void Set_ZF(int code) override;
};

QWidget* Create_CalcPulse();

// The ultrasonic meter screen (calc_ultrasonic.cpp): the meter bore, the line pressure, the
// flow and the gas velocity in the meter, one solved from the other three.
class CalcUltraSonic : public Volume_Screen {
  Q_OBJECT

 public:
  CalcUltraSonic();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;

 protected:
  void Run_Calculation(bool report) override;
  void Set_Up() override;
  void Code_Picked(int dat) override;
  void Unit_Picked(int index) override;
  void Set_Patm(int code) override;
  void Set_ZF(int code) override;
  void File_Read() override;

 private:
  int Meter_Row() const;
  void Offer_Diameter();
  void Offer_Velocity();
};

QWidget* Create_CalcUltraSonic();
Report_Spec UltraSonic_Report();
Report_Spec Pulse_Report();

// The report of a meter type (Meter_Type_Code), with the kind's comment.
Report_Spec Rated_Meter_Report(const char* kind, int meter_type, const char* comment);

QWidget* Create_CalcMeter();
QWidget* Create_CalcRotary();
QWidget* Create_CalcTurbine();

}  // namespace kx
