// The gas-content screens: Pipe Volume (the segments of a line and the gas they hold) and
// Container Volume (five container shapes). Their calculations are pipe/engine/volume_calc.
#pragma once

#include "pipe/screens/small_pipe_screens.h"

namespace kx {

struct Volume_Run;

class CalcPipeVolume : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcPipeVolume();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  void Set_Patm(int code) override;
  // The last run's record, for the report (or one of no run: no atmosphere, compressibilities
  // of 1).
  const Volume_Run& Last_Run() const;

 protected:
  void Build_Own() override;
  void Run_Calculation(bool report) override;
};

class CalcVolume : public Small_Pipe_Screen {
  Q_OBJECT

 public:
  CalcVolume();
  void Gas_Block_Values(float& atm_pressure, float& compressibility) const override;
  void Set_Patm(int code) override;
  void Set_ZF(int code) override;
  // A new shape: its captions, units and size list; the calculated flag goes off.
  void Shape_Changed();

 protected:
  void Build_Own() override;
  void Set_Up() override;
  void Run_Calculation(bool report) override;
  bool Is_Own_File(const std::string& path, const std::string& signature) const override;
};

QWidget* Create_CalcPipeVolume();
QWidget* Create_CalcVolume();

// A "KX50_PPD" file holds a container when its result bound (line 3) is 100 or more; the
// plastic-design files of the same signature carry 5 there.
bool Is_Container_File(const std::string& path);

}  // namespace kx
