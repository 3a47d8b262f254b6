// The items and values that the device data view shows for one row of a loaded property
// table, in the words of the program: one row list per equipment kind, each item naming its
// field, its number format and how its unit text is taken.
#pragma once

#include <string>
#include <vector>

namespace kx {

// The view's own numbering of the kinds.
enum Show_Device_Kinds : int {
  Show_Regulator = 0,
  Show_Relief = 1,
  Show_Pipe = 2,
  Show_Valve = 3,
  Show_Fitting = 5,
  Show_Meter = 7,
  Show_EFV = 8,
};

struct Device_Row {
  std::string label, value;
  bool operator==(const Device_Row&) const = default;
};

struct Device_Data {
  std::string caption;  // the window caption: the kind's prefix, the code and "..."
  std::vector<Device_Row> rows;
};

// The caption prefix of a kind ("Regulator Data - "); empty for a kind the view has not.
std::string Device_Caption_Prefix(int kind);
// The kind's subfolder of the data-sheet folder ("relief/"); empty for others.
std::string Specification_Folder(int kind);

// Row `index` of the kind's table. capacity is the caller's capacity text; the regulator
// and relief-valve lists show it in a row of its own when it is not empty. A kind the view
// has not, or a row outside the table, gives the view's own caption and no rows.
Device_Data Device_Data_Of(int kind, int index, const std::string& capacity = {});
// The rows of a meter (those of Device_Data_Of for Show_Meter).
std::vector<Device_Row> Meter_Data_Rows(int index);

}  // namespace kx
