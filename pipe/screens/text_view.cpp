/*
 * Shows read-only text in a scroll area, building and drawing just the lines in view, with
 * selection and copying. The lines come from one of two sources: a stored UTF-8 string cut into
 * spans, or a callback that makes a line on request; setting either drops the other, then resets
 * the selection and the scroll bars. A Place is a line and a character index in it, and anchor_
 * and cursor_ hold the two ends of the selection in whichever order the user made them. Columns
 * and Character_At translate between characters and drawn columns, which differ once a line has
 * tabs. The vertical scroll bar counts lines, the horizontal one pixels.
 */
#include "pipe/screens/text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kx {

namespace {

constexpr int Margin = 4;  // px around the text, as a text box's document has
constexpr int Tab_Columns = 8;

// A tab goes to the next multiple of 8 and so moves at least one column: from column 3 to 8, from
// column 8 to 16.
int Next_Column(QChar c, int column) { return c == QLatin1Char('\t') ? (column / Tab_Columns + 1) * Tab_Columns : column + 1; }

// The line as it is drawn: tabs turned into the blanks up to the next tab stop.
QString Expanded(QStringView line) {
  if (!line.contains(QLatin1Char('\t'))) return line.toString();
  QString out;
  out.reserve(line.size() + 16);
  // Every character added takes one column, so the length of out is the current column. In "ab\tc"
  // the tab is met at 2 and adds 6 blanks, which puts c at column 8.
  for (const QChar c : line) {
    if (c == QLatin1Char('\t'))
      out.append(QString(Next_Column(c, static_cast<int>(out.size())) - static_cast<int>(out.size()), QLatin1Char(' ')));
    else
      out.append(c);
  }
  return out;
}

}  // namespace

Text_View::Text_View(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setBackgroundRole(QPalette::Base);
  // paintEvent draws no background of its own and relies on this fill to clear old text.
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  setFocusPolicy(Qt::StrongFocus);
  setPlainText(QString());
}

// The callback runs again for every paint, hit test and copy, so it must give the same text for
// the same index until the next Set_Lines or Set_Text. As the lines are not all made up front, the
// horizontal range comes from the samples in `widest`.
void Text_View::Set_Lines(int count, std::function<std::string(int)> line, const std::vector<std::string>& widest) {
  text_.clear();
  lines_.clear();
  made_ = std::move(line);
  count_ = std::max(count, 0);
  widest_ = 0;
  for (const std::string& w : widest) {
    const QString l = QString::fromStdString(w);
    widest_ = std::max(widest_, Columns(l, l.size()));
  }
  Reset_View();
}

// Call this after count_ and widest_ are set, since the scroll ranges are worked out from them.
void Text_View::Reset_View() {
  anchor_ = cursor_ = Place{};
  selecting_ = false;
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  Update_Scroll_Bars();
  viewport()->update();
}

// The spans are offsets into text_, so text_ must not change without lines_ being rebuilt.
void Text_View::Set_Text(std::string text) {
  text_ = std::move(text);
  lines_.clear();
  made_ = nullptr;
  widest_ = 0;
  const std::size_t n = text_.size();
  const char* c = text_.data();
  std::size_t start = 0;
  auto end_line = [&](std::size_t end) {
    lines_.push_back({start, end - start});
    // Tabs aside, a line is as wide as its characters: only a line with a tab or a character
    // beyond ASCII is read to be measured.
    const std::string_view bytes(c + start, end - start);
    // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
    // pass as ASCII.
    const bool plain = std::all_of(bytes.begin(), bytes.end(), [](char b) { return b != '\t' && static_cast<unsigned char>(b) < 0x80; });
    const int columns = plain ? static_cast<int>(bytes.size()) : [&] {
      const QString line = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
      return Columns(line, line.size());
    }();
    widest_ = std::max(widest_, columns);
  };
  // LF, CR and CR LF each end one line. "a\r\nb\n" gives the spans {0,1}, {3,1} and {5,0}: a, b
  // and an empty last line.
  for (std::size_t i = 0; i < n; ++i) {
    if (c[i] == '\n') {
      end_line(i);
      start = i + 1;
    } else if (c[i] == '\r') {
      end_line(i);
      if (i + 1 < n && c[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // Runs even when nothing follows the last break, so a stored text has at least one line and an
  // empty string gives one empty line.
  end_line(n);
  count_ = static_cast<int>(lines_.size());
  Reset_View();
}

void Text_View::clear() { Set_Text(std::string()); }

// Does not check the index; Line is the checked way in.
QString Text_View::Line_Text(int index) const {
  if (made_) return QString::fromStdString(made_(index));
  const Span& s = lines_[static_cast<size_t>(index)];
  return QString::fromUtf8(text_.data() + s.start, static_cast<qsizetype>(s.length));
}

QString Text_View::Line(int index) const {
  if (index < 0 || index >= Line_Count()) return QString();
  return Line_Text(index);
}

// Lines are joined with a single LF, whatever breaks the stored text had.
QString Text_View::toPlainText() const {
  std::string out;
  out.reserve(text_.size());
  for (int i = 0; i < Line_Count(); ++i) {
    if (i > 0) out += '\n';
    if (made_)
      out += made_(i);
    else
      out.append(text_, lines_[static_cast<size_t>(i)].start, lines_[static_cast<size_t>(i)].length);
  }
  return QString::fromStdString(out);
}

QString Text_View::Selected_Text() const {
  const Place from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
  if (from == to) return QString();
  QString out;
  for (int i = from.line; i <= to.line; ++i) {
    const QString line = Line_Text(i);
    const qsizetype begin = i == from.line ? from.column : 0;
    const qsizetype end = i == to.line ? to.column : line.size();
    out.append(line.mid(begin, end - begin));
    if (i != to.line) out.append(QLatin1Char('\n'));
  }
  return out;
}

void Text_View::Select_All() {
  anchor_ = Place{};
  const int last = Line_Count() - 1;
  cursor_ = Place{last, Line_Text(last).size()};
  viewport()->update();
}

void Text_View::Copy() const {
  const QString selected = Selected_Text();
  // With nothing selected the clipboard keeps what it had.
  if (!selected.isEmpty()) QApplication::clipboard()->setText(selected);
}

int Text_View::First_Shown() const { return verticalScrollBar()->value(); }

// Gives the drawn width of the first `characters` characters, stopping at the line's end: for
// "a\tb" and 2 the result is 8.
int Text_View::Columns(QStringView line, qsizetype characters) {
  int column = 0;
  for (qsizetype k = 0; k < characters && k < line.size(); ++k) column = Next_Column(line[k], column);
  return column;
}

// The reverse of Columns, splitting each character at its middle. In "a\tb" the tab covers columns
// 1 to 8, so column 4 falls before it and column 5 after it. Past the last middle the result is
// the line's length.
qsizetype Text_View::Character_At(QStringView line, double column) {
  int at = 0;
  for (qsizetype k = 0; k < line.size(); ++k) {
    const int next = Next_Column(line[k], at);
    if (column < (at + next) / 2.0) return k;
    at = next;
  }
  return line.size();
}

// One blank's width stands for every character, so selection and hit testing line up with the
// drawn text only in a fixed-pitch font.
double Text_View::Column_Width() const { return QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')); }

// Kept at 1 or more because other methods divide by it.
int Text_View::Line_Height() const { return std::max(1, QFontMetrics(font()).lineSpacing()); }

void Text_View::Update_Scroll_Bars() {
  // With a viewport 208 px high and 20 px lines, 10 lines fit between the margins; 100 lines then
  // give a range of 0 to 90, which ends with the last line at the bottom.
  const int shown = std::max(1, (viewport()->height() - 2 * Margin) / Line_Height());
  QScrollBar* v = verticalScrollBar();
  v->setRange(0, std::max(0, Line_Count() - shown));
  v->setPageStep(shown);
  v->setSingleStep(1);
  const double cw = Column_Width();
  const int width = static_cast<int>(std::ceil(widest_ * cw)) + 2 * Margin;
  QScrollBar* h = horizontalScrollBar();
  h->setRange(0, std::max(0, width - viewport()->width()));
  h->setPageStep(viewport()->width());
  h->setSingleStep(std::max(1, static_cast<int>(cw)));
}

void Text_View::Ensure_Shown(int line) {
  QScrollBar* v = verticalScrollBar();
  if (line < v->value())
    v->setValue(line);
  else if (line >= v->value() + v->pageStep())
    v->setValue(line - v->pageStep() + 1);
}

Text_View::Place Text_View::Place_At(const QPoint& point) const {
  const int last = Line_Count() - 1;
  // Rounding down rather than towards zero makes a point above the text give the line before the
  // first one shown, which lets an upward drag scroll.
  const int line = verticalScrollBar()->value() + static_cast<int>(std::floor(double(point.y() - Margin) / Line_Height()));
  if (line < 0) return Place{};
  if (line > last) return Place{last, Line_Text(last).size()};
  const double column = (point.x() + horizontalScrollBar()->value() - Margin) / Column_Width();
  return Place{line, Character_At(Line_Text(line), column)};
}

void Text_View::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setFont(font());
  const QPalette& pal = palette();
  const int lh = Line_Height();
  const double cw = Column_Width();
  const int ascent = QFontMetrics(font()).ascent();
  const int first = verticalScrollBar()->value();
  // One line more than fits is drawn, for the part of a line at the bottom edge.
  const int last = std::min(Line_Count() - 1, first + viewport()->height() / lh + 1);
  const double x0 = Margin - horizontalScrollBar()->value();
  const Place from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
  const bool selection = !(from == to);
  for (int i = first; i <= last; ++i) {
    const QString line = Line_Text(i);
    const int y = Margin + (i - first) * lh;
    const QString shown = Expanded(line);
    painter.setPen(pal.color(QPalette::Text));
    painter.drawText(QPointF(x0, y + ascent), shown);
    if (!selection || i < from.line || i > to.line) continue;
    // The selected part, in the selection's colours; a line break taken shows as a column.
    const int begin = Columns(line, i == from.line ? from.column : 0);
    // The extra column stands for the line break, so an empty line inside a selection still shows
    // a band.
    const int end = i == to.line ? Columns(line, to.column) : Columns(line, line.size()) + 1;
    if (end <= begin) continue;
    const QRectF band(x0 + begin * cw, y, (end - begin) * cw, lh);
    painter.fillRect(band, pal.color(QPalette::Highlight));
    painter.save();
    // The whole line is drawn again from the same origin and clipped to the band, which keeps the
    // selected characters exactly over the plain ones.
    painter.setClipRect(band);
    painter.setPen(pal.color(QPalette::HighlightedText));
    painter.drawText(QPointF(x0, y + ascent), shown);
    painter.restore();
  }
}

void Text_View::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Update_Scroll_Bars();
}

void Text_View::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  cursor_ = Place_At(event->position().toPoint());
  // With Shift held the anchor stays, so the click extends the selection.
  if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = cursor_;
  selecting_ = true;
  viewport()->update();
}

void Text_View::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(event);
  cursor_ = Place_At(event->position().toPoint());
  // A drag beyond the edge yields a line out of view, and this scrolls to it.
  Ensure_Shown(cursor_.line);
  viewport()->update();
}

void Text_View::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
  selecting_ = false;
  // Fills the separate mouse selection where the platform has one, as X11 does; the ordinary
  // clipboard changes only through Copy.
  if (QClipboard* clipboard = QApplication::clipboard(); clipboard->supportsSelection()) {
    const QString selected = Selected_Text();
    if (!selected.isEmpty()) clipboard->setText(selected, QClipboard::Selection);
  }
}

void Text_View::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseDoubleClickEvent(event);
  const Place at = Place_At(event->position().toPoint());
  anchor_ = Place{at.line, 0};
  cursor_ = Place{at.line, Line_Text(at.line).size()};
  // Ends the drag state, so that moving the mouse before release does not shrink the selected
  // line.
  selecting_ = false;
  viewport()->update();
}

void Text_View::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) return Copy();
  if (event->matches(QKeySequence::SelectAll)) return Select_All();
  // The document start and end keys only scroll; the selection stays as it is.
  if (event->matches(QKeySequence::MoveToStartOfDocument)) return verticalScrollBar()->setValue(0);
  if (event->matches(QKeySequence::MoveToEndOfDocument))
    return verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  QAbstractScrollArea::keyPressEvent(event);
}

void Text_View::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new QMenu(this);
  // popup returns at once, so the menu lives on the heap and deletes itself when closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy = menu->addAction(tr("&Copy"), this, &Text_View::Copy);
  copy->setEnabled(!(anchor_ == cursor_));
  menu->addAction(tr("Select All"), this, &Text_View::Select_All);
  menu->popup(event->globalPos());
}

void Text_View::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // Line height and column width both come from the font, so the ranges have to be worked out
  // again; the selection is held in characters and stays valid.
  if (event->type() == QEvent::FontChange) {
    Update_Scroll_Bars();
    viewport()->update();
  }
}

}  // namespace kx
