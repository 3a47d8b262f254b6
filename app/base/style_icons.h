// The style's standard icons, made once. Qt's styles decode an icon's pictures each time one is
// asked for, and every file dialog asks for a dozen (its tool buttons, its side bar): about a
// fifth of the time it takes to open the Open or Save dialog.
#pragma once

namespace kx {

// Makes the application's style (the desktop's, or the one the command line named) keep each
// standard icon it gives. Called once, before the first window.
void Keep_Style_Icons();

}  // namespace kx
