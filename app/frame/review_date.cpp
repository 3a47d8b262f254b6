/*
 * Works out a follow-up date from one field's text, shows the notices this raised and writes the
 * result to another field.
 */
#include "app/frame/review_date.h"

#include <QLineEdit>
#include <string>

#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/notices.h"

namespace kx {

bool Fill_Next_Review(const QLineEdit* review, QLineEdit* next) {
  if (!review || !next) return false;
  std::string date = review->text().toStdString();
  Notices found;
  const std::string due = Next_Review_Date(Trim_Null(date), found);
  Show_Notices(found);
  // Written after a notice too, replacing any earlier date.
  next->setText(QString::fromStdString(due));
  return true;
}

}  // namespace kx
