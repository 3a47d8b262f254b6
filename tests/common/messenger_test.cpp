/*
 * Checks the titles and icons of system messages and the answers a scripted messenger gives.
 * Declaring a local Scripted_Messenger is enough for calls through kx::Msg() to reach it, so it
 * must come first in each test.
 */
#include <gtest/gtest.h>

#include "common/messenger.h"
#include "support/scripted_messenger.h"

namespace {

TEST(Messenger, SystemTitlesAndIcons) {
  kx::test::Scripted_Messenger msg;
  kx::Msg().Error("Bad Value...");
  kx::Msg().Warning("Missing Data...");
  kx::Msg().Message("Done...");
  ASSERT_EQ(msg.Shown().size(), 3u);
  EXPECT_EQ(msg.Shown()[0].title, "Mervane Error...");
  EXPECT_EQ(msg.Shown()[0].icon, kx::Msg_Icon::Error);
  EXPECT_EQ(msg.Shown()[1].title, "Mervane Warning...");
  EXPECT_EQ(msg.Shown()[2].title, "Mervane Message...");
}

TEST(Messenger, ScriptedAnswersThenDefaults) {
  kx::test::Scripted_Messenger msg;
  // Only Q1 uses this queued answer; Q2 and Q3 then follow their last argument, true giving No and
  // false Yes.
  msg.Answer(kx::Msg_Answer::No);
  EXPECT_EQ(kx::Msg().Yes_No("Q1 - Continue...", "Mervane Error...", kx::Msg_Icon::Warning),
            kx::Msg_Answer::No);
  EXPECT_EQ(kx::Msg().Yes_No("Q2", "Mervane Error...", kx::Msg_Icon::Warning, true),
            kx::Msg_Answer::No);
  EXPECT_EQ(kx::Msg().Yes_No("Q3", "Mervane Error...", kx::Msg_Icon::Warning, false),
            kx::Msg_Answer::Yes);
  EXPECT_EQ(kx::Msg().Retry_Cancel("Error Printing...", "Mervane Error..."),
            kx::Msg_Answer::Retry);
}

}  // namespace
