#include "stations/screens/station_files.h"

#include "app/frame/calc_files.h"
#include "app/frame/calc_screen.h"
#include "stations/engine/monitor_file.h"
#include "stations/engine/station_file.h"
#include "stations/engine/two_stage_file.h"

namespace kx {

void Declare_Station_Files(Screen_Spec& s) {
  s.input_decimals_max = Station_Input_Decimals_Max;
  s.result_decimals_max = Station_Result_Decimals_Max;
  s.written_result_decimals_max = Station_File_Result_Decimals_Max;
  s.file_lines = Station_Lines();
  s.gas_record = true;
  s.file_lines_after_gas = Station_After_Gas_Lines();
  s.older_layouts = Station_Older_Layouts(Pipe_Eq_Code);
}

void Declare_Monitor_Files(Screen_Spec& s) {
  s.input_decimals_max = Monitor_Input_Decimals_Max;
  s.result_decimals_max = Monitor_Result_Decimals_Max;
  s.written_result_decimals_max = Monitor_Result_Decimals_Max;  // whatever a file brought
  s.file_lines = Monitor_Lines();
  s.gas_record = true;
  s.file_lines_after_gas = Monitor_After_Gas_Lines();
  s.older_layouts = Monitor_Older_Layouts(Pipe_Eq_Code);
}

void Declare_Two_Stage_Files(Screen_Spec& s) {
  s.input_decimals_max = Two_Stage_Input_Decimals_Max;
  s.result_decimals_max = Two_Stage_Result_Decimals_Max;
  s.written_result_decimals_max = Two_Stage_Result_Decimals_Max;  // whatever a file brought
  s.result_range_maxes = Two_Stage_Range_Maxes;
  s.file_lines = Two_Stage_Lines();
  s.gas_record = true;
  s.older_layouts = Two_Stage_Older_Layouts(Pipe_Eq_Code);
}

// Each reads the file by its own signature's layout, so a file handed to the wrong reader is
// still read as what it is; Read_Calc_File leaves the path and the caption to Open.
bool Get_KX55(Calc_Screen& screen, const std::string& path) { return screen.Read_Calc_File(path); }
bool Get_KX54(Calc_Screen& screen, const std::string& path) { return screen.Read_Calc_File(path); }
bool Get_KX53(Calc_Screen& screen, const std::string& path) { return screen.Read_Calc_File(path); }
bool Get_KX52(Calc_Screen& screen, const std::string& path) { return screen.Read_Calc_File(path); }

}  // namespace kx
