/*
 * Finds the bar's node and binds both counters to that same node.
 */
#include "Home/ui/UiTop.h"

namespace Home {

void UiTop::init(const Engine::NodeRef& node) {
    root = node->find("Top");
    money.init(root);
    muscle.init(root);
}

} // namespace Home
