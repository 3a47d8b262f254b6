/*
 * Wraps the application's style in a proxy that keeps the icons it has made, and adds
 * PreferNoShaping to the application's font. Both functions look at the present state first, so a
 * second call changes nothing.
 */
#include "app/base/style_icons.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace kx {

namespace {

class Icon_Keeping_Style : public QProxyStyle {
 public:
  explicit Icon_Keeping_Style(const QString& style) : QProxyStyle(style) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    // An icon asked with an option may follow it (a state, a direction): made each time.
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    // The layout direction is part of the key because a style may mirror its icons: pixmap 5 is
    // kept under 10 left to right and 11 right to left.
    const int key = static_cast<int>(icon) * 2 + (QGuiApplication::layoutDirection() == Qt::RightToLeft ? 1 : 0);
    const auto found = kept_.constFind(key);
    if (found != kept_.constEnd()) return *found;
    const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
    kept_.insert(key, made);
    return made;
  }

 private:
  mutable QHash<int, QIcon> kept_;
};

}  // namespace

void Keep_Style_Icons() {
  QStyle* style = QApplication::style();
  if (!style || dynamic_cast<Icon_Keeping_Style*>(style)) return;
  // The proxy makes its own base style from the name, as setStyle deletes the application's old
  // one.
  QApplication::setStyle(new Icon_Keeping_Style(style->name()));
}

void Keep_Text_Unshaped() {
  QFont font = QApplication::font();
  if (font.styleStrategy() & QFont::PreferNoShaping) return;
  font.setStyleStrategy(static_cast<QFont::StyleStrategy>(font.styleStrategy() | QFont::PreferNoShaping));
  QApplication::setFont(font);
}

}  // namespace kx
