// The next review date a review date fills, as the station screens and the relief valve and
// piping system show it: the date, the error of a text that is no date, nothing for a code
// without reviews.
#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/frame/review_date.h"
#include "common/globals.h"
#include "support/scripted_messenger.h"

namespace kx {
namespace {

TEST(Frame_Review_Date, FillsTheNextReviewOrSaysTheDateIsNone) {
  test::Scripted_Messenger messenger;
  const int saved = Settings().Regulatory_Code;
  const struct {
    int code;
    std::string review, next;
    bool error;
  } cases[] = {
      {1, "1/15/2020", "4/15/2021", false},
      {3, "1/15/2020", "7/15/2021", false},
      {1, " 1/15/2020  ", "4/15/2021", false},                // blanks around the date
      {1, std::string("1/15/2020\0 9", 12), "4/15/2021", false},  // what follows a NUL is no part of it
      {1, "not a date", "", true},
      {2, "1/15/2020", "", false},  // the code has no reviews
  };
  for (const auto& c : cases) {
    Settings().Regulatory_Code = c.code;
    messenger.Clear();
    QLineEdit review(QString::fromStdString(c.review)), next(QStringLiteral("old"));
    EXPECT_TRUE(Fill_Next_Review(&review, &next));
    EXPECT_EQ(next.text().toStdString(), c.next) << c.review;
    const std::vector<std::string> error{"Error Calculating Date Value - Check Date May Be Invalid..."};
    EXPECT_EQ(messenger.Texts(), c.error ? error : std::vector<std::string>{}) << c.review;
  }
  QLineEdit next;
  EXPECT_FALSE(Fill_Next_Review(nullptr, &next));
  Settings().Regulatory_Code = saved;
}

}  // namespace
}  // namespace kx
