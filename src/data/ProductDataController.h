#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/XmlRecord.h"
#include "platform/scene/Component.h"

namespace lanehold {

// Owns the table of shop products: packs of gems or stars with a display price, read once.
// The shop lists them in table order and sells nothing; the store's codes are kept as data.
class ProductDataController : public Component {
 public:
  // What a shop card can show; the loader refuses a table beyond it.
  struct Limits {
    // At least one card in the shop; every card is made in the frame the shop first shows.
    static constexpr int products = 50;
    // Six digits in a card's amount label; a pack grants at least one.
    static constexpr int value = 999999;
    // "$" and at most three digits before the cents in a card's price label.
    static constexpr float price = 999.99f;
  };

  struct ProductData {
    std::string ProductID;   // also names the product's icon
    std::string ProductSKU;  // the store's product code; the game does not use it
    bool IsConsumable = false;
    std::string Type;  // the currency granted: "Gem" or "Star"; a card without one keeps its
                       // template's currency icon
    int Value = 0;     // how much of it
    float Price = 0;   // shown with a "$"

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("ProductID", self.ProductID, kRequired);
      m.Field("ProductSKU", self.ProductSKU);
      m.Field("IsConsumable", self.IsConsumable);
      m.Field("Type", self.Type, OneOf{{"Gem", "Star"}, true});
      m.Field("Value", self.Value, {1, Limits::value}, kRequired);
      m.Field("Price", self.Price, {0.0f, Limits::price}, kRequired);
    }
  };

  struct ProductDataCollection {
    std::vector<ProductData> ListProductsData;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      // A card a product, named and pictured by its id.
      m.List("Products", "Product", self.ListProductsData, {1, Limits::products},
             UniqueBy("ProductID", &ProductData::ProductID));
    }
  };

  ProductDataCollection productDataCollection;
  // The products in shop order: the collection's own list.
  const std::vector<ProductData>& listProductData = productDataCollection.ListProductsData;

  // Reads the table. Throws DataError when it is missing, malformed, beyond the Limits, lacks a
  // required field, names a product twice or a currency that is neither "Gem" nor "Star".
  void LoadProductData();
  // The first product with exactly this id; nullptr when there is none.
  const ProductData* GetProductDataByID(std::string_view id) const;

  static constexpr const char* kResourcePath = "Data/Products/ProductsData";

 protected:
  void Awake() override;
};

}  // namespace lanehold
