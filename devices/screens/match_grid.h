// The matching-devices list of the device screens: the "List Matching ..." button and the
// grid below a screen's results, the empty list, the list filled with the matches (each row
// keeping the device's table row), and the list printed in a report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devices/engine/device_match.h"

class QGroupBox;
class QString;
class QPushButton;
class QTableWidget;

namespace kx {

class Report_Run;

struct Match_Grid {
  QPushButton* button = nullptr;  // CMD(6)
  QTableWidget* grid = nullptr;   // GRD
};

// Adds the button (CMD 6) and the grid under the frame's rows; Enter in the grid moves on.
Match_Grid Add_Match_Grid(QGroupBox* frame, const QString& caption, const QString& tooltip);
// The empty list: headings and three empty rows, the grid and the button disabled.
void Make_Match_Grid(const Match_Grid& g, int code_column_width);
// The list of the matches, each row with its device's table row; the grid is enabled.
void Fill_Match_Grid(const Match_Grid& g, const std::vector<Device_Match>& matches,
                     const std::function<std::string(int row)>& code_of);
// The table row a grid row keeps: 0 for a heading or an empty row.
int Match_Grid_Row(const Match_Grid& g, int grid_row);
// "Matching Valves..." and the rows, heading first, when a list is shown.
void Print_Match_Grid(Report_Run& run, const Match_Grid& g);

}  // namespace kx
