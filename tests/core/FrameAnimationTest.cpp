/*
 * Checks image sequences played on a sprite or texture widget through the hub, and the numeric
 * ordering of image folders that they rely on. A test writes numbered images as resources, starts
 * a run with Play, and steps the engine with Watch, which notes each change of the picture while
 * the run's callback notes completion times. Expectations then compare these two records with the
 * delay, the range and the loop flag. Other tests remove the picture or the host, or pause the
 * clock, to see how a run ends or holds.
 */
#include "core/FrameAnimation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Master.h"
#include "platform/data/ResourceStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kFolder = "Textures/Test/Frames";

// One frame change seen on the picture: the image's name and the game time it appeared.
struct Shown {
  std::string name;
  double time = 0;
};

class FrameAnimationTest : public testing::Test {
 protected:
  // The scene text has to be written before AddScene loads it. The picture and the host are kept
  // as Refs, which turn empty when their objects are destroyed, and the tests below depend on
  // that.
  void SetUp() override {
    engine_.WriteResource("Scenes/Hub.scene",
                          R"(<Scene><Object name="Master"><Component type="Master"/></Object>
                             <Object name="Picture"><Component type="SpriteRenderer"/></Object>
                             <Object name="Widget"><Component type="TextureWidget"/></Object>
                             <Object name="Host"><Component type="PersistAcrossScenes"/></Object>
                             </Scene>)");
    engine_->AddScene("Hub");
    picture_ = engine_->Find("Picture")->GetComponentRef<SpriteRenderer>();
    host_ = engine_->Find("Host")->Components().front()->SelfRef();
  }

  // Numbered images 0 .. count - 1 in the test's folder.
  void WriteFrames(int count, const char* folder = kFolder) {
    // The names carry no leading zeros, so from 10 images up their text order differs from their
    // numeric order.
    for (int i = 0; i < count; ++i) WriteImage(folder, std::to_string(i));
  }
  void WriteImage(const std::string& folder, const std::string& name) {
    engine_.WriteResource(folder + "/" + name + ".svg",
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
  }

  // Leaving the host out lets the hub run the animation, while a given host ties the run to that
  // component. Completions are stored as clock times, so the list gives both their number and
  // their moment.
  void Play(int start, int end, float delay, bool loop,
            std::optional<Ref<Component>> host = std::nullopt) {
    Master::PlayAnimation(
        picture_, kFolder, start, end, delay, loop,
        [this] { completions_.push_back(engine_->GetClock().Time()); }, host);
  }

  // Runs the frames, noting every change of the picture's image.
  void Watch(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine_.Frames(1);
      // The picture may be destroyed during the frame. Watch then gives up the frames it has left,
      // so a test that needs time to go on after that must step the engine itself.
      if (!picture_) return;
      const std::string& sprite = picture_->sprite;
      // An empty sprite means that nothing has been shown yet. An image that repeats directly adds
      // no entry, so a loop over one image would be noted once. The record carries on over several
      // calls of Watch.
      if (!sprite.empty() && (shown_.empty() || shown_.back().name != NameOf(sprite))) {
        shown_.push_back({NameOf(sprite), engine_->GetClock().Time()});
      }
    }
  }

  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (const Shown& frame : shown_) names.push_back(frame.name);
    return names;
  }

  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole text is returned.
  // "Textures/Test/Frames/007" gives "007".
  static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

  test::TestEngine engine_;
  Ref<SpriteRenderer> picture_;
  Ref<Component> host_;
  std::vector<Shown> shown_;
  std::vector<double> completions_;
};

TEST_F(FrameAnimationTest, ImagesPlayInTheOrderOfTheirNumbersNotOfTheirNames) {
  // Sorted as text these would play as 007, 1, 10, 2; the image named 007 counts as 7 and keeps
  // its zeros in the name.
  for (const char* name : {"10", "2", "1", "007"}) WriteImage(kFolder, name);
  // A start of -1 plays the whole folder, and the end of 0 is then ignored.
  Play(-1, 0, 0.05f, false);
  Watch(60);
  EXPECT_THAT(ShownNames(), ElementsAre("1", "2", "007", "10"));
  EXPECT_EQ(completions_.size(), 1u);
}

struct TimingCase : test::Named {
  float delay;
};

class FrameAnimationTimingTest : public FrameAnimationTest,
                                 public testing::WithParamInterface<TimingCase> {};

// Each frame a delay after the one before, completion a delay after the last: the times stay on
// the delay's grid however the frames fall, within the one frame that a step may wait.
TEST_P(FrameAnimationTimingTest, RangeShowsEachFrameOnTimeAndCompletesAStepAfterItsLast) {
  const double delay = GetParam().delay;
  WriteFrames(10);
  Play(0, 3, GetParam().delay, false);
  Watch(60);
  ASSERT_THAT(ShownNames(), ElementsAre("0", "1", "2", "3"));
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    // The first image is due one delay after the call, not at once, hence i + 1. With 0.06 the
    // images are due at 0.06, 0.12, 0.18 and 0.24 s. If each wait began at the frame that showed
    // the image before, every step would take 4 frames, and the fourth image would come at 0.267
    // s, outside the tolerance of one frame.
    EXPECT_NEAR(shown_[i].time, delay * static_cast<double>(i + 1), kFrame + 1e-6) << "frame " << i;
  }
  ASSERT_EQ(completions_.size(), 1u);
  EXPECT_NEAR(completions_[0], delay * 5, kFrame + 1e-6);
  // Completion may be up to a frame late but not early; the small allowance covers rounding only.
  EXPECT_GE(completions_[0], delay * 5 - 1e-6);
}

// A tenth of a second is six frames; the blast's 0.06 s falls between frames.
INSTANTIATE_TEST_SUITE_P(Delays, FrameAnimationTimingTest,
                         testing::Values(TimingCase{"SixFrames", 0.1f},
                                         TimingCase{"BetweenFrames", 0.06f}),
                         test::CaseName());

TEST_F(FrameAnimationTest, NothingShowsOrCompletesInsideTheCall) {
  WriteFrames(3);
  // Even with no delay the first image waits for the next frame, and that frame shows one image
  // instead of racing through the range.
  Play(0, 2, 0, false);
  EXPECT_EQ(picture_->sprite, "");
  EXPECT_TRUE(completions_.empty());
  Watch(1);
  EXPECT_THAT(ShownNames(), ElementsAre("0"));
}

struct RunCase : test::Named {
  int images;
  int start;
  int end;
  bool loop;
  std::vector<std::string> shown;  // the first changes of the picture, in order
  bool completes;
};

class FrameAnimationRunTest : public FrameAnimationTest,
                              public testing::WithParamInterface<RunCase> {};

// 300 frames are 5 s, or about 100 steps of 0.05 s, which is enough for the loops to wrap and for
// the longest single run, seven images, to finish.
TEST_P(FrameAnimationRunTest, ShowsTheFramesOfItsModeAndCompletesOnlyWithoutALoop) {
  const auto& c = GetParam();
  WriteFrames(c.images);
  Play(c.start, c.end, 0.05f, c.loop);
  Watch(300);
  const std::vector<std::string> names = ShownNames();
  // Must hold before the slice below, which would otherwise reach past the end of the names.
  ASSERT_GE(names.size(), c.shown.size());
  EXPECT_THAT(std::vector(names.begin(), names.begin() + static_cast<long>(c.shown.size())),
              ElementsAreArray(c.shown));
  // A loop goes on past the listed names, so only its beginning is compared; a single run must
  // show nothing beyond them.
  if (!c.loop) {
    EXPECT_EQ(names.size(), c.shown.size());
  }
  EXPECT_EQ(completions_.size(), c.completes ? 1u : 0u);
}

// A range includes its end and is cut at the last image: 5 to 16 in a folder of 12 shows 5 to 11.
// When there is nothing to show, because the folder is empty or the start lies past the last
// image, the loop flag alone decides: a single run still completes, a loop does not.
INSTANTIATE_TEST_SUITE_P(
    Modes, FrameAnimationRunTest,
    testing::Values(
        RunCase{"WholeListOnce", 3, -1, 0, false, {"0", "1", "2"}, true},
        RunCase{
            "WholeListLoopsForever", 3, -1, 0, true, {"0", "1", "2", "0", "1", "2", "0"}, false},
        RunCase{"RangeLoopsBackToItsStart", 10, 2, 4, true, {"2", "3", "4", "2", "3", "4"}, false},
        RunCase{"RangePastTheEndStopsAtTheLastImage",
                12,
                5,
                16,
                false,
                {"5", "6", "7", "8", "9", "10", "11"},
                true},
        RunCase{"RangeOfOneFrame", 4, 3, 3, false, {"3"}, true},
        RunCase{"EmptyFolderCompletes", 0, -1, 0, false, {}, true},
        RunCase{"EmptyFolderLoopEndsWithoutCompleting", 0, -1, 0, true, {}, false},
        RunCase{"LoopStartingPastTheLastImageEnds", 3, 5, 8, true, {}, false},
        RunCase{"RangeStartingPastTheLastImageCompletes", 3, 5, 8, false, {}, true}),
    test::CaseName());

TEST_F(FrameAnimationTest, DestroyingThePictureEndsTheRunWithoutCompletion) {
  WriteFrames(10);
  Play(0, 9, 0.05f, false);
  // Eight frames are 0.133 s, so the images due at 0.05 and 0.1 s have appeared and the third, due
  // at 0.15 s, has not.
  Watch(8);
  ASSERT_EQ(shown_.size(), 2u);
  engine_->Destroy(engine_->Find("Picture"));
  // Steps the engine directly because Watch stops once the picture is gone. The 2 s are well past
  // the 0.55 s at which the run would have completed.
  engine_.Frames(120);
  EXPECT_TRUE(completions_.empty());
}

TEST_F(FrameAnimationTest, PauseHoldsTheFrameAndTheRunResumesWhereItWas) {
  WriteFrames(10);
  Play(0, 5, 0.1f, false);
  // 13 frames are 0.217 s, just after the second image. The run still needs 0.483 s to complete at
  // 0.7 s, which the last 60 frames cover.
  Watch(13);
  ASSERT_THAT(ShownNames(), ElementsAre("0", "1"));
  engine_->GetClock().SetTimeScale(0);
  Watch(120);
  EXPECT_THAT(ShownNames(), ElementsAre("0", "1"));
  engine_->GetClock().SetTimeScale(1);
  Watch(60);
  EXPECT_THAT(ShownNames(), ElementsAre("0", "1", "2", "3", "4", "5"));
  EXPECT_EQ(completions_.size(), 1u);
}

TEST_F(FrameAnimationTest, ANewRunOnTheSameHostReplacesTheOldAndStopsItsOtherActions) {
  WriteFrames(10);
  bool otherAction = false;
  // This action is due at 0.5 s. The test runs for 70 frames, about 1.17 s, so it would have fired
  // if the second run had left the host's other actions alone.
  Master::WaitAndDo(
      0.5f, [&] { otherAction = true; }, host_);
  // A loop calls no completion, so the single one counted below can only come from the run that
  // replaces it.
  Play(0, 9, 0.05f, true, host_);
  Watch(10);
  Play(7, 8, 0.05f, false, host_);
  Watch(60);
  const auto names = ShownNames();
  ASSERT_GE(names.size(), 2u);
  // Only the last two names are compared, since the replaced loop had already shown some images of
  // its own.
  EXPECT_THAT(std::vector(names.end() - 2, names.end()), ElementsAre("7", "8"));
  EXPECT_EQ(completions_.size(), 1u);
  EXPECT_FALSE(otherAction);
}

TEST_F(FrameAnimationTest, RunsOnTheHubAreNotReplacedAndARunEndsWithItsHost) {
  WriteFrames(10);
  Play(0, 9, 0.05f, false);
  // The same picture gets two runs without a host of their own, and the second does not cancel the
  // first, unlike runs that share a given host.
  Play(0, 9, 0.05f, false);
  engine_.Frames(60);
  EXPECT_EQ(completions_.size(), 2u) << "two runs on the hub both complete";

  completions_.clear();
  Play(0, 9, 0.05f, false, host_);
  Watch(5);
  engine_->DestroyImmediate(engine_->Find("Host"));
  // Takes a copy of the name, so that a later change of the sprite would show up in the
  // comparison.
  const auto before = picture_->sprite;
  engine_.Frames(60);
  EXPECT_EQ(picture_->sprite, before);
  EXPECT_TRUE(completions_.empty());
}

TEST_F(FrameAnimationTest, TextureWidgetShowsTheFramesAsTextures) {
  WriteFrames(3);
  const auto widget = engine_->Find("Widget")->GetComponentRef<TextureWidget>();
  bool done = false;
  Master::PlayAnimation(widget, kFolder, -1, 0, 0.05f, false, [&] { done = true; });
  // Four frames are 0.067 s, just past the first image at 0.05 s. The next 20 bring the time to
  // 0.4 s, past the completion at 0.2 s, and the last texture stays on the widget.
  engine_.Frames(4);
  EXPECT_EQ(widget->texture, std::string(kFolder) + "/0");
  engine_.Frames(20);
  EXPECT_EQ(widget->texture, std::string(kFolder) + "/2");
  EXPECT_TRUE(done);
}

TEST_F(FrameAnimationTest, UnnumberedImagesAreLeftOutAndReportedOncePerFolder) {
  WriteFrames(2);
  WriteImage(kFolder, "glow");
  test::LogCapture log;
  Play(-1, 0, 0.05f, false);
  Play(-1, 0, 0.05f, false);
  Watch(30);
  EXPECT_THAT(ShownNames(), ElementsAre("0", "1"));
  // Both runs meet the same stray image, yet one error is logged; the stray image does not stop
  // either run from completing.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("\"Textures/Test/Frames\"") && log.Contains("\"glow\""));
  EXPECT_EQ(completions_.size(), 2u);
}

struct SkillFolder : test::Named {
  const char* folder;
  int frames;  // the last frame its animations play, plus one
};

class SkillFramesTest : public testing::TestWithParam<SkillFolder> {};

// The skills play frame ranges of the generator's folders, by position in numeric order.
TEST_P(SkillFramesTest, GeneratedFolderHoldsEveryFramePlayedInNumericOrder) {
  ResourceStore generated({LANEHOLD_GENERATED_DIR});
  const auto frames = NumberedFrames(generated, GetParam().folder);
  // Has to hold before the loop, which indexes the list up to the expected count.
  ASSERT_EQ(static_cast<int>(frames->size()), GetParam().frames);
  for (int i = 0; i < GetParam().frames; ++i) {
    // Position and number must agree, so a gap in the numbering fails here even when the count is
    // right, because later images would move up a place.
    EXPECT_EQ((*frames)[static_cast<std::size_t>(i)],
              std::string(GetParam().folder) + "/" + std::to_string(i));
  }
}

// The counts are one more than the last number: 33 images are named 0 to 32, and 17 are named 0 to
// 16.
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillFramesTest,
    testing::Values(SkillFolder{"BlastCharge", "Textures/Skills/Skill_01/SkillAnimation", 33},
                    SkillFolder{"Rocket", "Textures/Skills/Skill_03/SkillAnimation", 17}),
    test::CaseName());

}  // namespace
}  // namespace lanehold
