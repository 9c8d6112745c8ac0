#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Grid;
class Template;

// The menu's shop panel ("Shop"): one card per product of the product table, in table order,
// under the grid "Products", built on the shop's first frame and kept for the rest of the menu
// scene. The shop shows the offers and sells nothing.
class ShopPanelController : public Component {
 public:
  static constexpr const char* kProductTemplate = "UI/Product";

  Ref<Grid> productListPanel;
  std::shared_ptr<const Template> pf_product;
  bool isAssign = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Assign();
  // A card named "Product_" + id for every product.
  void BuildCards();
};

}  // namespace lanehold
