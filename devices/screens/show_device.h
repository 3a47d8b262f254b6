// The device data view: one row of a loaded property table as a two-column grid of items
// and values, which the user can copy, print, use to open the row's sizing table or
// data-sheet document, and, when the caller asks for it, take with Select/Apply.
// It is modal and opened only through Show_Device_Dialog; unlike the pickers it leaves
// Dialog_Flag at -1 after Select/Apply and at 0 after Close.
#pragma once

#include <QDialog>
#include <string>

class QPushButton;
class QTableWidget;

namespace kx {

struct Show_Device_Request;

inline constexpr int Show_Device_Form = 82;

// The sizing table the sizing-table editor opens when it loads (set by a double-click on a
// "Sizing Table" row; never cleared).
std::string& Size_Table_To_Open();

class ShowDevice_Modal : public QDialog {
  Q_OBJECT

 public:
  // Loads the window for the kind, row and capacity text of Show_Device_Globals.
  explicit ShowDevice_Modal(QWidget* parent = nullptr);

  QTableWidget* GRD() const { return grid_; }
  QPushButton* cmd(int index) const;

  void Make_Grid();
  void Make_Reg_Grid();
  void Make_Rlf_Grid();
  void Make_Pipe_Grid();
  void Make_Valve_Grid();
  void Make_Fitting_Grid();
  void Make_Meter_Grid();
  void Make_EFV_Grid();

  void Copy_Clipboard();
  void Print_Calc();
  // The double-click actions on a grid row.
  void Row_Double_Clicked(int row);

  void done(int result) override;

 private:
  void Build_Grid(int kind);
  void Show_Specification(const std::string& name);
  void Print_Clicked();

  QTableWidget* grid_ = nullptr;
  QPushButton* select_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* close_ = nullptr;
  bool applied_ = false;
};

// Fills a grid with the rows of a meter (the meter screens show them too), its columns
// measured without padding.
void Make_Meter_Data_Grid(QTableWidget* grid, int row);

// Shows the view for a request of Show_Device_Dialog (the frame's device view).
void Show_Device_Modal(const Show_Device_Request& request);

// Plugs the device view and the fitting picker into the frame and the component dialog.
void Install_Device_Dialogs();

// The catalogue's factory: a new, not yet shown ShowDevice_Modal.
QWidget* Create_ShowDevice_Modal();

}  // namespace kx
