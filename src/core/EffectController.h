#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Camera;
class GameObject;
class TextureWidget;
template <class T>
class FieldList;

// Visual services for the whole game, from a persistent object: camera shakes, timed fills of
// image widgets (cooldowns, freeze overlays), one-shot effects that remove themselves, and
// particle effects that keep playing while the game is paused.
class EffectController : public Component {
 public:
  // Which cameras a shake moves (`cameraGetShake`); any other code moves none.
  enum CameraCode {
    kBattleCamera = 1,
    kScreenCameras = 2,  // the in-play HUD's or the menu's
    kBackgroundCamera = 3,
    kDialogCamera = 4,
    kEveryCamera = 5,
  };
  // Seconds of game time between two steps of a fill.
  static constexpr float kFillStep = 0.02f;
  // What a shake takes off its remaining time on a frame without game time (a pause).
  static constexpr float kPausedShakeStep = 0.02f;
  static constexpr int kEffectSortingOrder = 1000;

  // Radius of the random camera offset, in the units of the camera's parent (design pixels
  // under the game's roots).
  float shakeAmount = 3;
  // How fast the remaining shake time runs down (1: seconds of game time).
  float shakeDecreaseFactor = 1;
  float shakeTime = 0;
  int cameraGetShake = 1;

  static void DescribeFields(FieldList<EffectController>& fields);

  // Shakes the cameras of the code for `shakeTime`, replacing a running shake. Each camera is
  // back at rest once the shake has run out.
  void ShakeCamera(int cameraGetShake, float shakeTime, float shakeAmount,
                   float shakeDecreaseFactor);

  // Sets the widget's fill to `startAmount`, then moves it by 0.02 / (time × 0.5) every 0.02 s
  // of game time: down to 0 when `startAmount` is above `endAmount` (the end is not consulted),
  // else up to `endAmount`; then runs `onComplete`. A full fill takes about time / 2; each step
  // waits at least a frame. A widget destroyed on the way stops the fill without completing.
  void Fill(const Ref<TextureWidget>& textureComponent, float time, float startAmount,
            float endAmount, std::function<void()> onComplete);
  // The seconds of game time a full Fill given `time` takes: half of it. The battle's cards
  // drain their cooldowns with Fill, so this is how long a card really rests.
  static float FillSeconds(float time) { return time * 0.5f; }
  // The fill's steps from the widget's current fill, the first one 0.02 s from now.
  void doFill(const Ref<TextureWidget>& textureComponent, float valueMinus, float startAmount,
              float endAmount, std::function<void()> onComplete);

  // Creates "Prefabs/Effects/" + effectName under the scene's "Effect Root" (made from
  // "Prefabs/UI/Effect Root" when missing) at that local position, and destroys it after
  // `timeToDestroy` seconds. Returns the copy, or none when the template is missing.
  Ref<GameObject> CreateEffect(const std::string& effectName, Vec2 position, float timeToDestroy);
  // The scene's "Effect Root", made from its template when missing; none without the template.
  Ref<GameObject> EffectRoot();

  // Per frame: particles advance in real time while the game is paused, then the shake.
  void SetUnScaleTimeParticleSystem();
  void doShakeCamera();

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct FillRun {
    Ref<TextureWidget> widget;
    float valueMinus = 0;
    float startAmount = 0;
    float endAmount = 0;
    std::function<void()> onComplete;
  };
  static void ScheduleFillStep(FillRun run, double due);
  static void FillStep(const FillRun& run, double due);

  std::vector<Camera*> CamerasOfCode(int code) const;
  void RestShakenCameras();

  std::vector<Ref<Camera>> shaken_;
};

}  // namespace lanehold
