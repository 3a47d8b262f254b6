// What building a screen's window from its declaration (app/frame/screen_build.cpp) shares with
// the rest of the frame.
#pragma once

#include "app/frame/calc_screen.h"

class QWidget;

namespace kx {

// An input's colours, lock and tooltip: the field's own entry tooltip where it has one.
void Style_Field_Input(QWidget* control, int style, const Field_Spec& f);

// A command button's caption and tooltip where its declaration gives none.
struct Command_Text {
  const char* caption;
  const char* tooltip;
};
Command_Text Text_Of(Command c);

}  // namespace kx
