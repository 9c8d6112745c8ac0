/*
 * Fills one shop card from a product record and answers its click. SetInfo keeps a copy of the
 * record and writes the icons, amount and price to the widgets it finds. A click buys nothing: it
 * plays the button sound and shows the "shop_closed" hint.
 */
#include "ui/widgets/ProductController.h"

#include <string>

#include "core/HintToast.h"
#include "core/Master.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(ProductController);

void ProductController::Awake() {
  On("OnClick", [this](const Message&) { OnClick(); });
}

void ProductController::OnClick() {
  Master::PlaySoundButtonClick();
  HintToast::Show(GetEngine(), "shop_closed");
}

void ProductController::FindWidgets() {
  GameObject* card = &Object();
  iconTypeTexture = Master::GetComponentOfChild<TextureWidget>(card, "IconType");
  iconTexture = Master::GetComponentOfChild<TextureWidget>(card, "Icon");
  valueLabel = Master::GetComponentOfChild<Label>(card, "ValueLabel");
  priceLabel = Master::GetComponentOfChild<Label>(card, "PriceLabel");
}

void ProductController::SetInfo(const ProductDataController::ProductData& product) {
  // Looked up on each call, so SetInfo does not depend on Awake having run.
  FindWidgets();
  productData = product;
  if (iconTypeTexture) {
    // A type other than these two leaves the texture the card already has.
    if (product.Type == "Gem") iconTypeTexture->texture = kGemIcon;
    if (product.Type == "Star") iconTypeTexture->texture = kStarIcon;
  }
  if (iconTexture) iconTexture->texture = kIconFolder + product.ProductID;
  if (valueLabel) valueLabel->text = std::to_string(product.Value);
  if (priceLabel) priceLabel->text = "$" + FormatFloat(product.Price);
  // Passes false whatever the product is, in keeping with the click.
  ShowAvailable(Object(), false);
}

}  // namespace lanehold
