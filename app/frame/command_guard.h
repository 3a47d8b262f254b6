// Every command a user gives (a button, a list pick, a grid click) runs through one guard: a
// fault inside it (an engine's exception, a value no method holds) ends the command with a
// message, never the program. A calculation screen's commands go through Calc_Screen::Guarded,
// which also empties the results the fault left; a dialog's or a picker's through
// Guarded_Command.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace kx {

// The message a fault in a command shows where its window names no other.
extern const std::string Command_Fault_Text;

// Runs `step`; whatever it throws is caught: the wait cursor goes, `on_fault` tidies what the
// step left, and `message` is shown. False after a fault.
bool Run_Guarded_Command(const std::function<void()>& step, const std::string& message = Command_Fault_Text,
                         const std::function<void()>& on_fault = {});

// A slot for QObject::connect that runs `f` through Run_Guarded_Command with `run`, handing it
// the signal's arguments where it takes them.
template <class F, class Runner>
auto Guarded_Slot(F f, Runner run) {
  return [f = std::move(f), run = std::move(run)](auto... args) {
    run([&] {
      // Only the two calls a slot makes: Qt's count of a slot's arguments also tries lists the
      // slot takes none of, which must still compile (clang checks them).
      if constexpr (std::is_invocable_v<F&, decltype(args)...>)
        f(args...);
      else if constexpr (std::is_invocable_v<F&>)
        f();
    });
  };
}

template <class F>
auto Guarded_Command(F f) {
  return Guarded_Slot(std::move(f), [](const std::function<void()>& step) { Run_Guarded_Command(step); });
}

}  // namespace kx
