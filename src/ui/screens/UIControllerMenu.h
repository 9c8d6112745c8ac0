#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {

class Label;

// The main menu between battles: a top bar with the stars, gems and energy (with the time to the
// next energy point and the plus button that opens the energy dialog while energy is missing),
// the title of the panel shown, the back button, and six panels of which one shows at a time:
// the level map, units, skills, quests, shop and library. Switching panels runs behind the
// curtain and sends the panel shown the message "OnOpen".
class UIControllerMenu : public UIController {
 public:
  enum PanelIndex { Home = 0, Units = 1, Skills = 2, Quests = 3, Shop = 4, Library = 5 };

  Ref<Label> starLabel;
  Ref<Label> gemLabel;
  Ref<Label> energyLabel;
  std::vector<Ref<GameObject>> panels;  // by PanelIndex, set in the scene
  Ref<GameObject> backButton;
  Ref<Label> titlePanel;
  Ref<Label> timeCountdownEnergyLabel;
  Ref<GameObject> plusEnergyButton;
  int currentPanel = 0;
  const std::map<int, std::string> titleOfPanel{{Home, "Town Center"}, {Units, "Units"},
                                                {Skills, "Skills"},    {Quests, "Quests"},
                                                {Shop, "Shop"},        {Library, "Library"}};

  static void DescribeFields(FieldList<UIControllerMenu>& fields);

  // The panel buttons and the back button, told apart by name.
  void OpenPanel_OnClick(GameObject& button);
  void GoToShopButton_OnClick();
  // The plus-energy button: the energy dialog, with no place to go on to.
  void FillFullEnergyButton_OnClick();
  // Shows panel `index` with title `titlePanelStr` (its own title when empty), behind the
  // curtain when `isTransition`. The index counts as current at once.
  void OpenPanel(int index, const std::string& titlePanelStr, bool isTransition);
  void GoToFirstMenu();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void AssignObject() override;
  // Leaving the menu puts the map's own tutorials aside undone.
  void OnDestroy() override;

 private:
  void ListenToButtons();
  void SwitchPanel(int index, const std::string& title);
  void ShowBalances();
  // Moves the unit upgrade tutorial on when it is the running one.
  void AdvanceUpgradeTutorial();
  // The tutorials that point at the menu's own buttons (the unit upgrade, the free reward) have
  // nothing to show in another scene, where they would only keep the battle's tutorials from
  // starting; stopped, they are offered again on the next visit.
  static void StopMenuTutorials();
};

// The component T of the menu's panel `index`, or nullptr when no menu is on screen or the panel
// is missing from it.
template <class T>
T* PanelOfMenu(UIControllerMenu::PanelIndex index) {
  const UIControllerMenu* menu = Screens::UIMenu.Get();
  if (!menu || menu->panels.size() <= static_cast<std::size_t>(index)) return nullptr;
  const Ref<GameObject>& panel = menu->panels[index];
  return panel ? panel->GetComponent<T>() : nullptr;
}

}  // namespace lanehold
