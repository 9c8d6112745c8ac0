#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/dialogs/DialogController.h"

namespace lanehold {

class Label;
class TextureWidget;

// Announces a unit or skill kind that the level just won made available: its picture, its name
// and what it does (when its table knows them) and the unlock sound. The opener hands over one text
// listing the ids, each followed by "-"; the first kind is shown. The dialog's button closes it
// with the standard close, which runs the opener's action.
class UnlockDialog : public DialogController {
 public:
  void OnOpen(const std::vector<std::string>& arguments,
              std::function<void()> closeAction) override;

  // The first id of a hand-off text: "03-05-" gives "03", a text without "-" is the id itself.
  static std::string FirstId(std::string_view ids);

 protected:
  void AssignObjects() override;
  void OnAwake() override;

  // The picture widget, the picture of a kind, the log line's prefix and the kind's display
  // name from its table (nothing when the table or the row is missing).
  virtual TextureWidget* Picture() const = 0;
  virtual std::string PicturePath(const std::string& id) const = 0;
  virtual std::string_view LogPrefix() const = 0;
  virtual std::optional<std::string> NameOf(std::string_view id) const = 0;
  // What the kind does, for a template with a "DescriptionLabel"; none by default.
  virtual std::optional<std::string> DescriptionOf(std::string_view) const { return {}; }

  // The texture widget of the descendant of that name, or none (and one error naming it).
  Ref<TextureWidget> FindPicture(const char* name);

 private:
  // Shows the text on the label, or hides the label when there is none.
  static void ShowText(Label* label, const std::optional<std::string>& text);

  Ref<Label> nameLabel_;
  Ref<Label> descriptionLabel_;
};

// "New unit!": the picture is the unit's card.
class NewUnitUnlockDialog : public UnlockDialog {
 public:
  Ref<TextureWidget> unitTexture;

 protected:
  void AssignObjects() override;
  TextureWidget* Picture() const override { return unitTexture.Get(); }
  std::string PicturePath(const std::string& id) const override;
  std::string_view LogPrefix() const override { return "UnitUnlock "; }
  std::optional<std::string> NameOf(std::string_view id) const override;
};

// "New skill!": the picture is the skill's card, with its description below the name.
class NewSkillUnlockDialog : public UnlockDialog {
 public:
  Ref<TextureWidget> skillTexture;

 protected:
  void AssignObjects() override;
  TextureWidget* Picture() const override { return skillTexture.Get(); }
  std::string PicturePath(const std::string& id) const override;
  std::string_view LogPrefix() const override { return "SkillUnlock "; }
  std::optional<std::string> NameOf(std::string_view id) const override;
  std::optional<std::string> DescriptionOf(std::string_view id) const override;
};

}  // namespace lanehold
