#include "platform/dialog_message_sink.h"

#include <gtest/gtest.h>

#include "doubles/scripted_dialogs.h"

namespace {

QString Numbered(int i) { return QStringLiteral("message %1").arg(i); }

struct OfferCase {
  const char* name;
  platform::MessageAnswer answer;
  int boxesFromTwenty;  // with the answer given at the sixth
};

// Five boxes, then the sixth asks Yes/No whether to show no more for the
// section; Yes ends the boxes, No lets every one through, and the next
// section starts with five boxes again.
TEST(DialogMessageSinkTest, TheSixthBoxOffersToShowNoMoreForTheSection) {
  const OfferCase cases[] = {{"yes", platform::MessageAnswer::Yes, 6}, {"no", platform::MessageAnswer::No, 20}};
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_doubles::ScriptedDialogs dialogs;
    platform::DialogMessageSink sink(dialogs, QStringLiteral("Brightquill"));
    for (int i = 1; i <= 5; ++i) dialogs.expectMessage(Numbered(i));
    dialogs.expectMessage(Numbered(6) + QStringLiteral("\n\nShow no more messages for this quiz section"), c.answer);
    for (int i = 7; i <= c.boxesFromTwenty; ++i) dialogs.expectMessage(Numbered(i));
    for (int i = 1; i <= 20; ++i) sink.showMessage(Numbered(i));
    ASSERT_EQ(dialogs.records.size(), static_cast<size_t>(c.boxesFromTwenty));
    for (size_t i = 0; i < dialogs.records.size(); ++i) {
      EXPECT_EQ(dialogs.records[i].buttons, i == 5 ? platform::MessageButtons::YesNo : platform::MessageButtons::Ok);
      EXPECT_EQ(dialogs.records[i].title, "Brightquill");
    }

    sink.beginSection();
    for (int i = 1; i <= 6; ++i) dialogs.expectMessage(i < 6 ? Numbered(i) : QString(), platform::MessageAnswer::Yes);
    for (int i = 1; i <= 8; ++i) sink.showMessage(Numbered(i));
    EXPECT_EQ(dialogs.records.back().buttons, platform::MessageButtons::YesNo);
  }
}

}  // namespace
