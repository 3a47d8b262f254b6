// Writes, at build time, each calculation screen's sample calculation and help document from
// its declaration: the screen is built offscreen over the shipped last inputs, the default
// property tables (the valve and fitting samples pick their rows) and the settings of a missing
// KX50.ini, its sample set and calculated, then saved with the screen's own file writer and
// described in a PDF; the station samples are placed in the Files folder, where the Station
// MatchMaker's sample finds them; the windows that are no calculation screens (the table
// editor) write their own documents.
//   make_screen_docs <shipped defaults folder> <samples folder> <docs folder>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/screen_docs.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "stations/engine/station_match.h"
#include "data/tools/build_world.h"

namespace {

using kx_build::Build_Messenger;

bool Is_Matched_Station(const std::string& extension) {
  const auto& matched = kx::Matched_Station_Extensions();
  return std::find(matched.begin(), matched.end(), extension) != matched.end();
}

}  // namespace

int main(int argc, char** argv) {
  // The samples are worked where a new user works them: with the preferences, limits and
  // decimals of a program that starts without a KX50.ini, so that the results a sample holds
  // are the ones its first Calculate shows.
  return kx_build::Run_Build_Tool(argc, argv, "make_screen_docs", [](const kx_build::Build_Folders& folders,
                                                            Build_Messenger& messenger) {
    const std::string& samples = folders.samples;
    const std::string& docs = folders.docs;
    int faults = 0;
    for (const kx::Screen_Entry& e : kx::Screen_Catalogue()) {
      if (!e.create || e.signatures.empty()) continue;
      auto* s = qobject_cast<kx::Calc_Screen*>(e.create());
      if (!s) continue;
      const int before = messenger.shown;
      messenger.expected = s->Spec().sample.questions;
      if (!s->Fill_Sample()) {
        std::fprintf(stderr, "make_screen_docs: %s declares no sample\n", e.window_name.c_str());
        ++faults;
      } else {
        // A screen whose calculation is still to come keeps its sample as it was filled.
        if (!s->Spec().calculation_pending) s->Calculate();
        if ((!s->Results_Shown && !s->Spec().calculation_pending) || messenger.shown != before) {
          std::fprintf(stderr, "make_screen_docs: the sample of %s does not solve\n", e.window_name.c_str());
          ++faults;
        } else if (s->Command_Button(kx::Command::Open) && !s->Spec().extension.empty()) {
          // Only a screen that opens files gets a sample file. It is written as the screen
          // writes it once it has opened and calculated it: the values a file can hold (a
          // Single's digits) and the results they give, so that the user's open, calculate and
          // save gives the sample's bytes again.
          const std::string path = samples + s->Spec().sample.title + "." + s->Spec().extension;
          // The tool's own earlier writes are no versions to keep: each is removed before the
          // next, which a save would otherwise put into the trash of the user who builds.
          bool written = static_cast<bool>(s->Save_Calc_File(path));
          std::error_code ec;
          for (int round = 0; written && round < 2; ++round) {
            written = s->Open_Path(path);
            if (written && !s->Spec().calculation_pending) s->Calculate();
            written = written && (s->Results_Shown || s->Spec().calculation_pending) && messenger.shown == before &&
                      std::filesystem::remove(path, ec) && s->Save_Calc_File(path);
          }
          if (!written) {
            std::fprintf(stderr, "make_screen_docs: cannot write the sample of %s\n", e.window_name.c_str());
            ++faults;
          } else if (Is_Matched_Station(s->Spec().extension)) {
            // A station sample lies in the Files folder too, as the install places it, where the
            // Station MatchMaker's sample (written after it) finds it.
            QFile::copy(QString::fromStdString(path),
                        QString::fromStdString(kx::Folders().Files_Dir + s->Spec().sample.title + "." +
                                               s->Spec().extension));
          }
        }
      }
      if (!kx::Write_Help_Pdf(*s, docs + e.window_name + ".pdf")) {
        std::fprintf(stderr, "make_screen_docs: cannot write the help of %s\n", e.window_name.c_str());
        ++faults;
      }
      delete s;  // never unloaded: no last inputs or window file is written
    }
    // The windows that are no calculation screens (the table editor) give their own documents.
    for (const kx::Help_Document& d : kx::Window_Help_Documents())
      if (!kx::Write_Help_Pdf(d, docs + d.window_name + ".pdf")) {
        std::fprintf(stderr, "make_screen_docs: cannot write the help of %s\n", d.window_name.c_str());
        ++faults;
      }
    return faults == 0 ? 0 : 1;
  });
}
