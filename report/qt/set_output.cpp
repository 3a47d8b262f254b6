#include "report/qt/set_output.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

#include "app/base/app_context.h"
#include "app/base/dialog_keys.h"
#include "app/base/dialog_runner.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_keys.h"
#include "report/qt/set_print.h"

namespace kx {

namespace {
constexpr int Form_Number = 98;
}  // namespace

std::int16_t& Report_Style() {
  static std::int16_t style = 0;
  return style;
}

SetOutput::SetOutput(QWidget* parent, std::vector<Report_Style_Choice> choices)
    : QDialog(parent), choices_(std::move(choices)) {
  using namespace setout;
  setObjectName("SetOutput");
  setWindowTitle("Output Options...");
  auto* frame = new QGroupBox("Select Output Style...", this);
  frame->setObjectName("FRM");
  auto* options = new QVBoxLayout(frame);
  // Each style is chosen by its own key as well: a caption without one underlines its first
  // letter that the commands and the styles above it do not have.
  QSet<QChar> taken = {QChar('C'), QChar('N')};  // Continue, Cancel
  for (const Report_Style_Choice& c : choices_)
    if (const QChar own = Access_Letter(QString::fromStdString(c.caption)); !own.isNull()) taken.insert(own);
  for (size_t i = 0; i < choices_.size(); ++i) {
    QString caption = QString::fromStdString(choices_[i].caption);
    if (Access_Letter(caption).isNull())
      for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == QLatin1Char('&')) {
          ++at;  // "&&", a plain ampersand
          continue;
        }
        if (!caption[at].isLetterOrNumber() || taken.contains(caption[at].toUpper())) continue;
        taken.insert(caption[at].toUpper());
        caption = With_Access_Key(caption, at);
        break;
      }
    OPT.push_back(new QRadioButton(caption, frame));
    OPT[i]->setObjectName(QString("OPT_%1").arg(i));
    options->addWidget(OPT[i]);
  }
  CMD[Continue_Button] = new QPushButton("&Continue", this);
  CMD[Cancel_Button] = new QPushButton("Ca&ncel", this);
  auto* buttons = new QHBoxLayout;
  for (size_t i = 0; i < CMD.size(); ++i) {
    CMD[i]->setObjectName(QString("CMD_%1").arg(i));
    CMD[i]->setAutoDefault(false);
    buttons->addWidget(CMD[i]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  Dialog_Flag() = 0;
  Place_Form(this, Form_Number, 0.5f, 0.5f, 1);
  // Placed again once the layout has its size: centred on what it has, not on its first size.
  Place_When_Shown(this, [this] { Reposition_Form(this, Form_Number, 0.5f, 0.5f); });
  // The window file keeps the style last chosen; one no option has opens on the first.
  if (!OPT.empty()) OPT[0]->setChecked(true);
  const int remembered = Slot_Of(Form_Number).Tab;
  for (size_t i = 0; i < OPT.size(); ++i)
    if (choices_[i].style == remembered) OPT[i]->setChecked(true);

  connect(CMD[Continue_Button], &QPushButton::clicked, this, [this] {
    for (size_t i = 0; i < OPT.size(); ++i) {
      if (OPT[i]->isChecked()) {
        Report_Style() = static_cast<std::int16_t>(choices_[i].style);
        break;
      }
    }
    Dialog_Flag() = 0;
    Unload();
    accept();
  });
  connect(CMD[Cancel_Button], &QPushButton::clicked, this, [this] { reject(); });
  Set_Dialog_Keys(*this, CMD[Continue_Button], CMD[Cancel_Button]);
}

void SetOutput::reject() {
  Dialog_Flag() = -1;
  Unload();
  QDialog::reject();
}

void SetOutput::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Close_Form(this, Form_Number, Report_Style(), 1);
}

void SetOutput::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog opens with Continue, its default, holding the focus: the first Enter prints the
  // style shown, as the button's look says it will; on a style chosen by an arrow or its key,
  // Enter prints that one (Set_Dialog_Keys).
  CMD[setout::Continue_Button]->setFocus(Qt::OtherFocusReason);
}

int Choose_Report_Style(QWidget* parent, const std::vector<Report_Style_Choice>& choices,
                        const std::function<bool()>& print_settings) {
  if (choices.empty()) return -1;
  while (true) {
    if (!(print_settings ? print_settings() : Show_Print_Settings(parent))) return -1;
    // A cancel leaves the first style for the next opening.
    Report_Style() = static_cast<std::int16_t>(choices.front().style);
    SetOutput dialog(parent ? parent : Main_Window_Widget(), choices);
    if (Run_Modal(dialog) == QDialog::Accepted && Dialog_Flag() == 0) return Report_Style();
  }
}

}  // namespace kx
