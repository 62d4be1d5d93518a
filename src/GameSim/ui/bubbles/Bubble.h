// What stands over a person or a thing in the bubble layer, and the list that keeps some over a walking role.
#pragma once

#include <tsl/ordered_map.h>

#include "GameSim/ui/Widget.h"

namespace GameSim {

struct Article;
struct Role;

class Bubble : public Widget {
public:
    /// Pops and fades in, above the other bubbles.
    void show() const;
    void placeOver(const Ref<Article>& article, Vec2 offset) const;
    /// Stays over the role's head from now on.
    void follow(Role& role) const;
    /// Stops following, and is destroyed.
    void dismiss() const;

    /// A shown copy, in the bubble layer, of the template "Game2/Ui/Tip/NAME".
    static NodeRef instantiate(const std::string& name);
    /// Where the role's feet are, in the bubble layer's space.
    static Vec2 originOf(const Role& role);
};

/// A bubble that is one button, whose tap is the caller's to wire.
class ButtonBubble : public Bubble {
public:
    void init();

    Ref<Button> btn;
};

namespace UiFollowCtrl {
/// Bubble node to role. Whoever adds an entry takes it out again.
inline tsl::ordered_map<NodeRef, Ref<Role>> data;

void update();
void clear();
} // namespace UiFollowCtrl

} // namespace GameSim
