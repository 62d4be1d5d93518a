/*
 * Gives the consent panel an init that leaves `root` unset.
 */
#include "Loading/UiAgree.h"

namespace Loading {

void UiAgree::init(const Engine::NodeRef&) {}

} // namespace Loading
