// The folder settings dialog " Path Settings..." (form number 43): one tab per working
// folder, a folder picker, and Close to apply. Modal.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QTabWidget;

namespace kx {

class Set_Path : public QDialog {
  Q_OBJECT
 public:
  explicit Set_Path(QWidget* parent = nullptr);
  QTabWidget* TB() const { return tb_; }
  QLineEdit* TXT(int i) const { return txt_[static_cast<size_t>(i)]; }
  // Picks a folder for the current tab with a folder dialog.
  void Pick_Folder();
  void Close_Clicked();

 protected:
  void done(int result) override;

 private:
  void Tab_Rule(int tab);
  QTabWidget* tb_;
  std::array<QLineEdit*, 4> txt_{};
};

// Shows the dialog modally on the given tab (0 files, 1 ini, 2 property tables,
// 3 specifications).
void Show_Set_Path(int tab);

}  // namespace kx
