// The Pipe Flow calculation file ("clc") as layouts: the current one "KX52_CLC", written and
// read, and the seven older ones, read only. The file stores what the screen shows, in the
// units shown; the screen declares these layouts and the frame reads and writes them. The
// plain records below read a file of any version, and write the current one, without a
// screen.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/run_switches.h"
#include "gas/engine/gas_record.h"

namespace kx {

inline const std::string Pipe_Flow_Signature = "KX52_CLC";

// The current layout's input lines, from DAT(1) to the component list; the gas block follows.
const std::vector<File_Line>& Pipe_Flow_Lines();
// The layouts of the older versions, newest first, each with what its version leaves out.
const std::vector<Calc_File_Layout>& Pipe_Flow_Older_Layouts();
// The layout of a signature, the current one included; nullptr for another.
const Calc_File_Layout* Pipe_Flow_Layout(const std::string& signature);

// The signatures a reader exists for, newest first.
const std::vector<std::string>& Pipe_Flow_Signatures();
bool Is_Pipe_Flow_Signature(const std::string& text);

// A number of a DAT field and the decimals entry it is shown with.
struct Stored_Value {
  double Value = 0;
  int Decimals_Entry = 0;
};

// What a calculation file held. Every item is optional: missing or unreadable items stay
// empty, and the screen leaves their fields as they are.
struct Pipe_Flow_File {
  std::string Signature;
  std::optional<int> Result_Dec_Max;       // set: the decimals table grows to it when larger
  std::map<int, int> Decimals;             // Field_Decimals entries read
  std::map<int, Stored_Value> Values;      // DAT index -> number
  std::optional<std::string> Pipe;         // DAT_LST(0)
  std::map<int, std::string> Units;        // UNIT_LST index -> text
  std::optional<int> Eq_Code;              // LST(0) item data (0 for a name no equation has)
  std::optional<std::string> Heat_Method;  // LST(2)
  std::optional<std::string> Sizing_Group; // LST(4)
  std::map<int, int> Checks;               // CK index -> 0/1
  std::optional<int> Unknown_Index;
  std::optional<std::vector<std::string>> Components;  // set: replaces the component list
  std::optional<Gas_Record> Gas;           // the whole record (current and last two layouts)
  std::optional<int> ZF_Method;            // only the compressibility method (older layouts)
  std::optional<std::string> Title, Project_ID, Prepared_By, Reviewed_By;
  std::optional<std::string> Notes;
  // Layouts from "KX41_CLC" down: the screen also sets the default allowable velocity,
  // empties the three project texts and unchecks "Ignore Components".
  bool Older = false;
};

// Reads a file of any known layout from its bytes; `gas` is the record over which the file's
// record is read, with the switches of its opening (Read_Gas_Record). An unknown signature
// reads nothing (Signature stays empty).
Pipe_Flow_File Read_Pipe_Flow_File(std::string_view bytes, const Gas_Record& gas, const Run_Switches& switches);

// Everything the current layout writes.
struct Pipe_Flow_Data {
  int Result_Dec_Max = 106;
  int Input_Dec_Max = 20;
  std::vector<int> Decimals = std::vector<int>(107, 3);
  double Values[20] = {};  // DAT(1) to DAT(19); [0] unused
  std::string Pipe;
  std::map<int, std::string> Units;  // UNIT_LST 0, 1, 2, 3, 4, 5, 7, 9, 12, 14, 100
  int Eq_Code = -1;
  std::string Heat_Method, Sizing_Group;
  int Checks[3] = {0, 0, 0};
  int Unknown_Index = 0;
  std::vector<std::string> Components;
  Gas_Record Gas;
  std::string Title, Project_ID, Prepared_By, Reviewed_By, Notes;
};

void Write_Pipe_Flow_File(Calc_Writer& file, const Pipe_Flow_Data& data);

// The fitting entry an older file's fitting name becomes ("" for an empty name).
std::string Fitting_Entry_Of(std::string name);

}  // namespace kx
