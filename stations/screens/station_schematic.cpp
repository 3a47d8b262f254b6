/*
 * Draws a station's pipes, valves and part labels from a declared geometry, and turns clicks on
 * them into requests for a tab. The geometry stays as given; what changes is kept in maps by line
 * or picture number (shown, colour), filled by the constructor, written by the setters and read by
 * painting, clicks, blinking and the snapshot. Geometry is in twips and becomes pixels only for
 * the screen, while State() hands the twips on for printing. Numbers from 100 up are the parts
 * that can be hidden, clicked and printed as pictures; lower-numbered pictures are underlays that
 * stay painted.
 */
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
#include <algorithm>

#include "app/frame/controls.h"
#include "stations/engine/station_calc.h"

namespace kx {

namespace {

// The low byte is red, so 0x0000FF gives (255, 0, 0). The text colour is tested first because it
// stands for the caller's ink and not for a colour of its own.
QColor Colour_Of(std::uint32_t bgr, const QColor& ink) {
  if (bgr == Schematic_Text_Colour) return ink;
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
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
    // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse; its
    // flat side lies at a quarter of the height, where the stem ends.
    g.drawChord(QRect(cx - half, r.top(), 2 * half, r.height() / 2), 0, 180 * 16);
  } else {
    for (int y = r.top() + 2; y < r.top() + r.height() / 4; y += 3) g.drawLine(cx - 3, y, cx + 3, y + 2);
  }
  if (open) g.drawLine(cx - half / 2, cy - h - 2, cx + half / 2, cy - h - 2);
}

// A picture in its colour; one of two colours is drawn half by half.
void Draw_Picture(QPainter& g, const QRect& r, const Schematic_Picture& p, const QColor& ink) {
  const bool regulator = p.shape == Schematic_Picture::Shape::Regulator;
  if (!p.split) {
    Draw_Valve(g, r, regulator, p.open, Colour_Of(p.colour, ink));
    return;
  }
  // Both passes draw the whole valve in the same rectangle and only the clip differs, so the
  // halves meet exactly. The second clip replaces the first, and restore() drops it so that later
  // drawing is not cut.
  g.save();
  g.setClipRect(QRect(r.left(), r.top(), r.width() / 2, r.height()));
  Draw_Valve(g, r, regulator, p.open, Colour_Of(p.colour, ink));
  // The right half takes the remainder, so an odd width loses no column: 33 splits into 16 and 17.
  g.setClipRect(QRect(r.left() + r.width() / 2, r.top(), r.width() - r.width() / 2, r.height()));
  Draw_Valve(g, r, regulator, p.open, Colour_Of(p.right_colour, ink));
  g.restore();
}

}  // namespace

std::string Schematic_Picture_Png(const Schematic_Picture& picture) {
  QImage image(32, 32, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it must be filled before anything is painted on it.
  image.fill(Qt::transparent);
  {
    // The painter lives in its own block so that it has finished with the image before the image
    // is saved.
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // On paper the ink is black, whatever the window's text colour.
    Draw_Picture(g, QRect(0, 0, 32, 32), picture, Qt::black);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

std::string Station_Picture_Png(int img) {
  using namespace regrlf;
  // Any number other than these four, or one the geometry does not hold, gives an empty string.
  if (img != Regulator_Picture && img != Failed_Regulator_Picture && img != Relief_Picture &&
      img != Open_Relief_Picture)
    return {};
  const Schematic_Picture* p = RegRlf_Schematic().Picture(img);
  return p ? Schematic_Picture_Png(*p) : std::string();
}

Station_Schematic::Station_Schematic(const Schematic_Geometry& geometry, QWidget* parent)
    : QGroupBox(QStringLiteral("Schematic..."), parent), geometry_(geometry) {
  Tag_Control(this, Role::FRM, Schematic_Frame);
  setFixedSize(Twips_To_Pixels(geometry_.width), Twips_To_Pixels(geometry_.height));
  for (const Schematic_Line& l : geometry_.lines) {
    line_shown_[l.index] = true;
    colour_[l.index] = l.colour;
  }
  for (const Schematic_Picture& p : geometry_.pictures) picture_shown_[p.index] = true;
  for (const Schematic_Label& l : geometry_.labels) {
    auto* label = new QLabel(QString::fromStdString(l.caption), this);
    // The tag is how Place_Labels, State and the event filter find a label again by its number.
    Tag_Control(label, Role::LBL, l.index);
    label->setToolTip(QString::fromStdString(geometry_.label_tooltip));
    label->installEventFilter(this);
  }
  // Comes last, since it looks up the labels made above.
  Place_Labels();
}

void Station_Schematic::Place_Labels() {
  constexpr int Label_Height = 195;  // twips, as the drawing declares every label
  const auto px = &Twips_To_Pixels;
  for (const Schematic_Label& l : geometry_.labels) {
    auto* label = qobject_cast<QLabel*>(Find_Control(this, Role::LBL, l.index));
    if (!label) continue;
    const QSize size = label->sizeHint();
    const int left = px(l.left), top = px(l.top), bottom = px(l.top + Label_Height);
    int y = top;
    // Only a label taller than its declared box may move up. With top 100, box foot 113, height 17
    // and a pipe edge at 115, the text would end at 117, so y becomes 96. Hidden lines count too,
    // so blinking does not shift a label.
    if (top + size.height() > bottom) {
      // The nearest pipe under the declared box, across the label's width: a taller label that
      // would reach it grows upward from the box's foot instead.
      for (const Schematic_Line& line : geometry_.lines) {
        if (line.y1 != line.y2) continue;
        const int ly = px(line.y1) - (line.width + 1) / 2;
        const int from = px(std::min(line.x1, line.x2)), to = px(std::max(line.x1, line.x2));
        if (ly >= bottom && to >= left && from <= left + size.width() && top + size.height() >= ly)
          y = std::max(0, bottom - size.height());
      }
    }
    // A label wider than the drawing's font made it, reaching a rising pipe on its right (a
    // stack), ends before that pipe instead.
    int x = left;
    // Uses the y settled above, so the vertical pass must come first. A label at 100, 60 wide,
    // with a pipe edge at 150 moves to 150 - 2 - 60 = 88; the left edge of the drawing is the
    // limit.
    for (const Schematic_Line& line : geometry_.lines) {
      if (line.x1 != line.x2) continue;
      const int lx = px(line.x1) - (line.width + 1) / 2;
      const int from = px(std::min(line.y1, line.y2)), to = px(std::max(line.y1, line.y2));
      if (lx > left && lx <= x + size.width() && to >= y && from <= y + size.height())
        x = std::max(0, lx - 2 - size.width());
    }
    // So too a label reaching a device on its right (a relief valve's spring): it ends a blank
    // before the device's picture.
    const int blank = label->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    for (const Schematic_Picture& p : geometry_.pictures) {
      const int from = px(p.left), top_px = px(p.top), foot = px(p.top + p.height);
      if (from > left && from < x + size.width() + blank && foot > y && top_px < y + size.height())
        x = std::max(0, std::min(x, from - blank - size.width()));
    }
    label->setGeometry(x, y, size.width(), size.height());
  }
}

// Place_Labels only sets geometry, which asks for no new layout, so this does not set itself off
// again.
bool Station_Schematic::event(QEvent* event) {
  // A caption a look sets, or a font change, asks for the labels' sizes again.
  if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange) Place_Labels();
  return QGroupBox::event(event);
}

// update() only schedules a repaint, so several changes in a row are painted together.
void Station_Schematic::Set_Line_Shown(int ln, bool shown) {
  line_shown_[ln] = shown;
  update();
}

bool Station_Schematic::Line_Shown(int ln) const {
  const auto it = line_shown_.find(ln);
  return it != line_shown_.end() && it->second;
}

void Station_Schematic::Set_Line_Colour(int ln, std::uint32_t colour) {
  colour_[ln] = colour;
  update();
}

// An unknown line reads as 0, which is black.
std::uint32_t Station_Schematic::Line_Colour(int ln) const {
  const auto it = colour_.find(ln);
  return it == colour_.end() ? 0 : it->second;
}

void Station_Schematic::Set_Picture_Shown(int img, bool shown) {
  picture_shown_[img] = shown;
  update();
}

bool Station_Schematic::Picture_Shown(int img) const {
  const auto it = picture_shown_.find(img);
  return it != picture_shown_.end() && it->second;
}

std::vector<int> Station_Schematic::Device_Pictures() const {
  std::vector<int> pictures;
  for (const Schematic_Picture& p : geometry_.pictures)
    if (p.index >= 100) pictures.push_back(p.index);
  return pictures;
}

// Picks among the shown pictures of the tab's range: with 101 and 103 shown, 101 if the blink
// takes the lowest, else 103. Gives -1 when the tab has no blink, blinks a line, or has no picture
// shown.
int Station_Schematic::Blink_Picture(int tab) const {
  const Schematic_Blink* b = geometry_.Blink(tab);
  if (!b || b->line >= 0) return -1;
  int shown = -1;
  for (const Schematic_Picture& p : geometry_.pictures)
    if (p.index >= b->first && p.index <= b->last && Picture_Shown(p.index))
      shown = shown < 0 ? p.index : b->lowest ? std::min(shown, p.index) : std::max(shown, p.index);
  return shown;
}

// The result may be empty, and calling an empty std::function throws, so test it first. The
// QPointer turns null when the widget is destroyed, which makes a late call harmless.
std::function<void(bool)> Station_Schematic::Blink_Item(int tab) {
  const Schematic_Blink* b = geometry_.Blink(tab);
  if (!b) return {};
  QPointer<Station_Schematic> self(this);
  if (b->line >= 0)
    return [self, ln = b->line](bool on) {
      if (self) self->Set_Line_Shown(ln, on);
    };
  // The picture is fixed here and not looked up at each beat: once blinked off it no longer counts
  // as shown, and a new search would miss it or find another.
  const int img = Blink_Picture(tab);
  if (img < 0) return {};
  return [self, img](bool on) {
    if (self) self->Set_Picture_Shown(img, on);
  };
}

int Station_Schematic::Tab_At(const QPoint& point) const {
  // The device pictures lie over their underlays: only a shown picture answers a click.
  for (const Schematic_Picture& p : geometry_.pictures)
    if (p.index >= 100 && Picture_Shown(p.index) && Pixels(p).contains(point)) return geometry_.Tab_Of_Picture(p.index);
  return -1;
}

// Positions are the declared ones in twips, not where Place_Labels moved the labels. Thick pipes
// are recorded as shown even while blinked off; thin connections carry their present flag.
Station_Schematic_State Station_Schematic::State() const {
  Station_Schematic_State s;
  s.width = geometry_.width;
  s.height = geometry_.height;
  for (const Schematic_Label& l : geometry_.labels) {
    const QLabel* shown = qobject_cast<const QLabel*>(Find_Control(this, Role::LBL, l.index));
    s.labels.push_back({double(l.left), double(l.top), shown ? shown->text().toStdString() : l.caption, l.index});
  }
  // The connections, then the pipes over them, as the print has always drawn them.
  for (bool thick : {false, true})
    for (const Schematic_Line& l : geometry_.lines)
      if (l.index >= 100 && (l.width > 1) == thick)
        s.lines.push_back({double(l.x1), double(l.y1), double(l.x2), double(l.y2), Line_Colour(l.index),
                           thick || Line_Shown(l.index), thick});
  // Hidden device pictures are included with their flag, so the receiver must check it; underlays
  // are left out.
  for (const Schematic_Picture& p : geometry_.pictures)
    if (p.index >= 100)
      s.pictures.push_back({double(p.left), double(p.top), double(p.width), double(p.height), Schematic_Picture_Png(p),
                            Picture_Shown(p.index)});
  return s;
}

void Station_Schematic::paintEvent(QPaintEvent* event) {
  QGroupBox::paintEvent(event);
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  const auto px = &Twips_To_Pixels;
  const QColor ink = palette().color(QPalette::WindowText);
  // Lines go first so that the pictures cover the pipe ends; among pictures, a later one in the
  // geometry covers an earlier one.
  for (const Schematic_Line& l : geometry_.lines) {
    if (!Line_Shown(l.index)) continue;
    g.setPen(QPen(Colour_Of(Line_Colour(l.index), ink), l.width));
    g.drawLine(px(l.x1), px(l.y1), px(l.x2), px(l.y2));
  }
  for (const Schematic_Picture& p : geometry_.pictures) {
    // Underlays skip this test, so something remains in place while a device picture is blinked
    // off.
    if (p.index >= 100 && !Picture_Shown(p.index)) continue;
    Draw_Picture(g, Pixels(p), p, ink);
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
      const int tab = geometry_.Tab_Of_Label(Control_Index(label));
      if (tab >= 0) emit Tab_Asked(tab);
      // Swallows the press even when the label has no tab. Passed on, it could reach the box's own
      // mousePressEvent and ask for a tab a second time.
      return true;
    }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace kx
