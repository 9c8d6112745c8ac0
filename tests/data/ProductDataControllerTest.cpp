/*
 * Loads the shop's product table through the start-up objects of a test engine and checks its
 * rows, the lookup by id, what becomes of a second table and how the shipped packs are priced. A
 * test begins with Start, which may first put a table in the resources and then returns the
 * controller found in Tables::ProductData. Rows are compared by address as well as by value, so a
 * lookup that handed out copies would fail.
 */
#include "data/ProductDataController.h"

#include <gtest/gtest.h>

#include "core/Master.h"
#include "data/Tables.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::TestEngine;

// A star pack without a store code, a pack without a type, and a second gem pack.
constexpr const char* kFourProducts = R"(<?xml version="1.0"?>
<ProductsCollection>
  <Products>
    <Product>
      <ProductID>gems</ProductID><ProductSKU>com.lanehold.game.gems50</ProductSKU>
      <IsConsumable>true</IsConsumable><Type>Gem</Type><Value>50</Value><Price>0.99</Price>
    </Product>
    <Product>
      <ProductID>stars</ProductID><Type>Star</Type><Value>3000</Value><Price>2.99</Price>
    </Product>
    <Product>
      <ProductID>mystery</ProductID><Value>1</Value><Price>0</Price>
    </Product>
    <Product>
      <ProductID>more_gems</ProductID><Type>Gem</Type><Value>7</Value><Price>9.5</Price>
    </Product>
  </Products>
</ProductsCollection>
)";

class ProductDataControllerTest : public testing::Test {
 protected:
  // The table has to be written before the start-up objects are added, because they read it. A
  // null table leaves the shipped one in place.
  ProductDataController& Start(const char* table = kFourProducts) {
    if (table) engine_.WriteResource("Data/Products/ProductsData.xml", table);
    engine_.AddStartupObjects();
    return *Tables::ProductData;
  }

  TestEngine engine_;
};

TEST_F(ProductDataControllerTest, KeepsTheProductsInShopOrderWithDefaultsForOptionalElements) {
  const auto& shop = Start();
  // Equal addresses show that the two names stand for one list, not a copy that could fall out of
  // step.
  EXPECT_EQ(&shop.listProductData, &shop.productDataCollection.ListProductsData);
  ASSERT_EQ(shop.listProductData.size(), 4u);
  const auto& gems = shop.listProductData[0];
  EXPECT_EQ(gems.ProductSKU, "com.lanehold.game.gems50");
  EXPECT_TRUE(gems.IsConsumable);
  EXPECT_EQ(gems.Type, "Gem");
  EXPECT_EQ(gems.Value, 50);
  // The float literal matters: the double 0.99 is a different number and would not compare equal.
  EXPECT_EQ(gems.Price, 0.99f);

  const auto& stars = shop.listProductData[1];
  EXPECT_EQ(stars.ProductSKU, "");
  EXPECT_FALSE(stars.IsConsumable);
  EXPECT_EQ(stars.Type, "Star");

  EXPECT_EQ(shop.listProductData[2].Type, "");  // no type: the card keeps its own icon
}

TEST_F(ProductDataControllerTest, LookupMatchesTheIdExactly) {
  const auto& shop = Start();
  EXPECT_EQ(shop.GetProductDataByID("gems"), &shop.listProductData[0]);
  EXPECT_EQ(shop.GetProductDataByID("more_gems"), &shop.listProductData[3]);
  EXPECT_EQ(shop.GetProductDataByID("stars")->Value, 3000);
  // Another case, a trailing space and an empty id each give null rather than a near match.
  EXPECT_EQ(shop.GetProductDataByID("Gems"), nullptr);
  EXPECT_EQ(shop.GetProductDataByID("stars "), nullptr);
  EXPECT_EQ(shop.GetProductDataByID(""), nullptr);
}

TEST_F(ProductDataControllerTest, ASecondTableRemovesItselfAndTheFirstStaysInCharge) {
  auto& shop = Start();
  const Ref<GameObject> holder = engine_->CreateObject("Second shop table");
  holder->AddComponent<ProductDataController>();
  engine_.Frames(1);
  EXPECT_FALSE(holder);
  EXPECT_EQ(Tables::ProductData.Get(), &shop);
}

TEST_F(ProductDataControllerTest, ShippedShopSellsPacksOfGemsAndStarsAtRisingPrices) {
  const auto& shop = Start(nullptr);
  ASSERT_GE(shop.listProductData.size(), 2u);
  bool gems = false;
  bool stars = false;
  for (const auto& product : shop.listProductData) {
    EXPECT_TRUE(product.Type == "Gem" || product.Type == "Star") << product.ProductID;
    // If two rows shared an id, the lookup could return just one of them and the other would fail
    // here.
    EXPECT_EQ(shop.GetProductDataByID(product.ProductID), &product) << "one card per id";
    gems = gems || product.Type == "Gem";
    stars = stars || product.Type == "Star";
  }
  EXPECT_TRUE(gems && stars);
  // Within a currency a dearer pack gives more for each dollar.
  for (const auto& cheaper : shop.listProductData) {
    for (const auto& dearer : shop.listProductData) {
      // Skipping equal prices also skips a pack paired with itself. The four-product table above
      // would fail this rule: 50 / 0.99 is about 50 gems a dollar, 7 / 9.5 less than one.
      if (cheaper.Type != dearer.Type || dearer.Price <= cheaper.Price) continue;
      EXPECT_GT(dearer.Value / dearer.Price, cheaper.Value / cheaper.Price)
          << dearer.ProductID << " against " << cheaper.ProductID;
    }
  }
}

}  // namespace
}  // namespace lanehold
