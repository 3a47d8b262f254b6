// The program's own pictures, drawn with QPainter at each size asked (no image files): the
// program's icon for every window's title bar and the start-up notice, and the small images
// of the command buttons that show a picture in place of a caption (the sort buttons of the
// MatchMakers' listings, the row buttons of the input grids, the plot's copy button).
#pragma once

#include <QIcon>
#include <QPixmap>

class QAbstractButton;

namespace kx {

// A gas flame over a flanged pipe on a blue ground, at 16 to 256 pixels.
QIcon Program_Icon();
// The same drawing at one size, for the start-up notice.
QPixmap Program_Picture(int size);

// A kind of file of the program's, for the desktop's file manager: a sheet with a folded corner,
// the kind's name (its extension) across it from 32 pixels up, the program's picture below.
QPixmap File_Kind_Picture(int size, const QString& name);

// "A over Z" (ascending) or "Z over A" (descending) beside a downward arrow.
QIcon Sort_Icon(bool ascending);

// A table of three rows with what the button does to it: a row added at the end, one
// inserted before the marked row, the marked row struck out, the marked row moved.
enum class Row_Image { Add, Insert, Delete, Move };
QIcon Row_Icon(Row_Image image);

// Two sheets, one over the other: a copy to the clipboard.
QIcon Copy_Icon();

// Gives a button its picture in place of its caption. The caption stays the button's
// accessible name; the tooltip and any shortcut are left as they are.
void Show_Picture(QAbstractButton* button, const QIcon& icon, int size = 20);

}  // namespace kx
