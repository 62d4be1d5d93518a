// The player at the title screen: it agrees to the privacy policy and starts.
#pragma once

#include "play/Bot.h"

namespace Play {

class TitleBot : public Bot {
public:
    void act(Driver& game) override;
};

} // namespace Play
