/*
 * Keeps one hub object alive across scenes and offers static helpers that work through it or
 * through the slots it holds. `Awake` settles which hub is the one; `Start` then copies the store
 * links from the build settings. Delayed actions go to the engine's scheduler under a host, and
 * template lookups go through the hub's engine, so without a hub they give nothing. The sound
 * helpers fall silent while the audio slot is empty.
 */
#include "core/Master.h"

#include <cmath>

#include "core/AudioController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateLoader.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Master);

namespace {

// Each engine starts with empty slots, the battle flags down, the menu's first panel and no
// interstitial shown yet.
[[maybe_unused]] const bool kHubStateReset = Engine::AddClassStateReset([] {
  Master::instance = {};
  Master::Audio = {};
  Master::QuestData = {};
  Master::isGameStart = false;
  Master::isLevelComplete = false;
  Master::defaultPanelMenu = 0;
  Constants::TimeLast_Ads = 0;
});

}  // namespace

void Master::Awake() {
  GetEngine().MarkPersistent(Object());
  // A hub created while another lives, as when its scene is loaded again, removes itself. The
  // early return keeps `instance` on the first one, along with its state.
  if (instance) {
    GetEngine().DestroyImmediate(Object().SelfRef());
    return;
  }
  instance = RefAs<Master>();
}

void Master::Start() {
  const BuildSettings& settings = GetEngine().Settings();
  cons.IOS_urlRate = settings.IosRateUrl;
  cons.linkGooglePlayDeveloperStore = settings.GooglePlayDeveloperStore;
  cons.linkAppsStoreDeveloperStore = settings.AppStoreDeveloperStore;
  linkGooglePlay = settings.AndroidStoreDetailsPrefix + settings.PackageIdentifier;
  // Reads the value copied into `cons` above, so the copies from the settings have to come first.
  linkAppStore = cons.IOS_urlRate;
  linkGooglePlayDeveloperStore = cons.linkGooglePlayDeveloperStore;
  linkAppsStoreDeveloperStore = cons.linkAppsStoreDeveloperStore;
  timesLevelCompleteToShowRatingDialog = cons.timesLevelCompleteToShowRatingDialog;
  platform = Platform::Android;
  linkInMarket = linkGooglePlay;
}

void Master::WaitAndDo(float time, std::function<void()> onComplete,
                       std::optional<Ref<Component>> host, bool isRunWithoutTimeSale) {
  // Leaving the host out and passing an empty one differ: `nullopt` falls back to the hub, while
  // an empty reference stays empty and the action is dropped on the next line.
  const Ref<Component> owner = host.value_or(instance);
  if (!owner) return;
  if (isRunWithoutTimeSale) {
    WaitForRealSeconds(time, std::move(onComplete), owner);
    return;
  }
  owner->GetEngine().GetScheduler().Schedule(owner, time, TimeKind::Game, std::move(onComplete));
}

void Master::WaitForRealSeconds(float time, std::function<void()> then, Ref<Component> host) {
  if (!host) return;
  host->GetEngine().GetScheduler().Schedule(host, time, TimeKind::Real, std::move(then));
}

std::shared_ptr<const Template> Master::GetGameObjectInPrefabs(std::string_view path) {
  if (!instance) return nullptr;
  return instance->GetEngine().Templates().LoadTemplate("Prefabs/" + std::string(path));
}

std::shared_ptr<const Template> Master::GetUnitPrefabByID(std::string_view unitID) {
  // The id is appended as it is, leading zeros included: "07" loads
  // "Prefabs/Characters/Units/Unit_07".
  return GetGameObjectInPrefabs("Characters/Units/Unit_" + std::string(unitID));
}

std::shared_ptr<const Template> Master::GetEnemyPrefabByID(std::string_view enemyID) {
  return GetGameObjectInPrefabs("Characters/Enemies/Enemy_" + std::string(enemyID));
}

std::shared_ptr<const Template> Master::GetSkillPrefabByID(std::string_view skillID) {
  return GetGameObjectInPrefabs("Skills/Skill_" + std::string(skillID));
}

GameObject* Master::GetChildByName(GameObject* parent, std::string_view childName) {
  // A destroyed object is skipped together with its whole subtree, so the search does not return
  // something on its way out.
  if (!parent || parent->IsDestroyed()) return nullptr;
  if (parent->Name() == childName) return parent;
  for (const auto& child : parent->Children()) {
    if (GameObject* found = GetChildByName(child.get(), childName)) return found;
  }
  return nullptr;
}

float Master::Compound(float value, int times, float increasePercent) {
  // Each round grows the result of the last: 100 at 10 % twice gives 110, then 121. A `times` of
  // zero or less returns `value` unchanged.
  for (int i = 0; i < times; ++i) value = value + value * increasePercent / 100.0f;
  return value;
}

float Master::IncreaseValues(float value, int times, float increasePercent) {
  // Round in single precision: 0.3 × 15 must stay the tie 4.5, which goes to 4.
  const float scaled = Compound(value, times, increasePercent) * 15.0f;
  // Multiplying by 15 and dividing by 10 gives one and a half times the value with one decimal
  // kept: 121 becomes 1815, then 181.5. `nearbyint` follows the current rounding mode, which by
  // default sends ties to even.
  return std::nearbyint(scaled) / 10.0f;
}

void Master::PlaySound(std::string_view name, float volume) {
  if (Audio) Audio->PlaySound(name, volume);
}

void Master::PlaySoundButtonClick() {
  PlaySound("snd_click", 0.3f);
}

}  // namespace lanehold
