#include "data/ProductDataController.h"

#include <algorithm>

#include "core/Master.h"
#include "data/Tables.h"
#include "platform/data/RequiredTable.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(ProductDataController);

namespace {

// The root is named after the shop, not after the record.
constexpr const char* kRootElement = "ProductsCollection";

}  // namespace

void ProductDataController::Awake() {
  // The registered table stays in charge; a second one removes itself.
  if (!Master::RegisterIfEmpty(Tables::ProductData, *this)) {
    GetEngine().DestroyImmediate(Object().SelfRef());
    return;
  }
  LoadProductData();
}

void ProductDataController::LoadProductData() {
  productDataCollection.ListProductsData.clear();
  productDataCollection = ReadRequiredRecord<ProductDataCollection>(
      GetEngine().Resources(), kResourcePath, kRootElement, "the product table");
}

const ProductDataController::ProductData* ProductDataController::GetProductDataByID(
    std::string_view id) const {
  const auto found = std::ranges::find(listProductData, id, &ProductData::ProductID);
  return found == listProductData.end() ? nullptr : &*found;
}

}  // namespace lanehold
