#include "stations/screens/station_schematic.h"

#include <QBuffer>
#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "app/frame/controls.h"
#include "stations/engine/schematic_geometry.h"

namespace kx {

namespace {

QColor Colour_Of(std::uint32_t bgr, const QWidget* w) {
  if (bgr == Schematic_Text_Colour) return w->palette().color(QPalette::WindowText);
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

QRect Pixels(const Schematic_Picture& p) {
  const auto px = &Station_Schematic::Twips_To_Pixels;
  return {px(p.left), px(p.top), px(p.width), px(p.height)};
}

// A valve body: two triangles point to point, with the regulator's diaphragm case or the
// relief valve's spring bonnet above; an open valve is drawn with its seat lifted.
void Draw_Valve(QPainter& g, const QRect& r, bool regulator, bool open, const QColor& colour) {
  g.setPen(QPen(colour, 1));
  g.setBrush(colour.lighter(160));
  const int cx = r.center().x(), cy = r.top() + r.height() * 2 / 3, half = r.width() / 3, h = r.height() / 5;
  QPainterPath body;
  body.moveTo(cx - half, cy - h);
  body.lineTo(cx, cy);
  body.lineTo(cx - half, cy + h);
  body.closeSubpath();
  body.moveTo(cx + half, cy - h);
  body.lineTo(cx, cy);
  body.lineTo(cx + half, cy + h);
  body.closeSubpath();
  g.drawPath(body);
  g.drawLine(cx, cy, cx, r.top() + r.height() / 4);
  if (regulator) {
    g.drawChord(QRect(cx - half, r.top(), 2 * half, r.height() / 2), 0, 180 * 16);
  } else {
    for (int y = r.top() + 2; y < r.top() + r.height() / 4; y += 3) g.drawLine(cx - 3, y, cx + 3, y + 2);
  }
  if (open) g.drawLine(cx - half / 2, cy - h - 2, cx + half / 2, cy - h - 2);
}

}  // namespace

std::string Station_Picture_Png(int img) {
  if (img != 100 && img != 101 && img != 200 && img != 201) return {};
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // On paper the ink is black, whatever the window's text colour.
    Draw_Valve(g, QRect(0, 0, 32, 32), img < 200, img == 101 || img == 201, Qt::black);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

Station_Schematic::Station_Schematic(QWidget* parent) : QGroupBox(QStringLiteral("Schematic..."), parent) {
  Tag_Control(this, Role::FRM, 100);
  setFixedSize(Twips_To_Pixels(Schematic_Width), Twips_To_Pixels(Schematic_Height));
  for (const Schematic_Line& l : Schematic_Lines()) {
    line_shown_[l.index] = true;
    colour_[l.index] = l.colour;
  }
  for (const Schematic_Picture& p : Schematic_Pictures()) picture_shown_[p.index] = true;
  for (const Schematic_Label& l : Schematic_Labels()) {
    auto* label = new QLabel(QString::fromLatin1(l.caption), this);
    Tag_Control(label, Role::LBL, l.index);
    label->move(Twips_To_Pixels(l.left), Twips_To_Pixels(l.top));
    label->setToolTip(QStringLiteral("Click To Display Associated Data Tab"));
    label->installEventFilter(this);
  }
  Show_Style(-1);
}

void Station_Schematic::Set_Line_Shown(int ln, bool shown) {
  line_shown_[ln] = shown;
  update();
}

bool Station_Schematic::Line_Shown(int ln) const {
  const auto it = line_shown_.find(ln);
  return it != line_shown_.end() && it->second;
}

void Station_Schematic::Set_Picture_Shown(int img, bool shown) {
  picture_shown_[img] = shown;
  update();
}

bool Station_Schematic::Picture_Shown(int img) const {
  const auto it = picture_shown_.find(img);
  return it != picture_shown_.end() && it->second;
}

std::uint32_t Station_Schematic::Line_Colour(int ln) const {
  const auto it = colour_.find(ln);
  return it == colour_.end() ? 0 : it->second;
}

void Station_Schematic::Show_Style(int calc_style) {
  const Schematic_Colours c = Colours_Of_Style(calc_style);
  colour_[200] = c.supply;
  colour_[201] = c.intermediate;
  colour_[202] = c.outlet;
  colour_[203] = c.stack;
  const bool failed = calc_style == 1;
  picture_shown_[100] = !failed;
  picture_shown_[200] = !failed;
  picture_shown_[101] = failed;
  picture_shown_[201] = failed;
  update();
}

std::function<void(bool)> Station_Schematic::Blink_Item(int tab) {
  QPointer<Station_Schematic> self(this);
  auto line = [self](int ln) {
    return [self, ln](bool on) {
      if (self) self->Set_Line_Shown(ln, on);
    };
  };
  auto picture = [self](int img) {
    return [self, img](bool on) {
      if (self) self->Set_Picture_Shown(img, on);
    };
  };
  switch (tab) {
    case 1: return line(200);
    case 3: return line(201);
    case 5: return line(203);
    case 6: return line(202);
    case 2: return picture(Picture_Shown(101) ? 101 : 100);
    case 4: return picture(Picture_Shown(201) ? 201 : 200);
    default: return {};
  }
}

int Station_Schematic::Tab_At(const QPoint& point) const {
  // The device pictures lie over their underlays: only a shown picture answers a click.
  for (const Schematic_Picture& p : Schematic_Pictures())
    if (p.index >= 100 && Picture_Shown(p.index) && Pixels(p).contains(point)) return Tab_Of_Picture(p.index);
  return -1;
}

void Station_Schematic::paintEvent(QPaintEvent* event) {
  QGroupBox::paintEvent(event);
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const auto px = &Twips_To_Pixels;
  for (const Schematic_Line& l : Schematic_Lines()) {
    if (!Line_Shown(l.index)) continue;
    g.setPen(QPen(Colour_Of(colour_[l.index], this), l.width));
    g.drawLine(px(l.x1), px(l.y1), px(l.x2), px(l.y2));
  }
  const QColor grey = Colour_Of(Schematic_Grey, this), ink = palette().color(QPalette::WindowText);
  for (const Schematic_Picture& p : Schematic_Pictures()) {
    const bool underlay = p.index < 100;
    if (!underlay && !Picture_Shown(p.index)) continue;
    const bool regulator = underlay ? p.index == 0 : p.index < 200;
    Draw_Valve(g, Pixels(p), regulator, p.index == 101 || p.index == 201, underlay ? grey : ink);
  }
}

void Station_Schematic::mousePressEvent(QMouseEvent* event) {
  const int tab = Tab_At(event->position().toPoint());
  if (tab >= 0) emit Tab_Asked(tab);
  QGroupBox::mousePressEvent(event);
}

bool Station_Schematic::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress)
    if (auto* label = qobject_cast<QLabel*>(watched)) {
      const int tab = Tab_Of_Label(Control_Index(label));
      if (tab >= 0) emit Tab_Asked(tab);
      return true;
    }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace kx
