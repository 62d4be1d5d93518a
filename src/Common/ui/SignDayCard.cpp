/*
 * Shows one of four faces on a calendar card; `init` must have found the nodes before `show` may
 * switch them.
 */
#include "Common/ui/SignDayCard.h"

namespace Common {

void SignDayCard::init(const Engine::NodeRef& root) {
    before = root->find("Before");
    currentUnsigned = root->find("CurrentUnsigned");
    currentSigned = root->find("CurrentSigned");
    after = root->find("After");
    signedFlag = root->find("SignedFlag");
    btnClick = root->find("Click");
}

void SignDayCard::show(Sign::SignState state) const {
    using State = Sign::SignState;
    // Everything goes off first, so a card can be shown again in another state, such as
    // CurrentUnsigned turning to CurrentSigned after a claim, without the old face or pointer
    // staying.
    for (const Engine::NodeRef& node : {before, currentUnsigned, currentSigned, after, signedFlag, btnClick})
        node->setActive(false);
    switch (state) {
    case State::Before:
        before->setActive(true);
        signedFlag->setActive(true);
        break;
    case State::CurrentSigned:
        currentSigned->setActive(true);
        signedFlag->setActive(true);
        break;
    case State::CurrentUnsigned:
        currentUnsigned->setActive(true);
        btnClick->setActive(true);
        break;
    case State::After: after->setActive(true); break;
    }
}

} // namespace Common
