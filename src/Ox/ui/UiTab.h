// A row of buttons under "Header" that selects one of the children of "Pages".
#pragma once

#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Button.h"

namespace Ox {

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

        void Init(const Engine::NodeRef& tab);
        /// Tells no listener.
        void SetCurrent(int index);
        void OnClick(const UiItem& item);
        const UiItem& CurrentItem() const { return Items.at(static_cast<size_t>(CurrentIndex)); }

        Engine::NodeRef Root;
        std::vector<UiItem> Items;
        int CurrentIndex = -1;
        Engine::Signal<int> OnSelectChanged;
    };

    class UiPageCollection {
    public:
        void Init(const Engine::NodeRef& tab);
        void SetCurrentPage(int index) const;

        Engine::NodeRef Root;

    private:
        std::vector<Engine::NodeRef> pages;
    };

    void Init(Engine::NodeRef node);
    void SetCurrentPage(int index);

    Engine::NodeRef Root;
    UiHeader Header;
    UiPageCollection Pages;
};

} // namespace Ox
