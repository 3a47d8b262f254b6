// Apply mode: a screen opens another one for the user to work in and waits, letting window
// events run, until that screen hands a value back (its "&Apply..." command) or is left with
// Cancel, both of which clear the caller's flag. The wait also ends, with the flag cleared
// and nothing handed back, when the opened window is closed another way (its close box, the
// main window closing). One wait runs at a time: a second request while one runs is refused.
#pragma once

class QWidget;

namespace kx {

// The caption of Close while a screen works for another one.
inline constexpr const char* Apply_Caption = "&Apply...";

// Waits while `flag` is non-zero and `opened` is open. True when the opened screen cleared
// the flag (Apply or Cancel); false when it was closed otherwise or when another wait is
// already running (nothing is waited for then).
bool Wait_For_Apply(QWidget* opened, int& flag);
bool Apply_Wait_Running();

}  // namespace kx
