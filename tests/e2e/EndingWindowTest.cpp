// The ending in a real window under Xvfb, laid over a battle as the last level's win lays it:
// each slide's picture, title and caption show, the next button moves on, and the last one
// leads to the title screen.
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::HappenInOrder;
using test::WindowRun;

// Blue has to lead red by more than 15 while all three channels stay dim: (20, 30, 60) counts, a
// neutral (60, 60, 70) does not.
bool IsNightSky(const RgbaImage::Pixel& p) {
  return p[2] > p[0] + 15 && p[0] < 90 && p[1] < 90 && p[2] < 140;
}
// Blue must pass 170 here but stay under 140 in IsSunYellow, so no pixel counts as both.
bool IsMoonlight(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 200 && p[2] > 170;
}
bool IsDawnSky(const RgbaImage::Pixel& p) {
  return p[0] > 150 && p[1] > 140 && p[2] > 120;
}
bool IsSunYellow(const RgbaImage::Pixel& p) {
  return p[0] > 220 && p[1] > 170 && p[2] < 140;
}
bool IsButtonGreen(const RgbaImage::Pixel& p) {
  return p[1] > 150 && p[0] < 190 && p[2] < 130;
}
bool IsCaptionText(const RgbaImage::Pixel& p) {
  return p[0] > 220 && p[1] > 210 && p[2] > 180;
}
bool IsNearlyBlack(const RgbaImage::Pixel& p) {
  return p[0] < 30 && p[1] < 30 && p[2] < 30;
}

TEST(EndingWindowTest, ShowsEachSlideOverTheBattleAndEndsOnTheTitleScreen) {
  const test::ScratchDir overlay;
  // UI/Ending is listed after the battle and its HUD so that it lies over them.
  overlay.Write("Scenes/LastWin.scene", R"(<Scene>
    <Instance template="Background"/>
    <Instance template="Battle/Gameplay Root"/>
    <Instance template="UI/Gameplay HUD"/>
    <Instance template="UI/Ending"/>
  </Scene>)");
  WindowRun run("ending");
  // This first time is absolute; the later "+" times run from the command before, so the slides
  // are shot at 10.4, 14.6 and 18.8 at the earliest.
  std::string script = "at 5.4 screenshot " + run.Shot("black.png").string() + "\n";
  for (int slide = 1; slide <= 3; ++slide) {
    // The shot comes 0.2 before the tap that leaves the slide. The std::string is needed because
    // two character pointers cannot be added.
    script += "at +" + std::string(slide == 1 ? "5" : "4") + " screenshot " +
              run.Shot("slide_" + std::to_string(slide) + ".png").string() +
              "\nat +0.2 tap @NextSequenceButton\n";
  }
  // Leaves the title screen time to load and be logged after the third tap.
  script += "at +2 quit\n";
  const auto result =
      run.Play(script, {"--scene", "LastWin", "--resources", overlay.Path().string()});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(HappenInOrder(run.Events(), {{"ending_slide", "slide", "TheLastStand"},
                                           {"button_clicked", "button", "NextSequenceButton"},
                                           {"ending_slide", "slide", "TheVictory"},
                                           {"button_clicked", "button", "NextSequenceButton"},
                                           {"ending_slide", "slide", "DawnOverTheFarm"},
                                           {"button_clicked", "button", "NextSequenceButton"},
                                           {"scene_loaded", "scene", "FirstMenu"}}));

  const RgbaImage black = run.Image("black.png");
  // The area holds 180000 pixels, so just under 10000 may be brighter.
  EXPECT_GT(test::CountPixels(black, 200, 150, 600, 300, IsNearlyBlack), 170000);

  for (int slide = 1; slide <= 3; ++slide) {
    const RgbaImage image = run.Image("slide_" + std::to_string(slide) + ".png");
    // The rectangles below are fixed pixel positions, which hold only at this width.
    ASSERT_EQ(image.width, 1280) << "slide " << slide;
    // The next button, and the caption's light letters on its dark band.
    EXPECT_GT(test::CountPixels(image, 1080, 640, 160, 40, IsButtonGreen), 3000) << slide;
    // Thin letters cover little of the 63000 pixels, hence the low bar.
    EXPECT_GT(test::CountPixels(image, 100, 630, 900, 70, IsCaptionText), 1500) << slide;
  }
  const RgbaImage lastStand = run.Image("slide_1.png");
  EXPECT_GT(test::CountPixels(lastStand, 600, 10, 300, 60, IsNightSky), 12000);
  EXPECT_GT(test::CountPixels(lastStand, 1040, 72, 40, 40, IsMoonlight), 1000);
  const RgbaImage dawn = run.Image("slide_3.png");
  // The same rectangle as the night sky's on slide 1; red under 90 there and over 150 here proves
  // the picture changed.
  EXPECT_GT(test::CountPixels(dawn, 600, 10, 300, 60, IsDawnSky), 12000);
  EXPECT_GT(test::CountPixels(dawn, 985, 70, 50, 40, IsSunYellow), 1500);
}

}  // namespace
}  // namespace lanehold
