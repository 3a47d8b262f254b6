// Writes, at build time, the two guides of the Help menu: the getting-started guide (starting the
// program, its menus, a screen's commands, opening a sample, units, base conditions, saving and
// printing to a PDF file) and the demonstration guide (a walk through three shipped samples).
// The menus are listed from the program's own menu table and the samples' values are those the
// build wrote: each sample is opened from its file by its screen, calculated and read off the
// screen, so that the guides say what the program shows.
//   make_guides <shipped defaults folder> <samples folder> <docs folder>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/screen_docs.h"
#include "app/shell/help_docs.h"
#include "app/shell/menu_table.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "report/qt/printers.h"
#include "data/tools/build_world.h"

namespace {

using kx::Calc_Screen;
using kx::Command;

using kx_build::Build_Messenger;


// Reads the text as UTF-8 and turns its HTML special characters into entities, so that an
// ampersand or an angle bracket in a caption prints as itself and does not start markup. Call it
// last, after Shown_Caption has resolved the access keys: escaping adds ampersands of its own,
// which Shown_Caption would drop.
QString Esc(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// A menu caption as the user reads it: "&&" is one ampersand, a single "&" marks the access key.
std::string Shown_Caption(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // "&File" gives "File" and "A && B" gives "A & B". The bound is checked before the next
      // character is looked at, so an ampersand that ends the caption counts as a single one and
      // is dropped.
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        // The second half of the pair is used up here. Looked at again in "A&&&B", it would pair
        // with the third ampersand and give "A&&B" where "A&B" is meant.
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Strips colons, spaces and periods from the end in whatever order they stand, so "Flow Rate . .
// :" becomes "Flow Rate". A period that ends an abbreviation goes too; those inside the caption
// stay.
std::string Trimmed_Caption(std::string caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ' || caption.back() == '.'))
    caption.pop_back();
  return caption;
}

// Failure comes back as false and is not printed here: the caller names the file and counts the
// fault.
bool Write_Pdf(const std::string& title, const QString& html, const std::string& path) {
  return kx::Write_Html_Pdf(title, html.toStdString(), path);
}

// The menus of the menu bar with their visible entries, from the program's menu table.
QString Menus_Html() {
  QString h;
  for (const kx::Menu_Def& menu : kx::Menu_Bar_Defs()) {
    QStringList entries;
    for (const kx::Menu_Item_Def& item : menu.items) {
      // The raw caption is tested, before Shown_Caption: "-" is a line between entries and, like a
      // hidden or empty one, nothing a user can pick.
      if (item.hidden || item.caption == "-" || item.caption.empty()) continue;
      entries << Esc(Shown_Caption(item.caption));
    }
    // A menu with all its entries skipped gets no paragraph, which would otherwise be a bold name
    // followed by a colon and a lone period.
    if (entries.isEmpty()) continue;
    // Both texts go into one arg call, which fills the markers in a single pass: a caption that
    // itself holds a percent sign and a digit is not taken for a marker.
    h += QStringLiteral("<p><b>%1</b>: %2.</p>").arg(Esc(Shown_Caption(menu.caption)), entries.join(QStringLiteral(", ")));
  }
  return h;
}

// The text of a control as the screen shows it.
std::string Shown_Text(const QWidget* w) {
  // A null pointer passes through the three casts and gives the empty text, as does a control of
  // another kind, so callers need not test for null first.
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().trimmed().toStdString();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().trimmed().toStdString();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().trimmed().toStdString();
  return "";
}

// One sample as the demonstration guide prints it: filled by Walk_Sample, laid out by Demo_Html.
// The texts are plain and are escaped only when the HTML is made. A walk that failed may be partly
// filled and must not be printed.
struct Sample_Walk {
  std::string menu_path;  // "Pipe > Pipe Flow"
  std::string title;      // the screen's title
  std::string file;       // the sample's file name
  std::string what;       // what the screen solves, from its help
  std::vector<std::pair<std::string, std::string>> inputs, results;  // caption, value with unit
};

// The first visible entry in menu bar order wins when a window stands in several menus; a window
// with no visible entry gives an empty path.
std::string Menu_Path_Of(const std::string& window) {
  for (const kx::Menu_Def& menu : kx::Menu_Bar_Defs())
    for (const kx::Menu_Item_Def& item : menu.items)
      if (item.window == window && !item.hidden)
        return QStringLiteral("%1 > %2")
            .arg(QString::fromStdString(Shown_Caption(menu.caption)), QString::fromStdString(Shown_Caption(item.caption)))
            .toStdString();
  return "";
}

// Opens the shipped sample of a screen from its file, calculates it and reads its values off
// the screen; false when the sample does not open or does not solve.
bool Walk_Sample(const std::string& window, const std::string& samples, Build_Messenger& messenger, Sample_Walk& walk) {
  const kx::Screen_Entry* e = kx::Find_By_Window_Name(window);
  auto* s = e && e->create ? qobject_cast<Calc_Screen*>(e->create()) : nullptr;
  if (!s) return false;
  const kx::Screen_Spec& spec = s->Spec();
  // The messenger counts over the whole run, so only the difference from this value tells whether
  // this sample raised a box. It is taken before the file is opened, so that a box raised by
  // opening counts too.
  const int before = messenger.shown;
  // Must be set before Open_Path and Calculate, which may raise the questions. It replaces the
  // list of the sample before, whose questions are faults here unless declared again.
  messenger.expected = spec.sample.questions;
  walk.menu_path = Menu_Path_Of(window);
  walk.title = spec.title;
  // The same name make_screen_docs gives the file it writes: sample title, a period, the screen's
  // extension. That tool has to have filled the samples folder before this one runs, and a change
  // of the naming has to be made in both.
  walk.file = QStringLiteral("%1.%2").arg(QString::fromStdString(spec.sample.title), QString::fromStdString(spec.extension)).toStdString();
  walk.what = spec.help.purpose;
  bool solved = s->Open_Path(samples + walk.file);
  if (solved) {
    s->Calculate();
    // Results on the screen are not enough: a calculation that also raised an undeclared box
    // counts as unsolved.
    solved = s->Results_Shown && messenger.shown == before;
  }
  if (solved) {
    for (const kx::Field_Spec& f : spec.fields) {
      // A field's value is either in an entry field or in a list under the same index; the list is
      // tried only when there is no entry field.
      QWidget* value = s->DAT(f.dat);
      if (!value) value = s->DAT_LST(f.dat);
      // isVisibleTo asks whether the control would show once the screen does. isVisible would also
      // need the screen itself to be on display, and nothing here shows it.
      if (!value || !value->isVisibleTo(s) || f.units_only) continue;
      std::string text = Shown_Text(value);
      if (text.empty()) continue;
      // Indexes from 100 up are results on every screen. Below that, a field is a result only
      // while it is the quantity solved for: with calc 2 it goes to the results when
      // Solve_For_Index is 2 and to the inputs when it is 1. The test for calc >= 0 keeps a field
      // that cannot be solved for from matching a negative index.
      const bool result = f.dat >= 100 || (f.calc >= 0 && f.calc == s->Solve_For_Index);
      // The unit beside the value, unless the value's text already ends with it.
      const QWidget* unit = s->UNIT_LST(f.unit_index >= 0 ? f.unit_index : f.dat);
      // Where the unit list is missing or hidden, the unit is looked for in the control UNITS
      // gives; if that is hidden too, the value is printed without a unit.
      if (!unit || !unit->isVisibleTo(s)) unit = s->UNITS(f.dat);
      const QString unit_text = unit && unit->isVisibleTo(s) ? QString::fromStdString(Shown_Text(unit)) : QString();
      // With the unit "psia", "14.73" becomes "14.73 psia", while "14.73 PSIA" stays as it is
      // because case is ignored.
      if (!unit_text.isEmpty() && !QString::fromStdString(text).endsWith(unit_text, Qt::CaseInsensitive))
        text = QStringLiteral("%1 %2").arg(QString::fromStdString(text), unit_text).toStdString();
      // The declared caption is only the fallback: a label with text on it wins, so that the guide
      // has the words on the screen. A field that can be solved for has its label in CALC, the
      // others in LBL.
      std::string caption = f.caption;
      if (const QLabel* label = f.calc >= 0 ? s->CALC(f.calc) : s->LBL(f.lbl); label && !label->text().isEmpty())
        caption = label->text().toStdString();
      (result ? walk.results : walk.inputs).emplace_back(Trimmed_Caption(Shown_Caption(caption)), text);
    }
  }
  // A failed sample comes through here as well: once the screen exists there is no earlier return,
  // so it is deleted exactly once.
  s->Cancel_Pressed = true;
  delete s;  // never unloaded: no last inputs or window file is written
  // A sample that calculates but leaves no readable result is a failure too, as the guide's result
  // table would be empty.
  return solved && !walk.results.empty();
}

QString Table_Html(const std::vector<std::pair<std::string, std::string>>& rows) {
  QString h = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">");
  for (const auto& [caption, value] : rows)
    h += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(Esc(caption), Esc(value));
  return h + QStringLiteral("</table>");
}

// Only the menus, the command captions and the PDF printer's name come from the program. The rest
// is fixed text, to be changed by hand when the behaviour it describes changes.
QString Getting_Started_Html(const std::string& command_captions) {
  QString h = QStringLiteral("<h1>Getting Started</h1>");
  h += QStringLiteral(
      "<p>This guide takes a new user through the program: starting it, finding a calculation in the "
      "menus, the commands every calculation screen has, opening a sample calculation, choosing units and "
      "base conditions, saving a calculation and printing its report to a PDF file.</p>");
  // The fixed paragraphs are HTML already and do not pass through Esc, so special characters in
  // them, such as the one between menu names, are written as entities.
  h += QStringLiteral(
      "<h2>Starting the program</h2><p>Start the program kx50 from its program folder APP. It opens its main "
      "window, in which every calculation screen opens as a window of its own. Beside the program folder lie "
      "the folders it works with: Files (the calculation files), Ini (the settings and the last inputs of each "
      "screen), Properties (the property tables of pipes, regulators, valves, fittings and meters) and samples "
      "(the sample calculations). The folders can be changed under File &gt; Preferences &gt; Paths.</p>");
  h += QStringLiteral("<h2>The menus</h2><p>The menu bar groups the calculations by subject:</p>") + Menus_Html();
  h += QStringLiteral(
      "<p>A menu entry opens its calculation screen; most screens can be opened more than once, the second "
      "window being captioned with a number. The Window menu arranges the open screens and closes them all; "
      "the Help menu opens these guides and the calculation references, and each screen's Help command its "
      "own document.</p>");
  h += QStringLiteral("<h2>The commands of a calculation screen</h2><p>Every calculation screen has the same row of "
                      "commands (%1):</p><ul>")
           .arg(Esc(command_captions));
  h += QStringLiteral(
      "<li><b>Calculate</b> checks the inputs and shows the results. A refused input is named in a message and "
      "the cursor is put on it. While the results are out of date the button reads \"*** Calculate ***\"; after "
      "the first calculation, Enter in a field calculates again.</li>"
      "<li><b>Open</b> and <b>Save</b> read and write the screen's calculation file; each screen has a file "
      "type of its own.</li>"
      "<li><b>Print</b> prints the report of the calculation (see below).</li>"
      "<li><b>Notes</b> edits the title, project, preparer, reviewer and notes that the file and the report "
      "carry.</li>"
      "<li><b>Clear</b> empties the inputs; <b>Close</b> closes the screen, asking first whether to save a "
      "changed file; <b>Cancel</b> closes it without saving.</li>"
      "<li><b>Help</b> opens the screen's own help document: its inputs, the quantities it solves for, its "
      "methods and its sample.</li>"
      "<li><b>Base Conditions</b>, on the screens that work with gas volumes, shows the base conditions and gas "
      "properties the screen calculates with.</li></ul>"
      "<p>Many screens solve for one of several quantities: click the caption of the quantity to solve for; it "
      "is underlined and its field turns yellow. A double-click on a result sets the number of decimals it "
      "shows.</p>");
  h += QStringLiteral(
      "<h2>Opening a sample</h2><p>Each screen comes with a sample calculation. File &gt; Restore Sample "
      "Calculations copies the samples into the Files folder (a sample of the same name there is replaced, "
      "the old file kept in the trash). On a screen, Open shows the Files folder; pick the sample and press "
      "Calculate to see its results. The Demonstration Guide walks through three of them.</p>");
  h += QStringLiteral(
      "<h2>Units</h2><p>Beside every value is its unit list. Pick the unit the value is entered in; results "
      "are shown in the units picked beside them, and a change of unit asks for a new calculation. Each "
      "screen remembers its units, with its other inputs, for the next time it opens.</p>");
  h += QStringLiteral(
      "<h2>Base conditions</h2><p>Gas Properties &gt; Set Base Conditions sets the base pressure and "
      "temperature, the atmospheric pressure method, the compressibility method and the gas properties "
      "(specific gravity, viscosity, heating value, or a gas-property file) that new screens start with. The "
      "Base Conditions command of a screen changes them for that screen only. The report prints the base "
      "conditions a calculation used.</p>");
  h += QStringLiteral(
      "<h2>Saving</h2><p>Save writes the inputs, the results, the base conditions and the notes into a "
      "calculation file; the window's caption then shows the file. Open reads it back and Calculate shows its "
      "results again. A file that cannot be read is named in a message and is left as it is.</p>");
  h += QStringLiteral(
           "<h2>Printing to a PDF file</h2><p>Print first shows the \"Print Specifications\" dialog: margins, "
           "font, border, orientation and copies. To print to a PDF file, choose \"%1\" in its Printer list and "
           "press Print; the program then asks for the name of the PDF file. Screens with several kinds of "
           "report ask next which one to print. A report printed before a calculation completed says "
           "\"*** Calculation Not Completed ***\" and prints no results.</p>")
           .arg(Esc(kx::Pdf_Printer_Name));
  return h;
}

QString Demo_Html(const std::vector<Sample_Walk>& walks) {
  QString h = QStringLiteral("<h1>Demonstration</h1>");
  // The number three is fixed text here and in the Getting Started guide; both must follow the
  // list of windows in main.
  h += QStringLiteral(
      "<p>This demonstration walks through three of the sample calculations the program ships. First copy "
      "the samples into the Files folder with File &gt; Restore Sample Calculations. For each sample: open "
      "its screen from the menu, press Open and pick the sample's file, then press Calculate. The screen "
      "shows the values below; Print prints them as a report.</p>");
  int n = 0;
  for (const Sample_Walk& w : walks) {
    // The number is put in first because it can hold no marker; a title put in first could hold
    // one, which the next arg would fill.
    h += QStringLiteral("<h2>%1. %2</h2>").arg(++n).arg(Esc(w.title));
    if (!w.what.empty()) h += QStringLiteral("<p>%1</p>").arg(Esc(w.what));
    h += QStringLiteral("<p>Menu: <b>%1</b>. Sample file: <b>%2</b>.</p>").arg(Esc(w.menu_path), Esc(w.file));
    h += QStringLiteral("<p>The sample's inputs:</p>") + Table_Html(w.inputs);
    h += QStringLiteral("<p>After Calculate the screen shows:</p>") + Table_Html(w.results);
    h += QStringLiteral(
        "<p>Change an input and the results are cleared until Calculate is pressed again; click another "
        "underlined caption to solve for another quantity.</p>");
  }
  return h;
}

}  // namespace

// Run_Build_Tool calls the function below only once the application object and the new install's
// folder exist; the screens are widgets and cannot be built without the first.
int main(int argc, char** argv) {
  // The guides show what a new user sees: the samples opened and worked with the settings of a
  // program that starts without a KX50.ini, as the samples were written.
  return kx_build::Run_Build_Tool(argc, argv, "make_guides", [](const kx_build::Build_Folders& folders,
                                                            Build_Messenger& messenger) {
    const std::string& samples = folders.samples;
    const std::string& docs = folders.docs;

    // Faults are counted and the work goes on, so that one run names every sample that fails.
    int faults = 0;
    // The commands' captions as a screen shows them.
    std::string captions;
    // One screen stands for all, as the guide prints a single list of commands.
    if (const kx::Screen_Entry* e = kx::Find_By_Window_Name("CalcVelocity"); e && e->create)
      if (auto* s = qobject_cast<Calc_Screen*>(e->create())) {
        // This order is the order in the guide; a command the screen has no button for is left
        // out.
        for (Command c : {Command::Calculate, Command::Open, Command::Save, Command::Print, Command::Close,
                          Command::Base_Conditions, Command::Notes, Command::Cancel, Command::Clear, Command::Help})
          if (const QPushButton* b = s->Command_Button(c)) {
            std::string caption = Shown_Caption(b->text().toStdString());
            const auto stars = caption.find_first_not_of("* ");
            // "*** Calculate ***" is cut at its fifth character to "Calculate ***", and the loop
            // below takes off the rest. A caption of nothing but stars and spaces has no such
            // position, and substr would throw on npos, so it is kept whole for the loop to empty.
            caption = caption.substr(stars == std::string::npos ? 0 : stars);
            while (!caption.empty() && (caption.back() == '*' || caption.back() == ' ')) caption.pop_back();
            if (!captions.empty()) captions.append(", ");
            captions.append(caption);
          }
        s->Cancel_Pressed = true;
        delete s;
      }
    // Written before the samples are walked, so a sample that fails does not keep this guide from
    // being made.
    if (!Write_Pdf("Getting Started", Getting_Started_Html(captions), docs + kx::Getting_Started_File)) {
      std::fprintf(stderr, "make_guides: cannot write %s\n", kx::Getting_Started_File.c_str());
      ++faults;
    }

    std::vector<Sample_Walk> walks;
    // The order here sets the numbering of the demonstration's sections.
    for (const char* window : {"CalcGasProp", "CalcPipeFlow", "CalcOrifice"}) {
      Sample_Walk walk;
      if (!Walk_Sample(window, samples, messenger, walk)) {
        std::fprintf(stderr, "make_guides: the sample of %s does not open and solve\n", window);
        ++faults;
        continue;
      }
      walks.push_back(std::move(walk));
    }
    // One fault, even in the first guide, keeps the demonstration from being written: it is made
    // complete or not at all.
    if (faults == 0 && !Write_Pdf("Demonstration", Demo_Html(walks), docs + kx::Demo_Guide_File)) {
      std::fprintf(stderr, "make_guides: cannot write %s\n", kx::Demo_Guide_File.c_str());
      ++faults;
    }
    // The count itself is not returned: two faults would give 2, the exit code of a wrong call.
    return faults == 0 ? 0 : 1;
  });
}
