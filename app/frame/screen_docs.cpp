/*
 * Builds help as HTML and prints it to PDF. The HTML comes either from a calculation screen,
 * combining its declaration with what its controls currently show, or from a Help_Document, which
 * is plain data. Both kinds of PDF go through Write_Html_Pdf, which prints the HTML, checks that a
 * file came out, and then has its creation date rewritten when the environment asks for a fixed
 * one. Failures come back as false. The list of window documents is one shared vector that callers
 * can change.
 */
#include "app/frame/screen_docs.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <vector>

#include "app/frame/calc_screen.h"

namespace kx {

namespace {

// Declaration text passes through here before it enters the markup, so a caption such as "a < b"
// prints as written.
QString Esc(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

// Drops one trailing colon, so "Rate:" becomes "Rate"; an empty caption stays empty.
std::string Caption_Of(const Field_Spec& f) {
  std::string c = f.caption;
  if (!c.empty() && c.back() == ':') c.pop_back();
  return c;
}

}  // namespace

// Units and sample values are read from the live controls, so the result depends on the screen's
// state at the time of the call: the sample table lists whatever the controls hold then.
std::string Help_Text(const Calc_Screen& s) {
  const Screen_Spec& spec = s.Spec();
  QString h = QStringLiteral("<h1>%1</h1>").arg(Esc(spec.title));
  if (!spec.help.purpose.empty()) h += QStringLiteral("<p>%1</p>").arg(Esc(spec.help.purpose));
  // The input rows in the screen's order: a data list among the field rows is one of them.
  std::vector<Field_Spec> rows;
  for (const Field_Spec& f : spec.fields) {
    // A data list goes in just ahead of the field its `before` names; one that matches no field
    // gets no row.
    for (const List_Spec& l : spec.lists)
      if (l.data_list && l.before == f.dat) rows.push_back({.dat = l.index, .caption = l.caption});
    rows.push_back(f);
  }
  h += QStringLiteral("<h2>Inputs</h2><table border=\"1\" cellpadding=\"3\"><tr><th>Value</th><th>Units</th></tr>");
  for (const Field_Spec& f : rows) {
    // Numbers from 100 up are results, listed under their own heading further down.
    if (f.dat >= 100 || f.caption.empty()) continue;
    QString units;
    if (const QComboBox* u = s.UNIT_LST(f.dat)) {
      QStringList all;
      for (int i = 0; i < u->count(); ++i) all << u->itemText(i);
      units = all.join(QStringLiteral(", ")).toHtmlEscaped();
    } else if (const QLabel* l = s.UNITS(f.dat); l && !l->text().isEmpty()) {
      units = l->text().toHtmlEscaped();  // a label a method has not captioned yet says nothing
    }
    h += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(Esc(Caption_Of(f)), units);
  }
  h += QStringLiteral("</table>");
  QStringList unknowns;
  for (const Field_Spec& f : spec.fields)
    if (f.calc >= 0) unknowns << Esc(Caption_Of(f));
  if (!unknowns.isEmpty())
    h += QStringLiteral("<h2>Solves For</h2><p>Any one of: %1. Click a value's caption to solve for it.</p>")
             .arg(unknowns.join(QStringLiteral(", ")));
  QStringList results;
  for (const Field_Spec& f : spec.fields)
    if (f.dat >= 100 && !f.caption.empty()) results << Esc(Caption_Of(f));
  if (!results.isEmpty()) h += QStringLiteral("<h2>Results</h2><p>%1.</p>").arg(results.join(QStringLiteral(", ")));
  if (!spec.help.methods.empty()) {
    h += QStringLiteral("<h2>Methods And References</h2><ul>");
    for (const std::string& m : spec.help.methods) h += QStringLiteral("<li>%1</li>").arg(Esc(m));
    h += QStringLiteral("</ul>");
  }
  if (!spec.sample.title.empty()) {
    h += QStringLiteral("<h2>Sample: %1</h2><table border=\"1\" cellpadding=\"3\">").arg(Esc(spec.sample.title));
    // Unlike the inputs table, this one keeps rows numbered 100 and up, so results appear beside
    // the inputs that gave them.
    for (const Field_Spec& f : rows) {
      const QLineEdit* e = s.DAT(f.dat);
      QString value = e ? e->text() : QString();
      // Where a row has a list of choices, its current choice replaces the text of the edit field.
      if (const auto* codes = qobject_cast<const QComboBox*>(Find_Control(&s, Role::DAT_LST, f.dat)))
        value = codes->currentText();
      if (f.caption.empty() || value.trimmed().isEmpty()) continue;
      if (const QComboBox* u = s.UNIT_LST(f.dat)) value += QLatin1Char(' ') + u->currentText();
      // A fixed unit label is added to inputs only. The joined value and unit are escaped together
      // below.
      if (const QLabel* l = s.UNITS(f.dat); l && f.dat < 100) value += QLatin1Char(' ') + l->text();
      h += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(Esc(Caption_Of(f)), value.toHtmlEscaped());
    }
    h += QStringLiteral("</table>");
  }
  return h.toStdString();
}

namespace {

// QPdfWriter dates a document by the clock. Under SOURCE_DATE_EPOCH (a package build) the date
// becomes that time, so that one commit builds the same bytes; it is rewritten in place, in the
// same width, since the cross-reference table holds every object's offset: a UTC date ("Z") is
// the shortest Qt writes, and what is left of a longer one becomes spaces after the string.
bool Date_By_Source_Epoch(const QString& path) {
  // An unset or non-numeric variable leaves `set` false; the file then keeps its clock date and
  // the call still succeeds.
  bool set = false;
  const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&set);
  if (!set || epoch < 0) return true;
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return false;
  QByteArray pdf = file.readAll();
  const QByteArray key("/CreationDate (D:");
  const qsizetype at = pdf.indexOf(key);
  const qsizetype end = at < 0 ? -1 : pdf.indexOf(')', at);
  if (end < 0) return true;
  QByteArray date = key + QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
  // The width runs from the key through the closing parenthesis. A date ending in +01'00' takes 39
  // bytes and the UTC form 33, so 6 spaces follow.
  const qsizetype width = end + 1 - at;
  // A longer date would shift every later object, so the file is left as it was and the caller
  // gets false.
  if (date.size() > width) return false;
  date.append(QByteArray(width - date.size(), ' '));
  pdf.replace(at, width, date);
  // The length is unchanged, so writing from the start covers the old content exactly and needs no
  // truncation.
  return file.seek(0) && file.write(pdf) == pdf.size();
}

}  // namespace

// The date step runs last because it reopens the finished file; if it fails, the result is false
// although a PDF remains on disk.
bool Write_Html_Pdf(const std::string& title, const std::string& html, const std::string& path) {
  const QString file = QString::fromStdString(path);
  {
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setTitle(QString::fromStdString(title));
    QTextDocument doc;
    doc.setHtml(QString::fromStdString(html));
    doc.print(&pdf);
  }  // the file is complete once the writer is gone
  const QFileInfo written(file);
  return written.exists() && written.size() > 0 && Date_By_Source_Epoch(file);
}

bool Write_Help_Pdf(const Calc_Screen& s, const std::string& path) {
  return Write_Html_Pdf(s.Spec().title, Help_Text(s), path);
}

// Needs no screen or controls: the same document gives the same HTML each time.
std::string Help_Text(const Help_Document& d) {
  QString h = QStringLiteral("<h1>%1</h1>").arg(Esc(d.title));
  if (!d.purpose.empty()) h += QStringLiteral("<p>%1</p>").arg(Esc(d.purpose));
  for (const Help_Document::Section& s : d.sections) {
    h += QStringLiteral("<h2>%1</h2><ul>").arg(Esc(s.heading));
    for (const std::string& item : s.items) h += QStringLiteral("<li>%1</li>").arg(Esc(item));
    h += QStringLiteral("</ul>");
  }
  return h.toStdString();
}

bool Write_Help_Pdf(const Help_Document& d, const std::string& path) {
  return Write_Html_Pdf(d.title, Help_Text(d), path);
}

// The vector is created on the first call, so it is usable even during another file's static
// initialisation. Adding a document can move the others, so don't hold references to elements
// across an addition.
std::vector<Help_Document>& Window_Help_Documents() {
  static std::vector<Help_Document> documents;
  return documents;
}

}  // namespace kx
