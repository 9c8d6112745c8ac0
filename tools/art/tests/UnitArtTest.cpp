// The player's side: unit frames that the one animation file can drive, upgraded sets and
// bullets that look different, and animation files that name pictures the generator draws.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "DrawnCatalogue.h"
#include "art/Bullets.h"
#include "art/UnitRig.h"

namespace lanehold::art {
namespace {

// Ends inside the folder name, so a kind's id is appended with no slash: id 01 gives
// Textures/Characters/Units/Unit_01.
const std::string kUnits = "Textures/Characters/Units/Unit_";

// One animation state: state is both the folder name and the name used in Unit.anim, and its
// pictures are numbered 0 to frames - 1.
struct StateFrames {
  const char* state;
  int frames;
};
// The tests below share this table, which comes to 21 frames for each look of a kind. A changed
// count has to be matched by the generator and by Unit.anim.
constexpr StateFrames kStates[] = {{"Idle", 4}, {"Shoot", 5}, {"Reload", 6}, {"Dead", 6}};

// Swapping a unit's picture by name must never make it jump: one canvas for every frame.
TEST_F(EveryPicture, EveryUnitFrameSharesTheUnitCanvasAndEveryKindHasItsCards) {
  const auto kinds = AllUnitKinds();
  // Stops the loops from passing on an empty list; adding a kind means raising this number.
  ASSERT_EQ(kinds.size(), 8u);
  for (const UnitKind& kind : kinds) {
    for (const char* look : {"/Normal/", "/Upgrade/"}) {
      for (const StateFrames& entry : kStates) {
        for (int frame = 0; frame < entry.frames; ++frame) {
          const std::string path =
              kUnits + kind.id + look + entry.state + "/" + std::to_string(frame);
          // Asserted before indexing, so a missing picture ends the test with its path instead of
          // giving a confusing size mismatch.
          ASSERT_TRUE(drawn_.contains(path)) << path;
          EXPECT_EQ(drawn_[path].width, kUnitCanvasWidth) << path;
          EXPECT_EQ(drawn_[path].height, kUnitCanvasHeight) << path;
        }
      }
    }
    // Only the first row spells out std::tuple; the braced rows take their type from it.
    for (const auto& [name, width, height] :
         {std::tuple{"Icon", 100, 100}, {"Icon_Upgrade", 100, 100}, {"Card", 200, 260}}) {
      const std::string path = kUnits + kind.id + "/" + name;
      ASSERT_TRUE(drawn_.contains(path)) << path;
      EXPECT_EQ(drawn_[path].width, width) << path;
      EXPECT_EQ(drawn_[path].height, height) << path;
    }
  }
}

// Each kind looks like itself, upgraded looks different in every frame, and every state moves.
TEST_F(EveryPicture, UnitKindsDifferUpgradesChangeEveryFrameAndStatesMove) {
  std::set<std::string> standing;
  for (const UnitKind& kind : AllUnitKinds()) {
    const std::string folder = kUnits + kind.id;
    // insert reports false when the same text is already in the set, so two kinds with an
    // identical first idle frame fail here.
    EXPECT_TRUE(standing.insert(drawn_[folder + "/Normal/Idle/0"].text).second) << kind.id;
    for (const StateFrames& entry : kStates) {
      std::set<std::string> frames;
      for (int frame = 0; frame < entry.frames; ++frame) {
        const std::string tail = std::string("/") + entry.state + "/" + std::to_string(frame);
        const std::string& normal = drawn_[folder + "/Normal" + tail].text;
        EXPECT_NE(normal, drawn_[folder + "/Upgrade" + tail].text) << kind.id << tail;
        frames.insert(normal);
      }
      // Equal pictures collapse in the set: a Reload with one repeated frame leaves 5 entries
      // against 6.
      EXPECT_EQ(frames.size(), static_cast<std::size_t>(entry.frames))
          << kind.id << " " << entry.state << " repeats a frame";
    }
    EXPECT_NE(drawn_[folder + "/Icon"].text, drawn_[folder + "/Icon_Upgrade"].text) << kind.id;
  }
}

TEST_F(EveryPicture, UpgradedBulletsLookDifferentFromTheirUnitsPlainOnes) {
  int upgraded = 0;
  for (const BulletLook& bullet : AllBullets()) {
    // The plain bullet's name is whatever stands before the suffix, and bullets without the suffix
    // are skipped.
    const auto suffix = bullet.name.find("_Upgrade");
    if (suffix == std::string::npos) continue;
    ++upgraded;
    const std::string plain = "Textures/Bullets/" + bullet.name.substr(0, suffix) + "/Fly/0";
    ASSERT_TRUE(drawn_.contains(plain)) << bullet.name << " has no plain bullet";
    EXPECT_NE(drawn_["Textures/Bullets/" + bullet.name + "/Fly/0"].text, drawn_[plain].text)
        << bullet.name;
  }
  // Without this floor the test would pass unnoticed if no name carried the suffix any more.
  EXPECT_GE(upgraded, 4);
}

// An animation file's states and the frames each names, in order.
std::map<std::string, std::vector<std::string>> ReadStates(const std::string& file) {
  // A file that cannot be opened reads as empty text and gives an empty map, so the failure shows
  // in the caller's checks.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  std::map<std::string, std::vector<std::string>> states;
  // Group 1 is set for a state and group 2 for a frame. The raw string needs its own delimiter
  // because the pattern contains a bracket followed by a quote.
  const std::regex tag(R"re(<State name="([^"]+)"|<Frame sprite="([^"]+)")re");
  std::string current;
  for (auto it = std::sregex_iterator(content.begin(), content.end(), tag);
       it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) {
      current = (*it)[1];
      // Creates the entry even if no frame follows, so an empty state still counts as present.
      // Later frames go to the latest state seen, which keeps file order.
      states[current];
    } else {
      states[current].push_back((*it)[2]);
    }
  }
  return states;
}

std::vector<std::string> Numbered(const std::string& folder, int frames) {
  std::vector<std::string> paths;
  for (int frame = 0; frame < frames; ++frame)
    paths.push_back(folder + "/" + std::to_string(frame));
  return paths;
}

// The animation files are written by hand beside the generator: they must name exactly the
// frames it draws, so a frame added or dropped on one side shows up here.
TEST_F(EveryPicture, AnimationFilesNameEveryFrameTheGeneratorDrawsInOrder) {
  const std::string animations = std::string(LANEHOLD_RESOURCE_DIR) + "/Animations/";
  const auto unit = ReadStates(animations + "Unit.anim");
  // Together with the lookup of each state below, the equal count rules out extra states.
  ASSERT_EQ(unit.size(), std::size(kStates)) << "Unit.anim";
  for (const StateFrames& entry : kStates) {
    ASSERT_TRUE(unit.contains(entry.state)) << "Unit.anim has no state " << entry.state;
    // Unit.anim is checked against unit 01 in its normal look; the first test shows that the other
    // kinds and looks have the same states and frame numbers.
    EXPECT_EQ(unit.at(entry.state), Numbered(kUnits + "01/Normal/" + entry.state, entry.frames))
        << "Unit.anim " << entry.state;
  }
  for (const BulletLook& bullet : AllBullets()) {
    const std::string file = animations + "Bullets/" + bullet.name + ".anim";
    const auto states = ReadStates(file);
    const std::string folder = "Textures/Bullets/" + bullet.name;
    ASSERT_TRUE(states.contains("Fly")) << file;
    EXPECT_EQ(states.at("Fly"), Numbered(folder + "/Fly", bullet.flyFrames)) << file;
    // Must agree both ways: a Hit state without hit frames is as wrong as hit frames without the
    // state.
    EXPECT_EQ(states.contains("Hit"), bullet.hitFrames > 0) << file;
    if (bullet.hitFrames > 0) {
      EXPECT_EQ(states.at("Hit"), Numbered(folder + "/Hit", bullet.hitFrames)) << file;
    }
    // Goes over whatever states the file has, so one besides Fly and Hit cannot name an undrawn
    // picture either.
    for (const auto& [state, frames] : states) {
      for (const std::string& frame : frames)
        EXPECT_TRUE(drawn_.contains(frame)) << file << ": " << frame;
    }
  }
}

}  // namespace
}  // namespace lanehold::art
