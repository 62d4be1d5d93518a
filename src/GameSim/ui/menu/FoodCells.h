// The small pieces the menu shares with the other panels: a dish's grade badge and a dish with its name.
#pragma once

#include <string>

#include "Engine/Engine.h"

namespace GameSim {
using namespace Engine;

/// Shows a grade counted from 1, or that the last grade is reached.
class UiFoodGrade {
public:
    void init(NodeRef trans);
    void show(bool val) const { root->setActive(val); }
    void setMax() const;
    void setGrade(int n) const;

    NodeRef root;
    Ref<Text> val;
    NodeRef max;
    NodeRef flagUpgradeable;
};

class UiFoodPreferenceItem {
public:
    void init(NodeRef trans);
    void refresh(const std::string& foodId) const;

    NodeRef root;
    Ref<Image> icon;
    Ref<Text> name;
    Vec2 iconSize{0};
};

namespace FoodIcon {
/// The dish's picture, or the placeholder's when the dish has none.
const Sprite* of(const std::string& foodId);
const Sprite* unknown();
} // namespace FoodIcon

namespace GreyedLook {
/// What is not had yet is drawn faded: its card and its picture.
inline const Color Background = rgba(200, 200, 200, 157);
inline const Color Icon = rgba(150, 150, 150, 150);
} // namespace GreyedLook

} // namespace GameSim
