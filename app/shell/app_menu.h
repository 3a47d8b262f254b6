// The Applications menu: up to ten programs, documents or web and FTP locations of the
// user's choice, with the dialogs that add and delete them.
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace kx {

// Starts entry n (1..10) of the Applications list by the kind its path names.
void Launch_App_Entry(int n);
// Starts the desktop's calculator; a beep when there is none.
void Start_Calculator();

// The add dialog (form number 80), caption "Application Properties...".
class App_Add : public QDialog {
  Q_OBJECT
 public:
  explicit App_Add(QWidget* parent = nullptr);
  QLineEdit* DAT(int i) const { return dat_[i]; }

 protected:
  void done(int result) override;

 private:
  void Select_Path();
  void Close_Clicked();
  QLineEdit* dat_[2];
};

// The delete dialog (form number 81), caption "Select Application To Delete...".
class App_Del : public QDialog {
  Q_OBJECT
 public:
  explicit App_Del(QWidget* parent = nullptr);
  QListWidget* LST() const { return list_; }

 protected:
  void done(int result) override;

 private:
  void Delete_Clicked();
  QListWidget* list_;
};

// Show the dialogs modally; true when the list changed.
bool Show_App_Add();
bool Show_App_Del();

}  // namespace kx
