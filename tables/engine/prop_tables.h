// The property tables held in memory for the calculations (pipe, regulator, relief valve,
// fitting, valve, meter, excess-flow valve), their loading from the Properties folder and
// the lookups by size/type code.
//
// Element 0 of every table is the file's header record. Pipe, fitting, meter and EFV counts
// are row counts (rows 1..count); the regulator and relief-valve counts are record counts
// with the header (rows 1..count-1, and element count is a blank record). The valve table is
// walked to its last element. A failed reload keeps the earlier rows but clears the flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/notices.h"
#include "tables/engine/records.h"

namespace kx {

// Per pipe row: what automatic pipe sizing needs, already in inches and as a fraction.
struct Pipe_Size_Entry {
  std::int16_t use_sizing = 0;
  std::int16_t sizing_group = 0;
  float id_inches = 0;
  float roughness_inches = 0;
  float efficiency = 0;  // fraction
  std::int16_t row = 0;
};

struct Prop_Table_State {
  std::vector<Pipe_Record> pipe;
  std::vector<Pipe_Size_Entry> pipe_size_index;
  int pipe_count = 0;
  bool pipe_loaded = false;

  std::vector<Reg_Record> regulator;
  int reg_count = 0;
  bool reg_loaded = false;

  std::vector<Relief_Record> relief;
  int relief_count = 0;
  bool relief_loaded = false;

  std::vector<Fitting_Record> fitting;
  int fitting_count = 0;
  bool fitting_loaded = false;

  std::vector<Valve_Record> valve;
  bool valve_loaded = false;

  std::vector<Meter_Record> meter;
  int meter_count = 0;
  bool meter_loaded = false;

  std::vector<EFV_Record> efv;
  int efv_count = 0;
  bool efv_loaded = false;
};

// The loaded tables (the editor and tests may set them directly).
Prop_Table_State& Prop_Tables();

inline const std::vector<Pipe_Record>& Pipe_Table() { return Prop_Tables().pipe; }
inline const std::vector<Pipe_Size_Entry>& Pipe_Size_Index() { return Prop_Tables().pipe_size_index; }
inline int Pipe_Count() { return Prop_Tables().pipe_count; }
inline bool Pipe_Loaded() { return Prop_Tables().pipe_loaded; }
inline const std::vector<Reg_Record>& Regulator_Table() { return Prop_Tables().regulator; }
inline int Reg_Count() { return Prop_Tables().reg_count; }
inline bool Reg_Loaded() { return Prop_Tables().reg_loaded; }
inline const std::vector<Relief_Record>& Relief_Table() { return Prop_Tables().relief; }
inline int Relief_Count() { return Prop_Tables().relief_count; }
inline bool Relief_Loaded() { return Prop_Tables().relief_loaded; }
inline const std::vector<Fitting_Record>& Fitting_Table() { return Prop_Tables().fitting; }
inline int Fitting_Count() { return Prop_Tables().fitting_count; }
inline bool Fitting_Loaded() { return Prop_Tables().fitting_loaded; }
inline const std::vector<Valve_Record>& Valve_Table() { return Prop_Tables().valve; }
inline bool Valve_Loaded() { return Prop_Tables().valve_loaded; }
inline const std::vector<Meter_Record>& Meter_Table() { return Prop_Tables().meter; }
inline int Meter_Count() { return Prop_Tables().meter_count; }
inline bool Meter_Loaded() { return Prop_Tables().meter_loaded; }
inline const std::vector<EFV_Record>& EFV_Table() { return Prop_Tables().efv; }
inline int EFV_Count() { return Prop_Tables().efv_count; }
inline bool EFV_Loaded() { return Prop_Tables().efv_loaded; }

// The base name of a kind's table in the settings, and its full path in the Properties
// folder (Properties_Dir + name + extension).
const std::string& Prop_Table_Name(Table_Kind kind);
void Set_Prop_Table_Name(Table_Kind kind, const std::string& name);
std::string Prop_Table_Path(Table_Kind kind);

// Loads the seven tables in the order pipe, regulator, relief valve, fitting, valve, meter,
// EFV; each loader finds at most one message and the next loader runs regardless. Returns
// the messages found, in that order, for the caller to show.
[[nodiscard]] Notices Load_Prop_Tables();
// Makes the loaded tables the source of the equipment lists (done by every load).
void Install_Equip_Source();
[[nodiscard]] Notices Load_Pipe_Table();
[[nodiscard]] Notices Load_Reg_Table();
[[nodiscard]] Notices Load_Relief_Table();
[[nodiscard]] Notices Load_Fitting_Table();
[[nodiscard]] Notices Load_Valve_Table();
[[nodiscard]] Notices Load_Meter_Table();
[[nodiscard]] Notices Load_EFV_Table();

// What a table reader found. A file whose length is not a whole number of records (cut off
// or not a table of this kind) is read as far as it goes and marked damaged.
struct Table_Read_Result {
  bool opened = false;
  bool damaged = false;
  int rows = 0;
  long long left_out = 0;  // records past the 16-bit record numbers, never loaded
};
// Readers of the current versions and the converters of older ones, by full path.
Table_Read_Result Read_Pipe_Table(const std::string& path);
Table_Read_Result Read_Reg_Table(const std::string& path);
Table_Read_Result Read_Relief_Table(const std::string& path);
Table_Read_Result Read_Fitting_Table(const std::string& path);
Table_Read_Result Read_Valve_Table(const std::string& path);
Table_Read_Result Read_Meter_Table(const std::string& path);
Table_Read_Result Read_EFV_Table(const std::string& path);
Table_Read_Result Convert_Reg_KX50(const std::string& path);
Table_Read_Result Convert_Reg_KX51(const std::string& path);
Table_Read_Result Convert_Reg_KX52(const std::string& path);
Table_Read_Result Convert_Reg_KX53(const std::string& path);
Table_Read_Result Convert_Relief_KX52(const std::string& path);
Table_Read_Result Convert_Fitting_KX52(const std::string& path);
Table_Read_Result Convert_Meter_KX53(const std::string& path);

// ---- lookups by size/type code (exact after cutting at NUL / trailing blanks; the first
// row in table order wins). Outputs are left unchanged when nothing is found. -----------
bool Get_Pipe_Data(const std::string& code, float& od, float& wall, float& id, float& roughness,
                   float& efficiency, float& smys);
bool Get_Fitting_Data(const std::string& code, float& equiv_dia, float& equiv_length,
                      float& roughness, float& efficiency);
bool Get_EFV_Data(const std::string& code, float& equiv_dia, float& equiv_length,
                  float& roughness, float& efficiency, std::string& data_table);
// With a unit: the inside diameter and roughness in that unit. With an empty unit: the
// values as stored, and the unit set to the row's D,R,T field as stored (padding included).
bool Get_Pipe_ID_Roughness(const std::string& code, float& id, float& roughness,
                           std::string& unit);
// Row 1..Pipe_Count of the code; -1 when absent; 0 when the pipe table is not loaded.
int Find_Pipe_Index(const std::string& code);
std::string Get_Pipe_Material(const std::string& code);
// Row of the code in the regulator (kind Regulator) or relief-valve table (kind Relief);
// 0 when empty, absent or another kind.
int Find_Device_Index(Table_Kind kind, const std::string& code);

}  // namespace kx
