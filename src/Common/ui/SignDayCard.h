// A day card of a sign-in calendar: the restaurant's and the world map's show a day's state on the same card.
#pragma once

#include "Common/account/Sign.h"
#include "Engine/scene/Node.h"

namespace Common {

class SignDayCard {
public:
    /// `root` holds the faces "Before", "CurrentUnsigned", "CurrentSigned" and "After", the tick "SignedFlag" and
    /// the pointer "Click".
    void init(const Engine::NodeRef& root);
    /// The face of `state`; days claimed are ticked, and today's open one is pointed at.
    void show(Sign::SignState state) const;

    Engine::NodeRef before, currentUnsigned, currentSigned, after, signedFlag;
    /// Only draws the eye to the buttons.
    Engine::NodeRef btnClick;
};

} // namespace Common
