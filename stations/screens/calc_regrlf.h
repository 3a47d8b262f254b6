// The Regulator & Relief Valve System screen (form 26): the base member of the station screens.
#pragma once

#include <string>
#include <vector>

#include "stations/screens/station_screen.h"

namespace kx {

class CalcRegRlf : public Station_Screen {
  Q_OBJECT

 public:
  CalcRegRlf();

 private:
  const Station_Screen* self_ = nullptr;  // for the share rules that ask the screen's own state
};

Screen_Spec RegRlf_Spec(const Station_Screen* const* screen);
Station_Parts RegRlf_Parts();
// The group's share links of a station screen with the publisher kinds each role is taken
// from; `screen` names the screen whose stack check decides whether its outlet is taken.
std::vector<Share_Link> Station_Share_Links(const std::string& window_name, const Station_Screen* const* screen);

QWidget* Create_CalcRegRlf();

}  // namespace kx
