// The Station MatchMaker: the saved station files of the Files folder, of the chosen station
// type, whose design limits cover a duty (List Matching Stations) or that are marked for
// matching (List All Stations), in a nine-column grid; a click on a listed file name opens the
// station, on a drawing name the drawing. The listing lies in stations/engine/station_match.
#pragma once

#include <QPointer>

#include "devices/screens/match_screen.h"

namespace kx {

class MatchSta : public Match_Screen {
  Q_OBJECT

 public:
  MatchSta();
  // 0 regulator & monitor ("mon"), 1 regulator & relief valve ("rrs"), -1 none chosen.
  int Station_Type() const;
  void Turn_On_Match(int style) override;
  // A listed station file opened in its station screen; a drawing opened on the desktop.
  void Open_Station(const std::string& name);
  void Open_Drawing(const std::string& name);
  Calc_Screen* Station_Window() const { return station_; }

 protected:
  void Set_Up() override;
  void Grid_Clicked(int row, int col) override;
  void Grid_Double_Clicked(int row, int col) override;

 private:
  QPointer<Calc_Screen> station_;  // the station window listed files open in
  int station_type_ = -1;
};

QWidget* Create_MatchSta();

}  // namespace kx
