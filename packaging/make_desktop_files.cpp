// Writes, at build time, what the desktop needs to know of the program, from the program's own
// catalogue and drawing code: the shared-mime-info types (one per kind of file the program
// opens or keeps: each calculation screen's and station's files, each property table, the
// excess-flow valves' curves), each with an icon of its own, the desktop entry that names the
// kinds it opens, and the program's icon at the hicolor sizes.
//   make_desktop_files <output folder>
//
// Another program's files may share an extension (an Olympus raw image .orf, a registry file
// .reg, an RSS feed .rss, a playlist .pls, a FITS image .fit, fonts .spd and .pfa): the file's
// content decides. The program's names weigh less than the usual 50, so that a file whose first
// line is none of the program's keeps the other program's type, and its signatures are magic of
// priority 80, which shared-mime-info's readers (GLib's, File::MimeInfo's) take before a name.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/base/drawn_icons.h"
#include "app/catalogue.h"
#include "app/shell/startup.h"
#include "common/ascii_case.h"
#include "tables/engine/records.h"

namespace {

// The desktop entry's name, which the AppStream metainfo names as its launchable.
const std::string Desktop_Id = std::string(kx::Desktop_File_Name) + ".desktop";
// The sizes of the hicolor theme the icons are drawn at.
constexpr int Icon_Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct File_Kind {
  std::string ext;      // without the dot, lower case
  std::string comment;  // what the file manager calls it
  std::vector<std::string> magic;  // first lines that tell the kind alone
  bool opened = false;  // the program opens it from the command line
  bool text = true;     // a text file (the calculation files; the tables are binary)
};

std::string Xml(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

std::string Mime_Type(const File_Kind& k) { return "application/x-mervane-" + k.ext; }
// The icon theme's name of the type's icon, as shared-mime-info derives it from the type.
std::string Icon_Name(const File_Kind& k) { return "application-x-mervane-" + k.ext; }

std::vector<File_Kind> File_Kinds() {
  std::vector<File_Kind> kinds;
  // A first line that two kinds share tells neither: their names alone do.
  std::map<std::string, std::set<std::string>> kinds_of_signature;
  for (const kx::Screen_Entry& e : kx::Screen_Catalogue())
    if (e.create && !e.extension.empty())
      for (const std::string& s : e.signatures) kinds_of_signature[s].insert(kx::Lower_Case(e.extension));
  std::set<std::string> seen;
  for (const kx::Screen_Entry& e : kx::Screen_Catalogue()) {
    if (!e.create || e.extension.empty()) continue;
    File_Kind k{kx::Lower_Case(e.extension), "Mervane " + e.title + " calculation", {}, true, true};
    if (!seen.insert(k.ext).second) continue;  // a variant of a screen reads its files
    for (const std::string& s : e.signatures)
      if (kinds_of_signature[s].size() == 1) k.magic.push_back(s);
    kinds.push_back(k);
  }
  for (int i = 0; i < kx::Table_Kind_Count; ++i) {
    const kx::Kind_Info& info = kx::Info(static_cast<kx::Table_Kind>(i));
    kinds.push_back({kx::Lower_Case(std::string(info.extension).substr(1)),
                     "Mervane " + std::string(info.format_name) + " property table", {},
                     kx::Find_File_Opener(std::string(info.extension).substr(1)) != nullptr, false});
  }
  // An excess-flow valve's curve, read beside the tables by the name its table row gives.
  kinds.push_back({"efv", "Mervane excess-flow valve curve", {}, false, true});
  return kinds;
}

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_desktop_files <output folder>\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const std::string out = std::string(argv[1]) + "/";
  QDir().mkpath(QString::fromStdString(out));
  const std::vector<File_Kind> kinds = File_Kinds();

  std::string mime =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const File_Kind& k : kinds) {
    mime += "  <mime-type type=\"" + Mime_Type(k) + "\">\n";
    mime += "    <comment>" + Xml(k.comment) + "</comment>\n";
    if (k.text) mime += "    <sub-class-of type=\"text/plain\"/>\n";
    mime += "    <icon name=\"" + Icon_Name(k) + "\"/>\n";
    mime += "    <generic-icon name=\"x-office-document\"/>\n";
    if (!k.magic.empty()) {
      // The signature ends the first line, written with CR LF and read with LF alone too.
      mime += "    <magic priority=\"80\">\n";
      for (const std::string& s : k.magic)
        for (const char* end : {"\\r", "\\n"})
          mime += "      <match type=\"string\" offset=\"0\" value=\"" + Xml(s) + end + "\"/>\n";
      mime += "    </magic>\n";
    }
    mime += "    <glob pattern=\"*." + k.ext + "\" weight=\"40\"/>\n";
    mime += "  </mime-type>\n";
  }
  mime += "</mime-info>\n";

  std::string types;
  for (const File_Kind& k : kinds)
    if (k.opened) types += Mime_Type(k) + ";";
  const std::string desktop =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Mervane 5.0\n"
      "GenericName=Gas Engineering Calculations\n"
      "Comment=Calculate gas properties, pipe flow, meters, regulator and relief-valve stations\n"
      "Icon=mervane\n"
      "Exec=kx50 %F\n"
      "StartupWMClass=" + std::string(kx::Window_Class) + "\n"
      "Terminal=false\n"
      "Categories=Science;Engineering;\n"
      "Keywords=gas;pipeline;AGA;orifice;regulator;relief valve;\n"
      "MimeType=" + types + "\n";

  bool ok = Write(out + "mervane.xml", mime) && Write(out + Desktop_Id, desktop);
  for (int size : Icon_Sizes) {
    const std::string folder = out + "icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/";
    QDir().mkpath(QString::fromStdString(folder + "apps"));
    QDir().mkpath(QString::fromStdString(folder + "mimetypes"));
    ok = kx::Program_Picture(size).save(QString::fromStdString(folder + "apps/mervane.png"), "PNG") && ok;
    for (const File_Kind& k : kinds)
      ok = kx::File_Kind_Picture(size, QString::fromStdString(kx::Upper_Case(k.ext)))
               .save(QString::fromStdString(folder + "mimetypes/" + Icon_Name(k) + ".png"), "PNG") &&
           ok;
  }
  if (!ok) std::fprintf(stderr, "make_desktop_files: cannot write into %s\n", out.c_str());
  return ok ? 0 : 1;
}
