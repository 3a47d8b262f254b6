// The Station Calculator: one or two pressure-reduction stages of one or two runs, each run in
// one of six device configurations, drawn as a schematic that follows every choice. It
// calculates, opens, saves and prints nothing; its choices are its last inputs. The schematic's
// content is devices/engine/station_layout.
#pragma once

#include <QWidget>
#include <vector>

#include "app/frame/calc_screen.h"
#include "devices/engine/station_layout.h"

namespace kx {

// The schematic frame, in twips: the pipes and symbols shown.
class Station_Calculator_Schematic : public QWidget {
  Q_OBJECT

 public:
  explicit Station_Calculator_Schematic(QWidget* parent = nullptr);
  void Show(std::vector<int> pipes, std::vector<Station_Symbol> symbols);
  const std::vector<int>& Pipes() const { return pipes_; }
  const std::vector<Station_Symbol>& Symbols() const { return symbols_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> pipes_;
  std::vector<Station_Symbol> symbols_;
};

class CalcStation : public Calc_Screen {
  Q_OBJECT

 public:
  CalcStation();
  Station_Calculator_Schematic* Schematic() const { return schematic_; }
  // Redraws the pipes and the symbols (nothing while loading).
  void Set_Runs();
  void Set_Devices();

  int Stage_Count = 0, Stage1_Runs = 0, Stage2_Runs = 0;

 protected:
  void Run_Calculation(bool report) override;
  void Build_Own() override;
  void Set_Up() override;

 private:
  void List_Click(int index);
  Station_Calculator_Schematic* schematic_ = nullptr;
};

QWidget* Create_CalcStation();

}  // namespace kx
