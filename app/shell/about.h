// The About text of the Help menu and the start-up notice.
#pragma once

#include <QDialog>
#include <string>

namespace kx {

// The multi-line About text; lines end with CR LF when the flag is not 0, else with CR.
std::string Build_About_Text(int flag);
// Shows the About text in its information box.
void Show_About();

// The start-up notice (form number 46): a welcome caption, the revision and one button.
class Show_Copyright : public QDialog {
  Q_OBJECT
 public:
  explicit Show_Copyright(QWidget* parent = nullptr);
  void Set_Revision(const std::string& text);

 protected:
  void done(int result) override;
};

}  // namespace kx
