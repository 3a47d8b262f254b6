// The style's standard icons, made once. Qt's styles decode an icon's pictures each time one is
// asked for, and every file dialog asks for a dozen (its tool buttons, its side bar): about a
// fifth of the time it takes to open the Open or Save dialog. And the application's texts laid
// out as the reports lay theirs out, without shaping where the script needs none.
#pragma once

namespace kx {

// Makes the application's style (the desktop's, or the one the command line named) keep each
// standard icon it gives. Called once, before the first window.
void Keep_Style_Icons();

// Makes the application's font lay out the texts of scripts that need no shaping (the screens'
// captions, numbers and units) from the font's own character map and kerning, as the reports
// are; a script that needs shaping still has it. Shaping each caption took a tenth of the time
// of opening and working a screen. Called once, before the first window.
void Keep_Text_Unshaped();

}  // namespace kx
