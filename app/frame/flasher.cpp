#include "app/frame/flasher.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kx {

namespace {

class Timer_Clock : public Flash_Clock {
 public:
  void Start(int interval_ms, std::function<void()> tick) override {
    timer_.disconnect();
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(tick));
    timer_.start(interval_ms);
  }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

std::function<std::unique_ptr<Flash_Clock>()>& Clock_Maker() {
  static std::function<std::unique_ptr<Flash_Clock>()> maker;
  return maker;
}

std::unique_ptr<Flash_Clock> New_Clock() {
  if (Clock_Maker()) return Clock_Maker()();
  return std::make_unique<Timer_Clock>();
}

}  // namespace

void Manual_Flash_Clock::Start(int interval_ms, std::function<void()> tick) {
  interval_ = interval_ms;
  tick_ = std::move(tick);
  running_ = true;
}

void Manual_Flash_Clock::Stop() { running_ = false; }

void Manual_Flash_Clock::Advance(int ticks) {
  for (int i = 0; i < ticks && running_; ++i)
    if (tick_) tick_();
}

void Set_Flash_Clock_Maker(std::function<std::unique_ptr<Flash_Clock>()> maker) { Clock_Maker() = std::move(maker); }

Flasher::Flasher(QObject* parent, int interval_ms) : QObject(parent), clock_(New_Clock()), interval_(interval_ms) {}

Flasher::~Flasher() {
  if (clock_) clock_->Stop();
}

void Flasher::Set_Clock(std::unique_ptr<Flash_Clock> clock) {
  const bool was = running_;
  if (clock_) clock_->Stop();
  clock_ = std::move(clock);
  if (was && clock_) clock_->Start(interval_, [this] { Tick(); });
}

void Flasher::Start(std::function<void(bool)> show, std::function<bool()> holds) {
  Stop();
  show_ = std::move(show);
  holds_ = std::move(holds);
  phase_ = 0;
  running_ = true;
  if (clock_) clock_->Start(interval_, [this] { Tick(); });
}

void Flasher::Start_Blink(QWidget* control, std::function<bool()> holds) {
  QPointer<QWidget> item(control);
  Start([item](bool shown) {
    if (item) item->setVisible(shown);
  },
        std::move(holds));
}

void Flasher::Stop() {
  if (clock_) clock_->Stop();
  const bool was = running_;
  running_ = false;
  phase_ = 0;
  if (was && show_) show_(true);
}

void Flasher::Tick() {
  if (!running_) return;
  if (holds_ && !holds_()) {
    Stop();
    return;
  }
  if (show_) show_(phase_ != 0);
  phase_ = phase_ == 0 ? 1 : 0;
}

}  // namespace kx
