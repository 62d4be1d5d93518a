// A radio group: each direct child with a "CheckFlag" below it is an item, and a click on an item selects it alone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

namespace Ox {

/// Its items' listeners hold it by handle, so it is not copied.
class UiRadio : public Engine::Object {
public:
    struct Item {
        Engine::NodeRef Root;
        Engine::Ref<Engine::Button> Button;
        Engine::NodeRef CheckFlag;
        /// The first label on the item or below it; none when it has no label.
        Engine::Ref<Engine::Text> Text;
    };

    UiRadio() = default;
    UiRadio(const UiRadio&) = delete;
    UiRadio& operator=(const UiRadio&) = delete;

    /// Every item needs a button on it or below it. Starts with nothing selected.
    void Init(Engine::NodeRef go);
    /// Tells nobody. An index out of range throws, leaving nothing selected.
    void Select(int idx);
    /// The first item of that node name; none of that name changes nothing.
    void Select(std::string_view itemName);
    void UncheckAll();

    int SelectedItemIndex() const { return m_SelectedItemIndex; }
    const std::optional<std::string>& SelectedItemName() const { return m_SelectedItemName; }
    const std::vector<Item>& Items() const { return m_Items; }

    Engine::NodeRef Root;
    /// After a click, with the item's index, also when it was already selected.
    std::function<void(int)> OnCheckedChanged;

private:
    std::vector<Item> m_Items;
    int m_SelectedItemIndex = -1;
    std::optional<std::string> m_SelectedItemName;
};

} // namespace Ox
