// Flashing: an item that blinks on a timer while a condition holds (a schematic part whose tab
// is shown, a tab caption that alternates with an error text). The ticks come from a clock
// that tests replace, so a blink is checked tick by tick without waiting.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace kx {

// What drives a flasher: calls `tick` every interval between Start and Stop.
class Flash_Clock {
 public:
  virtual ~Flash_Clock() = default;
  virtual void Start(int interval_ms, std::function<void()> tick) = 0;
  virtual void Stop() = 0;
};

// A clock that ticks only when told: Advance(n) runs n ticks while started.
class Manual_Flash_Clock : public Flash_Clock {
 public:
  void Start(int interval_ms, std::function<void()> tick) override;
  void Stop() override;
  void Advance(int ticks = 1);
  bool Running() const { return running_; }
  int Interval() const { return interval_; }

 private:
  std::function<void()> tick_;
  bool running_ = false;
  int interval_ = 0;
};

// The clock every new flasher gets: a QTimer unless a maker is installed (tests install one
// that hands out Manual_Flash_Clock); an empty maker restores the timer.
void Set_Flash_Clock_Maker(std::function<std::unique_ptr<Flash_Clock>()> maker);

// One flashing item. Start shows it hidden on the first tick, shown on the second and so on;
// Stop (or a tick on which `holds` is false) ends the blink and leaves it shown.
class Flasher : public QObject {
 public:
  Flasher(QObject* parent, int interval_ms);
  ~Flasher() override;

  // `show(false)` hides the item, `show(true)` shows it. `holds`, when given, is asked on
  // every tick; false stops the flashing. A running flash of another item ends first.
  void Start(std::function<void(bool shown)> show, std::function<bool()> holds = {});
  // The common case: a control's visibility.
  void Start_Blink(QWidget* control, std::function<bool()> holds = {});
  void Stop();
  void Tick();
  bool Running() const { return running_; }
  // 0: the next tick hides the item; 1: the next tick shows it again.
  int Phase() const { return phase_; }
  int Interval() const { return interval_; }
  void Set_Clock(std::unique_ptr<Flash_Clock> clock);

 private:
  std::unique_ptr<Flash_Clock> clock_;
  std::function<void(bool)> show_;
  std::function<bool()> holds_;
  int interval_;
  int phase_ = 0;
  bool running_ = false;
};

}  // namespace kx
