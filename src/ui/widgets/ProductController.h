#pragma once

#include "data/ProductDataController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Label;
class TextureWidget;

// One card of the shop (the template "UI/Product"): the pack's picture, the amount with its
// currency's icon and the display price. The shop sells nothing: the card is drawn greyed and a
// tap says that the shop is closed.
class ProductController : public Component {
 public:
  static constexpr const char* kGemIcon = "Textures/UI/gem_icon";
  static constexpr const char* kStarIcon = "Textures/UI/star_icon";
  static constexpr const char* kIconFolder = "Textures/UI/Menu/ProductsIcon/";

  ProductDataController::ProductData productData;
  Ref<TextureWidget> iconTypeTexture;
  Ref<TextureWidget> iconTexture;
  Ref<Label> valueLabel;
  Ref<Label> priceLabel;

  // Shows the product; a type other than "Gem" or "Star" keeps the template's currency icon.
  void SetInfo(const ProductDataController::ProductData& product);
  // A tap on the card.
  void OnClick();

 protected:
  void Awake() override;

 private:
  void FindWidgets();
};

}  // namespace lanehold
