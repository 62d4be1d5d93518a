/*
 * Fills the badge that shows a dish's grade and the row that shows a dish with its name, and finds
 * dish pictures. The pictures come from the dish prefabs, by taking the sprite of the first image
 * below each.
 */
#include "GameSim/ui/menu/FoodCells.h"

#include "Common/ui/ImageSet.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/world/scene/Prefab.h"

namespace GameSim {
namespace {

const Sprite* spriteOfDish(const NodeRef& dish) {
    const Ref<Image> image = dish->firstBelow<Image>();
    return image ? image->sprite : nullptr;
}

} // namespace

void UiFoodGrade::init(NodeRef trans) {
    root = std::move(trans);
    val = root->firstBelow<Text>();
    max = root->find("Max");
    flagUpgradeable = root->find("FlagUpgradeable");
}

void UiFoodGrade::setMax() const {
    // Max is one of these children, so it has to be switched on after the loop.
    for (const NodeRef& child : root->children()) child->setActive(false);
    max->setActive(true);
}

void UiFoodGrade::setGrade(int n) const {
    val->setText(n);
    // Brings the number back after setMax, which hides it with the other children.
    val->node()->setActive(true);
    max->setActive(false);
    flagUpgradeable->setActive(true);
}

void UiFoodPreferenceItem::init(NodeRef trans) {
    root = std::move(trans);
    icon = root->get<Image>("Icon");
    // Kept from the template before any picture is set, so that each refresh of a reused row
    // starts from the same size.
    iconSize = icon->node()->size();
    name = root->get<Text>("Name");
}

void UiFoodPreferenceItem::refresh(const std::string& foodId) const {
    icon->node()->setSize(iconSize);
    const auto& dishes = Prefab::ins().food;
    if (auto dish = dishes.find(foodId); dish != dishes.end()) Common::ImageSet::set(icon, spriteOfDish(dish->second));
    name->setText(FoodStringHelper::getName(foodId));
}

// Gives null for a dish without a prefab, and for a prefab without an image.
const Sprite* FoodIcon::of(const std::string& foodId) {
    const auto& dishes = Prefab::ins().food;
    auto dish = dishes.find(foodId);
    return dish == dishes.end() ? nullptr : spriteOfDish(dish->second);
}

const Sprite* FoodIcon::unknown() { return of("Unknown"); }

} // namespace GameSim
