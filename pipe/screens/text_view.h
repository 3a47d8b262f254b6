// A read-only view of a long plain text, such as a transient run's summary of a third of a
// million lines: the text is split into lines once and only the lines in sight are drawn, so
// that showing it takes no longer than finding its line ends, where a text box lays out every
// line first (more than a second for such a summary). Lines break at CR LF, LF or a lone CR,
// as a text box breaks them, and tabs stand every eight columns of the fixed-pitch font. The
// mouse selects (a double click a line), Ctrl+C copies, Ctrl+A selects all; the context menu
// offers the same.
#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace kx {

class Text_View : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit Text_View(QWidget* parent = nullptr);

  // The text in UTF-8, kept as it is: a summary of hundreds of megabytes is not copied into
  // a second form; each line is read as it is drawn.
  void Set_Text(std::string text);
  // Lines made as they are read (count lines, line(i) the i-th, in UTF-8), for a text too long
  // to be held whole; no line is wider than the widest of `widest` (tabs counted).
  void Set_Lines(int count, std::function<std::string(int)> line, const std::vector<std::string>& widest);
  void setPlainText(const QString& text) { Set_Text(text.toStdString()); }
  void clear();
  // The lines joined by LF, as a text box gives its plain text.
  QString toPlainText() const;
  int Line_Count() const { return count_; }
  QString Line(int index) const;

  QString Selected_Text() const;
  void Select_All();
  void Copy() const;
  // The first line in sight.
  int First_Shown() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // A place in the text: a line and a character of it (its length is the line's end).
  struct Place {
    int line = 0;
    qsizetype column = 0;
    bool operator<(const Place& o) const { return line != o.line ? line < o.line : column < o.column; }
    bool operator==(const Place& o) const = default;
  };
  struct Span {
    std::size_t start = 0, length = 0;
  };

  QString Line_Text(int index) const;
  // The columns a line's first `characters` characters take, tabs expanded.
  static int Columns(QStringView line, qsizetype characters);
  // The character of a line nearest a column.
  static qsizetype Character_At(QStringView line, double column);
  Place Place_At(const QPoint& viewport_point) const;
  void Update_Scroll_Bars();
  double Column_Width() const;
  int Line_Height() const;
  void Ensure_Shown(int line);
  void Reset_View();

  std::string text_;
  std::vector<Span> lines_;
  int count_ = 0;
  std::function<std::string(int)> made_;  // the lines of Set_Lines; empty for a text
  int widest_ = 0;  // columns of the widest line
  Place anchor_, cursor_;
  bool selecting_ = false;
};

}  // namespace kx
