// A list that copies its item template and lays the shown copies out in a column or a row.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Node.h"

namespace Ox {

/// Items removed are parked hidden under the content and taken back, the last parked first, before a new copy is
/// made.
class UiList {
public:
    enum class ArrangeMode { Vertical = 0, Horizontal = 1 };

    /// Under the first "Content" at or below `go`: the template "Item", hidden, whose child "Size", when it has one,
    /// gives the room an item takes.
    void Init(const Engine::NodeRef& go);
    /// Removes from the end or adds, then lays out at once.
    void SetItemCount(int count);
    /// The others keep their places until the next `Arrange`.
    void RemoveAt(int idx);
    /// With `anim`, each item slides to its place.
    void Arrange(bool anim);
    /// Down from the template's place, hidden items taking no room; the content becomes as high as the column.
    void ArrangeVertical(bool anim);
    /// Right from the template's place, every item taking room; the content becomes as wide as the row.
    void ArrangeHorizontal(bool anim);

    ArrangeMode Mode = ArrangeMode::Vertical;
    Engine::NodeRef Root;
    /// Units between items.
    int ItemInterval = 5;
    std::vector<Engine::NodeRef> Items;

private:
    void place(const Engine::NodeRef& item, Engine::Vec3 at, bool anim) const;

    Engine::NodeRef m_ItemPrefab;
    std::vector<Engine::NodeRef> m_Cache;
    Engine::Vec2 m_ItemSize{};
};

} // namespace Ox
