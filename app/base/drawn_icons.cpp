#include "app/base/drawn_icons.h"

#include <QAbstractButton>
#include <QFont>
#include <QKeySequence>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <functional>

namespace kx {

namespace {

using Drawing = std::function<void(QPainter&, double)>;  // draws in a square of that side

QPixmap Drawn(const Drawing& draw, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  draw(p, size);
  return pixmap;
}

QIcon Icon_Of(const Drawing& draw, std::initializer_list<int> sizes) {
  QIcon icon;
  for (int size : sizes) icon.addPixmap(Drawn(draw, size));
  return icon;
}

void Draw_Program(QPainter& p, double s) {
  // The ground: a rounded square shading from a light to a deep blue.
  QLinearGradient ground(0, 0, 0, s);
  ground.setColorAt(0, QColor(58, 120, 190));
  ground.setColorAt(1, QColor(20, 52, 100));
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawRoundedRect(QRectF(0.03 * s, 0.03 * s, 0.94 * s, 0.94 * s), 0.18 * s, 0.18 * s);
  // The pipe across the lower part, shaded as a cylinder, with a flange at each end.
  QLinearGradient steel(0, 0.62 * s, 0, 0.84 * s);
  steel.setColorAt(0, QColor(235, 238, 242));
  steel.setColorAt(0.5, QColor(170, 176, 186));
  steel.setColorAt(1, QColor(95, 102, 114));
  p.setBrush(steel);
  p.drawRect(QRectF(0.12 * s, 0.64 * s, 0.76 * s, 0.18 * s));
  for (double x : {0.10, 0.80}) p.drawRoundedRect(QRectF(x * s, 0.60 * s, 0.10 * s, 0.26 * s), 0.02 * s, 0.02 * s);
  // The flame rising from the pipe: an orange tongue round a yellow heart.
  auto tongue = [&](double half_width, double top, double base) {
    QPainterPath path;
    path.moveTo(0.5 * s, top * s);
    path.cubicTo((0.5 + half_width * 1.2) * s, (top + 0.16) * s, (0.5 + half_width) * s, (base - 0.10) * s,
                 0.5 * s, base * s);
    path.cubicTo((0.5 - half_width) * s, (base - 0.10) * s, (0.5 - half_width * 1.2) * s, (top + 0.16) * s,
                 0.5 * s, top * s);
    return path;
  };
  QLinearGradient fire(0, 0.10 * s, 0, 0.60 * s);
  fire.setColorAt(0, QColor(255, 120, 20));
  fire.setColorAt(1, QColor(230, 60, 10));
  p.setBrush(fire);
  p.drawPath(tongue(0.17, 0.10, 0.60));
  p.setBrush(QColor(255, 214, 60));
  p.drawPath(tongue(0.08, 0.30, 0.58));
}

void Draw_File_Kind(QPainter& p, double s, const QString& name) {
  // The sheet, its top right corner folded over.
  const double left = 0.14 * s, right = 0.86 * s, top = 0.04 * s, bottom = 0.96 * s, fold = 0.22 * s;
  QPainterPath sheet;
  sheet.moveTo(left, top);
  sheet.lineTo(right - fold, top);
  sheet.lineTo(right, top + fold);
  sheet.lineTo(right, bottom);
  sheet.lineTo(left, bottom);
  sheet.closeSubpath();
  p.setPen(QPen(QColor(110, 116, 126), std::max(1.0, 0.03 * s)));
  p.setBrush(QColor(250, 251, 253));
  p.drawPath(sheet);
  QPainterPath corner;
  corner.moveTo(right - fold, top);
  corner.lineTo(right - fold, top + fold);
  corner.lineTo(right, top + fold);
  corner.closeSubpath();
  p.setBrush(QColor(214, 219, 226));
  p.drawPath(corner);
  const double picture = (s >= 32 ? 0.46 : 0.62) * s;
  p.save();
  p.translate((s - picture) / 2, bottom - picture - 0.04 * s);
  Draw_Program(p, picture);
  p.restore();
  if (s < 32 || name.isEmpty()) return;
  QFont font;
  font.setBold(true);
  font.setPixelSize(std::max(6, static_cast<int>(0.19 * s)));
  p.setFont(font);
  p.setPen(QColor(20, 52, 100));
  p.drawText(QRectF(left, top + 0.16 * s, right - left, 0.24 * s), Qt::AlignCenter, name);
}

// A blue vertical arrow at x from `top` to `bottom` (fractions of the side), with a head at the
// bottom and, for a two-way arrow, one at the top.
void Draw_Arrow(QPainter& p, double s, double x, double top, double bottom, bool two_way) {
  const QColor blue(30, 90, 200);
  const double head = 0.20;
  p.setPen(QPen(blue, std::max(1.5, 0.09 * s), Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x * s, (top + (two_way ? head : 0)) * s), QPointF(x * s, (bottom - head) * s));
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawPolygon(QPolygonF({QPointF((x - 0.15) * s, (bottom - head - 0.02) * s),
                           QPointF((x + 0.15) * s, (bottom - head - 0.02) * s), QPointF(x * s, bottom * s)}));
  if (two_way)
    p.drawPolygon(QPolygonF({QPointF((x - 0.15) * s, (top + head + 0.02) * s),
                             QPointF((x + 0.15) * s, (top + head + 0.02) * s), QPointF(x * s, top * s)}));
}

void Draw_Sort(QPainter& p, double s, bool ascending) {
  QFont font;
  font.setBold(true);
  font.setPixelSize(std::max(6, static_cast<int>(0.46 * s)));
  p.setFont(font);
  p.setPen(QColor(30, 30, 30));
  const QString top = ascending ? QStringLiteral("A") : QStringLiteral("Z");
  const QString bottom = ascending ? QStringLiteral("Z") : QStringLiteral("A");
  p.drawText(QRectF(0, 0, 0.55 * s, 0.5 * s), Qt::AlignCenter, top);
  p.drawText(QRectF(0, 0.5 * s, 0.55 * s, 0.5 * s), Qt::AlignCenter, bottom);
  // The arrow points the way the list is read, top to bottom.
  Draw_Arrow(p, s, 0.77, 0.06, 0.95, false);
}

// Three rows of a table; `marked` (0 to 2, -1 none) is shaded as the current row.
void Draw_Table(QPainter& p, double s, double left, double right, int marked) {
  const double top = 0.12 * s, row = 0.22 * s;
  for (int r = 0; r < 3; ++r) {
    const QRectF cell(left * s, top + r * row, (right - left) * s, row);
    p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, 0.05 * s)));
    p.setBrush(r == marked ? QColor(255, 230, 140) : QColor(255, 255, 255));
    p.drawRect(cell);
  }
  p.drawLine(QPointF((left + 0.3 * (right - left)) * s, top), QPointF((left + 0.3 * (right - left)) * s, top + 3 * row));
}

void Draw_Plus(QPainter& p, double s, QPointF centre, double half) {
  p.setPen(QPen(QColor(20, 140, 40), std::max(1.5, 0.13 * s), Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(centre.x() - half, centre.y()), QPointF(centre.x() + half, centre.y()));
  p.drawLine(QPointF(centre.x(), centre.y() - half), QPointF(centre.x(), centre.y() + half));
}

void Draw_Row(QPainter& p, double s, Row_Image image) {
  switch (image) {
    case Row_Image::Add:
      Draw_Table(p, s, 0.06, 0.78, -1);
      Draw_Plus(p, s, QPointF(0.76 * s, 0.80 * s), 0.16 * s);
      break;
    case Row_Image::Insert:
      // A new row goes in where the marked one stands.
      Draw_Table(p, s, 0.36, 0.94, 1);
      Draw_Plus(p, s, QPointF(0.17 * s, 0.45 * s), 0.17 * s);
      break;
    case Row_Image::Delete: {
      Draw_Table(p, s, 0.06, 0.94, 1);
      p.setPen(QPen(QColor(210, 30, 30), std::max(1.5, 0.12 * s), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(0.30 * s, 0.30 * s), QPointF(0.70 * s, 0.92 * s));
      p.drawLine(QPointF(0.70 * s, 0.30 * s), QPointF(0.30 * s, 0.92 * s));
      break;
    }
    case Row_Image::Move:
      Draw_Table(p, s, 0.06, 0.66, 1);
      Draw_Arrow(p, s, 0.83, 0.06, 0.88, true);
      break;
  }
}

void Draw_Copy(QPainter& p, double s) {
  p.setPen(QPen(QColor(70, 70, 70), std::max(1.0, 0.06 * s)));
  for (QPointF at : {QPointF(0.10, 0.06), QPointF(0.36, 0.32)}) {
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(at.x() * s, at.y() * s, 0.54 * s, 0.62 * s));
    for (int line = 1; line <= 3; ++line) {
      const double y = (at.y() + 0.14 * line) * s;
      p.drawLine(QPointF((at.x() + 0.10) * s, y), QPointF((at.x() + 0.44) * s, y));
    }
  }
}

}  // namespace

QIcon Program_Icon() {
  static const QIcon icon = Icon_Of(Draw_Program, {16, 24, 32, 48, 64, 128, 256});
  return icon;
}

QPixmap Program_Picture(int size) { return Drawn(Draw_Program, size); }

QPixmap File_Kind_Picture(int size, const QString& name) {
  return Drawn([&name](QPainter& p, double s) { Draw_File_Kind(p, s, name); }, size);
}

QIcon Sort_Icon(bool ascending) {
  return Icon_Of([ascending](QPainter& p, double s) { Draw_Sort(p, s, ascending); }, {16, 20, 24, 32});
}

QIcon Row_Icon(Row_Image image) {
  return Icon_Of([image](QPainter& p, double s) { Draw_Row(p, s, image); }, {16, 20, 24, 32});
}

QIcon Copy_Icon() { return Icon_Of(Draw_Copy, {16, 20, 24, 32}); }

void Show_Picture(QAbstractButton* button, const QIcon& icon, int size) {
  if (!button) return;
  const QString caption = button->text();
  // A mnemonic of the caption stays the button's shortcut once the caption is gone.
  const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
  if (!mnemonic.isEmpty() && button->shortcut().isEmpty()) button->setShortcut(mnemonic);
  QString name = caption;
  name.remove(QLatin1Char('&'));
  if (button->accessibleName().isEmpty()) button->setAccessibleName(name);
  button->setIcon(icon);
  button->setIconSize(QSize(size, size));
  if (auto* tool = qobject_cast<QToolButton*>(button))
    tool->setToolButtonStyle(Qt::ToolButtonIconOnly);  // the caption stays its text
  else
    button->setText(QString());
}

}  // namespace kx
