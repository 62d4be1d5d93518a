// The player of the world map: it rides the road to the level it has got to, starts it through the pre-level popup,
// and takes what the map shows on the way back: rewards, stories, the glide on to the next level, the portal to the
// next section, and a refusal for want of stamina, met by the day's sign-in, the timed gift, a video or a wait.
#pragma once

#include "play/Bot.h"

namespace Play {

class MapBot : public Bot {
public:
    MapBot();
    /// Gone from the map into a level, whose player then goes through its end and comes back.
    ~MapBot() override;

    void act(Driver& game) override;

private:
    /// Rewards, stories, videos and the boxes that say something: each is gone through as a player would.
    bool answer(Driver& game);
    bool enterLevel(Driver& game);
    /// Out of stamina: the day's sign-in and the timed gift, whichever is to be had.
    bool gatherStamina(Driver& game);
    bool signIn(Driver& game);
    bool openGift(Driver& game);
    /// Rides the road until the node can be tapped, and taps it; returns whether it did either.
    bool rideTo(Driver& game, const NodeRef& target);
    /// The current level's node, shown as current; none when the progress lies beyond the section.
    NodeRef currentNode(const Driver& game) const;

    /// Until when the road is left alone, after rides that got nowhere or a portal or a level that refused.
    double restUntil = 0;
    /// Rides in a row that have not yet brought the target within reach.
    int rides = 0;
    /// Starts refused for want of stamina since stamina was last seen.
    int refusals = 0;
    /// Whether the pre-level popup was put aside this visit for the sign-in and the gift.
    bool gathered = false;
};

} // namespace Play
