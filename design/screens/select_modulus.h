// The External Loading screen's soil-modulus pickers: native soil moduli (SelectNativeModulus)
// and backfill moduli (SelectBackfillModulus), modal tables whose moduli are shown in the
// caller's unit. A click marks one modulus cell yellow; Apply hands its text back.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "design/engine/soil_modulus.h"

class QTableWidget;

namespace kx {

// The exchange with the caller: its modulus text and unit, the depth unit of the backfill
// table. Modulus_Value holds the picked cell's text after Apply (Dialog_Flag 0).
std::string& Modulus_Value();
std::string& Modulus_Unit();
std::string& Cover_Depth_Unit();

class Select_Modulus : public QDialog {
  Q_OBJECT

 public:
  // Backfill table when `backfill`, else native; built from the exchange values.
  explicit Select_Modulus(bool backfill, QWidget* parent = nullptr);
  QTableWidget* Grid() const { return grid_; }
  Modulus_Cell Selected() const { return selected_; }
  void Select_Cell(int row, int col);
  void Apply();
  void Cancel();

 private:
  bool backfill_;
  QTableWidget* grid_ = nullptr;
  Modulus_Cell selected_;
};

// Shows the picker modally over the exchange values; true when a value was applied (then in
// Modulus_Value).
bool Pick_Modulus(bool backfill);

}  // namespace kx
