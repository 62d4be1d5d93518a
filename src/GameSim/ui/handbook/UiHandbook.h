// The customer handbook: every kind of guest the bistro can win, what each likes to eat and what brings it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Engine.h"
#include "GameSim/ui/menu/FoodCells.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

class UiHandbook;

/// Hidden on close and shown again for the next kind, reusing its dish rows.
class UiCustomerDetail {
public:
    void init(NodeRef trans);
    void show() { popup.Show(); }
    void refresh();
    void refreshBase() const;
    void refreshFoodPreference();
    void refreshCondition() const;

    std::string roleId;
    NodeRef root;
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> descr;
    Ox::UiPopup popup;
    std::vector<std::unique_ptr<UiFoodPreferenceItem>> foodItems;
};

class UiHandbookItem {
public:
    void init(NodeRef trans);
    void refresh() const;
    void onClick() const;

    /// None on a placeholder.
    UiHandbook* handbook = nullptr;
    /// Empty on a placeholder.
    std::string roleId;
    NodeRef root;
    Ref<Button> btn;
};

class UiHandbook : public Component {
public:
    static constexpr std::array<const char*, 12> Kinds{"Female_001", "Female_002", "Female_003", "Female_004",
                                                       "Female_005", "Female_006", "Male_001",   "Male_002",
                                                       "Male_003",   "Male_004",   "Male_005",   "Male_006"};
    static constexpr int CellCount = 30;

    static Ref<UiHandbook> createAndShow();
    void init(NodeRef trans);
    void refresh();

    NodeRef root;
    Ox::UiPopup popup;
    UiCustomerDetail customerDetail;
    std::vector<std::unique_ptr<UiHandbookItem>> items;
};

} // namespace GameSim
