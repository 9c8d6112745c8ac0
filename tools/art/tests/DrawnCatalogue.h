#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "art/Catalogue.h"

namespace lanehold::art {

// Every picture of the catalogue drawn once for a whole suite.
class EveryPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!drawn_.empty()) return;
    for (const Picture& picture : Catalogue()) {
      const Document document = picture.draw();
      drawn_.emplace(picture.path, Drawn{document.Width(), document.Height(), document.Text()});
    }
  }

  struct Drawn {
    double width;
    double height;
    std::string text;
  };
  static inline std::map<std::string, Drawn> drawn_;
};

}  // namespace lanehold::art
