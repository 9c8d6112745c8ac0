// The title screen in a real window under Xvfb, driven by scripts; the screenshots stay in the
// build tree (see WindowRun::Shot). These tests check what happens and in which order; the
// headless tests pin the game-time windows.
#include <gtest/gtest.h>

#include "e2e/E2eSupport.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::FindEvent;
using test::HappenInOrder;
using test::WindowRun;

bool IsCrossRed(const RgbaImage::Pixel& p) {
  return p[0] > 180 && p[1] < 90 && p[2] < 90;
}
bool IsButtonRed(const RgbaImage::Pixel& p) {
  return p[0] > 180 && p[1] < 110 && p[2] < 110;
}
bool IsDoorWood(const RgbaImage::Pixel& p) {
  return p[0] > 150 && p[1] > 100 && p[1] < 160 && p[2] < 110;
}

// The red cross over the sound switch at the bottom left.
int CrossPixels(const RgbaImage& image) {
  return test::CountPixels(image, 66, 652, 44, 44, IsCrossRed);
}

TEST(TitleScreenTest, ShowsTheLogoWithTheGameNameAndTheFourButtons) {
  WindowRun run("title");
  // "More games" shows only with an address of the maker's page.
  const test::ScratchDir overlay;
  overlay.Write("Settings.xml", test::ShippedSettingsWith("GooglePlayDeveloperStore",
                                                          "https://play.google.com/store"));
  const auto result =
      run.Play("at 1 screenshot " + run.Shot("screen.png").string() + "\nat +0.2 quit\n",
               {"--resources", overlay.Path().string()});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const RgbaImage image = run.Image("screen.png");
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  // The name plaque: dark red, with the yellow letters of the name on it.
  EXPECT_GT(test::CountPixels(image, 160, 190, 460, 100, test::IsDarkRed), 8000);
  EXPECT_GT(test::CountPixels(image, 190, 205, 400, 70, test::IsYellowish), 3000);
  // The four buttons stacked on the right.
  for (const int y : {230, 340, 450, 560}) {
    EXPECT_TRUE(test::IsOrange(image.At(1150, y))) << "button at y " << y;
    EXPECT_GT(test::CountPixels(image, 880, y - 40, 280, 80, test::IsOrange), 6000)
        << "button at y " << y;
  }
}

TEST(TitleScreenTest, PlayRunsTheCurtainAndLoadsTheMenuAtItsHalfway) {
  WindowRun run("play");
  // The shot comes 0.3 s after the doors have started to close, however late the tap lands.
  const auto result =
      run.Play("at 1 tap @Button_Play\n" + test::WhenShown("LeftDoor") + test::Rest(0.3) +
               "at +0 screenshot " + run.Shot("curtain_half.png").string() + "\nat +1.6 quit\n");
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(HappenInOrder(run.Events(), {{"button_clicked", "button", "Button_Play"},
                                           {"sound", "name", "snd_transition"},
                                           {"scene_loaded", "scene", "Menu"}}));
  // Half closed: the doors cover both sides, the middle is still open.
  const RgbaImage curtain = run.Image("curtain_half.png");
  // Patches, not points: a plank's dark seam passes wherever the doors are at that moment; the
  // patches hold almost no wood on the title screen itself.
  EXPECT_GT(test::CountPixels(curtain, 40, 400, 120, 60, IsDoorWood), 4000);
  EXPECT_GT(test::CountPixels(curtain, 1120, 460, 120, 60, IsDoorWood), 4000);
}

TEST(TitleScreenTest, ExitDialogYesQuitsWithTheDialogStillOpen) {
  WindowRun run("exit");
  const auto result =
      run.Play("at 1 tap @Button_Exit\nat +0.8 screenshot " + run.Shot("exit_dialog.png").string() +
                   "\nat +0.2 tap @Button_Yes\n",
               {"--max-seconds", "10"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"button_clicked", "button", "Button_Exit"},
                                     {"dialog_opened", "dialog", "ExitGameDialog"},
                                     {"button_clicked", "button", "Button_Yes"},
                                     {"quit"}}));
  EXPECT_FALSE(FindEvent(events, "dialog_closed"));  // the dialog stays open meanwhile
  // The dialog's green and red buttons over the dimmed title.
  const RgbaImage dialog = run.Image("exit_dialog.png");
  EXPECT_GT(test::CountPixels(dialog, 390, 455, 200, 50, test::IsButtonGreen), 3000);
  EXPECT_GT(test::CountPixels(dialog, 690, 455, 200, 50, IsButtonRed), 3000);
}

TEST(TitleScreenTest, AnyOtherExitButtonClosesTheDialog) {
  WindowRun run("exit_no");
  const auto result = run.Play("at 1 tap @Button_Exit\nat +1 tap @Button_No\nat +1 quit\n");
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  // The dialog closes before the script quits: "No" did not start the way out.
  EXPECT_TRUE(HappenInOrder(events, {{"button_clicked", "button", "Button_No"},
                                     {"dialog_closed", "dialog", "ExitGameDialog"},
                                     {"quit"}}));
  EXPECT_EQ(test::EventsNamed(events, "quit").size(), 1u);
}

TEST(TitleScreenTest, BackKeyTwiceStacksTwoExitDialogs) {
  WindowRun run("back_twice");
  const auto result = run.Play("at 1 key back\nat +0.1 key back\nat +1 screenshot " +
                               run.Shot("two_dialogs.png").string() + "\nat +0.2 quit\n");
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_EQ(test::EventsNamed(run.Events(), "dialog_opened").size(), 2u);
  EXPECT_TRUE(test::EventsNamed(run.Events(), "dialog_closed").empty());
}

TEST(TitleScreenTest, TheSoundSwitchSurvivesARestart) {
  WindowRun fresh("sound_fresh");
  ASSERT_EQ(fresh.Play("at 1 screenshot " + fresh.Shot("on.png").string() + "\nat +0.2 quit\n")
                .exitStatus,
            0);
  EXPECT_LT(CrossPixels(fresh.Image("on.png")), 20);

  WindowRun first("sound_off");
  ASSERT_EQ(first.Play("at 1 tap @Sound\nat +0.5 quit\n").exitStatus, 0);
  // A second start on the same saves: the cross shows from the first frame.
  WindowRun second("sound_restart", first.DataDirectory());
  const auto result =
      second.Play("at 1 screenshot " + second.Shot("off.png").string() + "\nat +0.2 quit\n");
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_GT(CrossPixels(second.Image("off.png")), 60);
  EXPECT_NE(test::ReadFile(first.DataDirectory() / "preferences.xml").find("isSoundOn"),
            std::string::npos);
}

}  // namespace
}  // namespace lanehold
