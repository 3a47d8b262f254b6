// The preference settings window "Preference Settings..." (form number 32): check and match
// limits, the preference switches and the regulatory code. Modeless, one instance; values
// are stored only by Close. Its field decimals live in SetPref.ini in the Ini folder.
#pragma once

#include <QWidget>
#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace kx {

// The field decimals of SetPref.ini (signatures "KX50_LMT" and "KX40_LMT", alike after the
// signature): each count the file holds, bounded to 0-15, over the one given; what it lacks
// stays. The bytes written are of today's signature.
void Read_Pref_Decimals(const std::string& path, std::array<int, 8>& decimals);
std::string Pref_Decimals_Bytes(const std::array<int, 8>& decimals);

class Set_Pref : public QWidget {
  Q_OBJECT
 public:
  explicit Set_Pref(QWidget* parent = nullptr);
  ~Set_Pref() override;

  QTabWidget* TB() const { return tb_; }
  QLineEdit* DAT(int i) const { return dat_[static_cast<size_t>(i)]; }
  QCheckBox* CK(int i) const { return ck_[static_cast<size_t>(i)]; }
  QComboBox* LST6() const { return lst6_; }
  QLabel* UNITS7() const { return units7_; }
  QListWidget* PREF_LST() const { return pref_lst_; }
  QListWidget* CODE_LST() const { return code_lst_; }
  const std::array<int, 8>& Decimals() const { return decimals_; }

  void Close_Clicked();
  void Close_Window();
  void Edit_Field_Decimals(int i);
  // The readers of SetPref.ini (signatures "KX50_LMT" and "KX40_LMT").
  void Get_KX50(const std::string& path);
  void Get_KX40(const std::string& path) { Get_KX50(path); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load_Values();
  void Sonic_Rule();
  void Write_Settings_File();

  QTabWidget* tb_;
  std::array<QLineEdit*, 8> dat_{};
  std::array<QCheckBox*, 2> ck_{};
  QComboBox* lst6_;
  QLabel* units7_;
  QListWidget* pref_lst_;
  QListWidget* code_lst_;
  std::array<int, 8> decimals_{3, 3, 3, 3, 3, 3, 3, 3};
  bool written_ = false;
};

// Shows the one instance on the given tab (0 limits, 1 preferences, 2 regulatory code).
Set_Pref* Show_Set_Pref(int tab);

}  // namespace kx
