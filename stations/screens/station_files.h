// The station files on the station screens: the layouts of stations/engine/station_file.h
// (monitor_file.h, two_stage_file.h) declared on a screen, so that the frame writes the current files and
// last inputs ("<window name>.ini") and reads every older version by its signature. Open reads
// a file and sets the file path and caption; the readers below, for the station MatchMaker,
// read a file into the screen and leave both as they are.
#pragma once

#include <string>

namespace kx {

struct Screen_Spec;
class Calc_Screen;

// Decimals bounds, the current lines, the lines after the gas block and the older layouts of
// the regulator and relief-valve station, and of the regulator and monitor station. The
// signatures are the catalogue row's.
void Declare_Station_Files(Screen_Spec& spec);
void Declare_Monitor_Files(Screen_Spec& spec);
// And of the two-stage station: its decimals in three ranges of results.
void Declare_Two_Stage_Files(Screen_Spec& spec);

// A station file read into the screen (by the layout of the signature it carries); false when
// it cannot be opened. The screen's file path and caption stay as they were.
bool Get_KX55(Calc_Screen& screen, const std::string& path);
bool Get_KX54(Calc_Screen& screen, const std::string& path);
bool Get_KX53(Calc_Screen& screen, const std::string& path);
bool Get_KX52(Calc_Screen& screen, const std::string& path);

}  // namespace kx
