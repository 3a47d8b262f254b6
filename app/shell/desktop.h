// The desktop services the shell uses: opening documents and web addresses with the
// desktop's own programs, and starting programs. Programs are always started directly with
// an argument list, never through a shell, so a path or a text never becomes a command.
// Tests install their own services to see what would be opened.
#pragma once

#include <QString>
#include <QStringList>

namespace kx {

class Desktop_Services {
 public:
  virtual ~Desktop_Services() = default;
  // A local file path or an address with its scheme ("https://..."); false on failure.
  virtual bool Open_Location(const QString& location);
  virtual bool Start_Program(const QString& program, const QStringList& arguments);
  // The full path of a program found on the search path; empty when there is none.
  virtual QString Find_Program(const QString& name);
  virtual void Beep();
};

Desktop_Services& Desktop();
Desktop_Services* Set_Desktop(Desktop_Services* desktop);  // nullptr restores the standing one
// The services Set_Desktop(nullptr) restores: the real desktop's, unless a test program stands
// its own in (one that opens and starts nothing); nullptr gives the real ones back. Returns the
// standing services before, nullptr for the real ones.
Desktop_Services* Set_Standing_Desktop(Desktop_Services* desktop);

}  // namespace kx
