/*
 * Announces a newly unlocked unit or skill with one shared flow and two small variants. The base
 * class takes the first id from the argument, then asks the variant for the picture path, name and
 * description belonging to it. The variants build the path from the id and read the texts from
 * their own table. A text that is missing hides its label instead of stopping the dialog.
 */
#include "ui/dialogs/UnlockDialog.h"

#include "core/AudioController.h"
#include "core/Master.h"
#include "data/SkillDataController.h"
#include "data/Tables.h"
#include "data/UnitDataController.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(NewUnitUnlockDialog);
LANEHOLD_REGISTER_COMPONENT(NewSkillUnlockDialog);

std::string UnlockDialog::FirstId(std::string_view ids) {
  // Without a "-" find returns npos and substr takes the whole text. An empty text, or one that
  // begins with "-", gives an empty id, which OnOpen reports.
  return std::string(ids.substr(0, ids.find('-')));
}

void UnlockDialog::AssignObjects() {
  isAutoPlaySound = false;
  // Both labels may be missing from a template without an error, as ShowText accepts null. A
  // missing picture is logged by FindPicture.
  nameLabel_ = Master::GetComponentOfChild<Label>(&Object(), "NameLabel");
  descriptionLabel_ = Master::GetComponentOfChild<Label>(&Object(), "DescriptionLabel");
}

void UnlockDialog::OnAwake() {
  ListenToCloseButton();
}

Ref<TextureWidget> UnlockDialog::FindPicture(const char* name) {
  Ref<TextureWidget> picture = Master::GetComponentOfChild<TextureWidget>(&Object(), name);
  if (!picture) {
    Log::Error(Object().Name() + ": expected a picture \"" + name + "\" in its template");
  }
  return picture;
}

void UnlockDialog::OnOpen(const std::vector<std::string>& arguments,
                          std::function<void()> closeAction) {
  // Stored ahead of the id check below, so a dialog opened without ids still holds the opener's
  // action for its close.
  onCloseComplete = std::move(closeAction);
  const std::string ids = arguments.empty() ? std::string() : arguments[0];
  Log::Info(std::string(LogPrefix()) + ids);
  Master::PlaySound("snd_unlockUnit");
  const std::string id = FirstId(ids);
  if (id.empty()) {
    Log::Error(Object().Name() + ": expected the unlocked ids as its argument");
    // Leaves the picture and labels as the template has them.
    return;
  }
  // A missing picture widget skips only the picture; name and description are still filled in.
  if (TextureWidget* picture = Picture()) picture->texture = PicturePath(id);
  ShowText(nameLabel_.Get(), NameOf(id));
  ShowText(descriptionLabel_.Get(), DescriptionOf(id));
}

void UnlockDialog::ShowText(Label* label, const std::optional<std::string>& text) {
  if (!label) return;
  label->text = text.value_or("");
  // No text and an empty text both hide the label. A later call with a real text shows it again.
  label->Object().SetActive(text.has_value() && !text->empty());
}

void NewUnitUnlockDialog::AssignObjects() {
  // The base call finds the labels. An override that left it out would show the picture but
  // neither name nor description.
  UnlockDialog::AssignObjects();
  unitTexture = FindPicture("Unit");
}

std::string NewUnitUnlockDialog::PicturePath(const std::string& id) const {
  // Id "03" gives "Textures/Characters/Units/Unit_03/Card". The id goes in as text, so its leading
  // zero is kept.
  return "Textures/Characters/Units/Unit_" + id + "/Card";
}

std::optional<std::string> NewUnitUnlockDialog::NameOf(std::string_view id) const {
  const auto* row = Tables::UnitData ? Tables::UnitData->GetUnitDataByID(id) : nullptr;
  // A missing table and an unknown id both give nothing, which makes ShowText hide the name.
  return row ? std::optional<std::string>(row->UnitName) : std::nullopt;
}

void NewSkillUnlockDialog::AssignObjects() {
  UnlockDialog::AssignObjects();
  skillTexture = FindPicture("Skill");
}

std::string NewSkillUnlockDialog::PicturePath(const std::string& id) const {
  // The id appears twice, in the folder and in the file name: "03" gives
  // "Textures/Skills/Skill_03/Skill_03_Card".
  return "Textures/Skills/Skill_" + id + "/Skill_" + id + "_Card";
}

std::optional<std::string> NewSkillUnlockDialog::NameOf(std::string_view id) const {
  const auto* row = Tables::SkillData ? Tables::SkillData->GetSkillDataByID(id) : nullptr;
  return row ? std::optional<std::string>(row->SkillName) : std::nullopt;
}

// Only skills override this. Units keep the base version, which gives nothing, so a description
// label in the unit template is hidden.
std::optional<std::string> NewSkillUnlockDialog::DescriptionOf(std::string_view id) const {
  const auto* row = Tables::SkillData ? Tables::SkillData->GetSkillDataByID(id) : nullptr;
  return row ? std::optional<std::string>(row->Description) : std::nullopt;
}

}  // namespace lanehold
