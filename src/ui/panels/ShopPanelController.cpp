/*
 * Builds the product cards once in the panel's life. Awake looks up the grid and the card template
 * through Assign, and Start, which runs after it, adds a card per product and lays out the grid.
 * With the table, grid or template missing, no card is made.
 */
#include "ui/panels/ShopPanelController.h"

#include <string>

#include "core/Master.h"
#include "data/ProductDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Grid.h"
#include "ui/panels/ListItems.h"
#include "ui/widgets/ProductController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(ShopPanelController);

void ShopPanelController::Awake() {
  Assign();
}

void ShopPanelController::Assign() {
  // The flag is set before the lookups, so a failed lookup is reported once and not tried again.
  if (isAssign) return;
  isAssign = true;
  Log::Info("Assign Shop Panel");
  productListPanel = Master::GetComponentOfChild<Grid>(&Object(), "Products");
  pf_product = Master::GetGameObjectInPrefabs(kProductTemplate);
  if (!productListPanel) Log::Error("shop panel: expected a grid \"Products\" below it");
  if (!pf_product) {
    Log::Error(std::string("shop panel: the card template \"Prefabs/") + kProductTemplate +
               "\" is missing");
  }
}

void ShopPanelController::Start() {
  BuildCards();
}

// Nothing is cleared first, so this must run once only: a second call would add every product
// again.
void ShopPanelController::BuildCards() {
  const ProductDataController* products = Tables::ProductData.Get();
  if (!products || !productListPanel || !pf_product) return;
  GameObject& list = productListPanel->Object();
  for (const auto& product : products->listProductData) {
    const Ref<GameObject> card = AddListItem(list, *pf_product, "Product_" + product.ProductID);
    if (auto* shown = card->GetComponent<ProductController>()) shown->SetInfo(product);
  }
  productListPanel->Reposition();
}

}  // namespace lanehold
