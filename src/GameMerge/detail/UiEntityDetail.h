// The panel at the foot of the board: what the selected item is, and what can be done with it — sell it, free it of
// its web, skip an emitter's lock, or open its merge line.
#pragma once

#include "Engine/Engine.h"
#include "GameMerge/board/Entity.h"

namespace GameMerge {

/// The row that offers to end an emitter's lock for gems, one for every ten minutes left.
class UiEntityDetailCd {
public:
    /// Seconds of lock that one gem skips.
    static constexpr int SecondsPerGem = 600;

    /// Hidden.
    void init(Engine::NodeRef node);
    /// Shows the row while the item is a locked emitter, ticking once a second.
    void refresh(const EntityPtr& e);
    /// The price and the time left; false, hiding the row, once the lock is over.
    bool checkRefreshCd(const EntityPtr& e);
    void onClick();

    /// Gems for `secondsLeft` of lock.
    static int costOf(int secondsLeft);
    /// "hh:mm:ss".
    static std::string countdownText(int secondsLeft);

    EntityPtr entity;
    Engine::NodeRef root;
    Engine::Ref<Engine::Text> cdCountdown;
    Engine::Ref<Engine::Text> cost;
};

class UiEntityDetail {
public:
    /// Gems that free an item of its web.
    static constexpr int UnlockCost = 50;

    /// Binds the child "EntityDetail" of `parent`.
    void init(const Engine::NodeRef& parent);
    void show(const EntityPtr& e);
    /// The placeholder over the panel, while nothing is selected.
    void showInitial() const;
    void onClick_EntityLink() const;
    void onClick_Sell();
    void sell();
    void onClick_Unlock();

    Engine::NodeRef root;
    Engine::Ref<Engine::Image> icon;
    Engine::Vec2 iconSize{0};
    Engine::Ref<Engine::Text> name, grade, description;
    Engine::NodeRef initial;
    Engine::Ref<Engine::Button> btnSell;
    Engine::Ref<Engine::Text> price;
    Engine::Ref<Engine::Button> btnUnlock;
    EntityPtr entity;
    UiEntityDetailCd cd;

private:
    /// Where a text stands when the buttons' column beside it is taken.
    struct TextBox {
        Engine::Ref<Engine::Text> text;
        Engine::Vec2 at{0}, size{0};

        void bind(const Engine::Ref<Engine::Text>& bound);
        /// From its own left edge to `right`, or back to its own box.
        void reach(float right, bool over) const;
    };

    /// Everything on the panel but the placeholder.
    void showDetails(bool shown) const;
    /// Names and descriptions run long: they take the buttons' column while no button stands in it.
    void fitTexts() const;

    TextBox nameBox, descriptionBox;
    /// The right edge of the buttons' column, in the panel's space.
    float buttonsRight = 0;
};

} // namespace GameMerge
