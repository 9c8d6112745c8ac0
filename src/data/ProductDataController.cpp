/*
 * Loads the shop's products from XML when the component wakes and finds them by id.
 */
#include "data/ProductDataController.h"

#include "core/Master.h"
#include "data/TableRows.h"
#include "data/Tables.h"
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
  // A false result skips the load, so this instance's Awake reads no products.
  if (!RegisterTableOrLeave(Tables::ProductData, *this)) return;
  LoadProductData();
}

void ProductDataController::LoadProductData() {
  ReloadTable(GetEngine(), productDataCollection, kResourcePath, kRootElement, "the product table");
}

const ProductDataController::ProductData* ProductDataController::GetProductDataByID(
    std::string_view id) const {
  // The pointer leads into the loaded list; fetch it again after another LoadProductData.
  return FindRow(listProductData, id, &ProductData::ProductID);
}

}  // namespace lanehold
