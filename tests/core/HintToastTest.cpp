// The hint line: its texts filled from their values, a new hint replacing the one showing, and a
// hint table that cannot be read reported once without stopping the game.
#include "core/HintToast.h"

#include <gtest/gtest.h>

#include "core/Master.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

struct FillCase : test::Named {
  const char* text;
  HintToast::Values values;
  const char* filled;
};

class HintFillTest : public testing::TestWithParam<FillCase> {};

TEST_P(HintFillTest, ReplacesEveryNamedPlaceAndLeavesTheRest) {
  EXPECT_EQ(HintToast::Fill(GetParam().text, GetParam().values), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HintFillTest,
    testing::Values(FillCase{{"TwoValues"}, "{a} of {b}", {{"a", "1"}, {"b", "2"}}, "1 of 2"},
                    FillCase{{"TwiceTheSame"}, "{a}/{a}", {{"a", "7"}}, "7/7"},
                    FillCase{{"AnUnknownPlaceStays"}, "{a} {c}", {{"a", "1"}}, "1 {c}"},
                    // A value holding its own place is put in once, not again and again.
                    FillCase{{"AValueNamingItsPlace"}, "[{a}]", {{"a", "{a}"}}, "[{a}]"}),
    test::CaseName());

class HintToastTest : public testing::Test {
 protected:
  void Start() {
    engine_.AddStartupObjects();
    engine_.Frames(1);
  }
  int HintsShowing() {
    int count = 0;
    for (const auto& root : engine_->Roots()) {
      for (const auto& child : root->Children()) count += child->Name() == "Hint" ? 1 : 0;
    }
    return count;
  }

  test::TestEngine engine_;
};

TEST_F(HintToastTest, ANewHintReplacesTheOneShowing) {
  Start();
  HintToast::Show(engine_.Get(), "card_cooling");
  HintToast::Show(engine_.Get(), "level_locked", {{"level", "4"}});
  engine_.Frames(1);
  EXPECT_EQ(HintsShowing(), 1);
  EXPECT_EQ(Master::GetComponentOfChild<Label>(engine_->Find("Hint").Get(), "Text")->text,
            "Win level 4 first");
}

TEST_F(HintToastTest, AnUnreadableTableIsReportedOnceAndShowsNothing) {
  engine_.WriteResource("Data/Hints/HintData.xml", "<HintCollection><Hints><Hint>");
  Start();
  const test::LogCapture log;
  HintToast::Show(engine_.Get(), "card_cooling");
  HintToast::Show(engine_.Get(), "card_cooling");
  engine_.Frames(1);
  EXPECT_EQ(HintsShowing(), 0);
  int reports = 0;
  for (const auto& line : log.Lines()) reports += line.find("Hints/HintData.xml") != line.npos;
  EXPECT_EQ(reports, 1) << "the file named once";
}

}  // namespace
}  // namespace lanehold
