// A row of buttons under "Header" that selects one of the children of "Pages".
#pragma once

#include <vector>

#include "Engine/core/Signal.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Button.h"

namespace Ox {

/// A member of its panel. Its buttons' listeners hold it by handle, so it is not copied.
class UiTab : public Engine::Object {
public:
    class UiHeader : public Engine::Object {
    public:
        /// Shows its child "Active" or its child "Deactive".
        struct UiItem {
            void Init(Engine::NodeRef node);
            void ShowActive(bool value) const;

            Engine::NodeRef Root, Active, Deactive;
            Engine::Ref<Engine::Button> btn;
            int Index = -1;
        };

        UiHeader() = default;
        UiHeader(const UiHeader&) = delete;
        UiHeader& operator=(const UiHeader&) = delete;

        /// The items are the children of the first "Header" below `tab` that have a button; the others are skipped.
        void Init(const Engine::NodeRef& tab);
        /// Throws for an index outside the items. Tells no listener.
        void SetCurrent(int index);
        /// Selects the item and tells `OnSelectChanged`, unless it is selected already.
        void OnClick(const UiItem& item);
        /// Throws before the first `SetCurrent`.
        const UiItem& CurrentItem() const { return Items.at(static_cast<size_t>(CurrentIndex)); }

        Engine::NodeRef Root;
        std::vector<UiItem> Items;
        int CurrentIndex = -1;
        Engine::Signal<int> OnSelectChanged;
        Engine::NodeRef Indicator;
    };

    class UiPageCollection {
    public:
        /// The pages are the children of the first "Pages" below `tab`.
        void Init(const Engine::NodeRef& tab);
        /// Shows that page alone. Throws for an index outside the pages.
        void SetCurrentPage(int index) const;

        Engine::NodeRef Root;

    private:
        std::vector<Engine::NodeRef> pages;
    };

    UiTab() = default;
    UiTab(const UiTab&) = delete;
    UiTab& operator=(const UiTab&) = delete;

    /// Selects the first tab; a click on another then shows its page.
    void Init(Engine::NodeRef node);
    /// Tells no listener.
    void SetCurrentPage(int index);

    Engine::NodeRef Root;
    UiHeader Header;
    UiPageCollection Pages;
};

} // namespace Ox
