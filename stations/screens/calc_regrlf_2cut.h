// The Regulator & Relief Valve System - 2 Stage screen (form 47): two regulator stages in
// series, each with its supply piping, regulator, intermediate piping, relief valve and stack,
// sharing the outlet piping; declared on the station frame with a tab control per stage.
#pragma once

#include "stations/screens/station_screen.h"

namespace kx {

class CalcRegRlf2Cut : public Station_Screen {
  Q_OBJECT

 public:
  CalcRegRlf2Cut();
  // The record its reports print from: the frame's, with the drawing above the tabs as
  // shown, printed with its blinking item shown.
  Calc_Print_Data Report_Record() override;

 protected:
  // A two-stage station of another declaration (tests: a calculation of their own).
  CalcRegRlf2Cut(Screen_Spec spec, Station_Parts parts);
  void Build_Own() override;
  void Inputs_Cleared() override;
  Station_Run Calculate_Station(const Calc_Snapshot& in) override;
};

Screen_Spec RegRlf2Cut_Spec();
Station_Parts RegRlf2Cut_Parts();

QWidget* Create_CalcRegRlf2Cut();

}  // namespace kx
