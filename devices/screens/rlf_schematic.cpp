#include "devices/screens/rlf_schematic.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "devices/engine/rlf_sys_calc.h"

namespace kx {

namespace {

// Twips a screen pixel at 96 dots an inch.
constexpr double Twips_Per_Pixel = 15;

QColor Colour_Of(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

const QColor Grey = Colour_Of(Rlf_Grey_Colour);

struct Line_Item {
  QPointF a, b;
};
const Line_Item Upstream_Line{{3960, 1500}, {6300, 1500}};
const Line_Item Stack_Line{{6600, 900}, {6600, 420}};
const Line_Item Branch_Down{{5700, 1200}, {5700, 1440}};
const Line_Item Branch_Across{{5700, 1200}, {6240, 1200}};

// The valve symbol: two triangles meeting at the centre, one pointing up at the lower left,
// one pointing left at the upper right.
void Draw_Valve(QPainter& p, const QRectF& r, const QColor& lower, const QColor& upper) {
  const QPointF c = r.center();
  QPainterPath lowv;
  lowv.moveTo(c);
  lowv.lineTo(c.x() - r.width() * 0.3, r.bottom());
  lowv.lineTo(c.x() + r.width() * 0.3, r.bottom());
  lowv.closeSubpath();
  QPainterPath up;
  up.moveTo(c);
  up.lineTo(r.right(), c.y() - r.height() * 0.3);
  up.lineTo(r.right(), c.y() + r.height() * 0.3);
  up.closeSubpath();
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(lower);
  p.drawPath(lowv);
  p.setBrush(upper);
  p.drawPath(up);
  p.setBrush(Qt::NoBrush);
}

}  // namespace

QRectF Schematic_Place(int item) {
  switch (item) {
    case Upstream_Caption: return {2700, 1200, 1575, 195};
    case Valve_Caption: return {6780, 1080, 1230, 195};
    case Stack_Caption: return {6780, 300, 690, 195};
    default: return {6180, 960, 480, 480};  // the valve pictures
  }
}

std::string Rlf_Valve_Png(bool yellow) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Draw_Valve(p, QRectF(0, 0, 32, 32), yellow ? Qt::yellow : Qt::blue, yellow ? Qt::yellow : Qt::green);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

void Draw_Rlf_Schematic(QPainter& p, QPointF o, double scale, const Rlf_Schematic_State& s,
                        const Rlf_Schematic_Texts& texts, double thin, double thick, bool grey) {
  auto at = [&](QPointF t) { return o + t * scale; };
  auto line = [&](const Line_Item& l, const QColor& c, double width) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(at(l.a), at(l.b));
  };
  auto place = [&](int item) {
    const QRectF t = Schematic_Place(item);
    return QRectF(at(t.topLeft()), t.size() * scale);
  };
  // The branch line and the labels take the painter's pen colour: the window text on screen.
  const QColor ink = p.pen().color();
  p.save();
  if (grey) {
    line(Upstream_Line, Grey, thick);
    line(Stack_Line, Grey, thick);
    Draw_Valve(p, place(Valve_Picture), Grey, Grey);
  }
  if (s.upstream) line(Upstream_Line, Colour_Of(Rlf_Upstream_Colour), thick);
  if (s.stack) line(Stack_Line, Colour_Of(Rlf_Stack_Colour), thick);
  line(Branch_Down, ink, thin);
  line(Branch_Across, ink, thin);
  if (s.valve) Draw_Valve(p, place(Valve_Picture), Qt::blue, Qt::green);
  if (s.valve_yellow) Draw_Valve(p, place(Yellow_Valve_Picture), Qt::yellow, Qt::yellow);
  p.setPen(ink);
  const std::pair<int, const std::string*> labels[] = {
      {Upstream_Caption, &texts.upstream}, {Valve_Caption, &texts.valve}, {Stack_Caption, &texts.stack}};
  for (const auto& [item, text] : labels) {
    const QRectF r = place(item);
    p.drawText(QPointF(r.left(), r.top() + p.fontMetrics().ascent()), QString::fromStdString(*text));
  }
  p.restore();
}

Rlf_Schematic::Rlf_Schematic(QWidget* parent) : QWidget(parent) {
  setToolTip(QStringLiteral("Click To View Associated Data Tab"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Rlf_Schematic::sizeHint() const {
  return {static_cast<int>(Schematic_Width_Twips / Twips_Per_Pixel), static_cast<int>(Schematic_Height_Twips / Twips_Per_Pixel)};
}

void Rlf_Schematic::Show_Item(Schematic_Item item, bool shown) {
  switch (item) {
    case Schematic_Item::Upstream: state.upstream = shown; break;
    case Schematic_Item::Valve: state.valve = shown; break;
    case Schematic_Item::Valve_Yellow: state.valve_yellow = shown; break;
    case Schematic_Item::Stack: state.stack = shown; break;
  }
  update();
}

bool Rlf_Schematic::Item_Shown(Schematic_Item item) const {
  switch (item) {
    case Schematic_Item::Upstream: return state.upstream;
    case Schematic_Item::Valve: return state.valve;
    case Schematic_Item::Valve_Yellow: return state.valve_yellow;
    case Schematic_Item::Stack: return state.stack;
  }
  return false;
}

void Rlf_Schematic::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(palette().color(QPalette::WindowText));
  Draw_Rlf_Schematic(p, {0, 0}, 1 / Twips_Per_Pixel, state, {}, 1, 3, true);
}

void Rlf_Schematic::mousePressEvent(QMouseEvent* event) {
  const QPointF t = event->position() * Twips_Per_Pixel;
  int tab = -1;
  if (Schematic_Place(Upstream_Caption).contains(t)) tab = rss::Upstream_Page;
  if (Schematic_Place(Valve_Caption).contains(t) || Schematic_Place(Valve_Picture).contains(t)) tab = rss::Valve_Page;
  if (Schematic_Place(Stack_Caption).contains(t)) tab = rss::Stack_Page;
  if (tab > 0 && clicked) clicked(tab);
}

}  // namespace kx
