// The player of the restaurant. It follows a tutorial's hand, taps through stories and rewards, receives finished
// tasks, buys what the shop, the menu and the staff marks as within reach (the cheapest first), takes the free daily
// sign-in, serves by hand, and leaves for a level or the merge board when what it wants costs what they pay.
#pragma once

#include <map>

#include "play/Bot.h"

namespace Play {

class SimBot : public Bot {
public:
    SimBot();
    ~SimBot() override;
    SimBot(const SimBot&) = delete;
    SimBot& operator=(const SimBot&) = delete;
    void act(Driver& game) override;
    /// Taps the first bubble that asks for the player; returns whether there was one.
    static bool serve(Driver& game);

private:
    bool followHand(Driver& game);
    bool tapThrough(Driver& game);
    void awaitFollowUp(Driver& game);
    bool closeStray(Driver& game);
    bool clearObstacle(Driver& game);
    bool receiveTasks(Driver& game);
    /// Receives one achievement whose bar is full; returns whether there was one.
    bool receiveAchievement(Driver& game);
    /// Goes the way that the main task shows, when it shows one.
    bool followTask(Driver& game);
    bool shop(Driver& game);
    /// What a look over the menu is for: new dishes, finer grades too, or new dishes while noting every dish that
    /// waits for recipes, which cost no coins that are being kept.
    enum class MenuLook { NewDishes, Everything, NewDishesAndRecipes };
    bool improveMenu(Driver& game, MenuLook look);
    bool improveStaff(Driver& game, bool hiresOnly);
    /// Opens the page of a cell of a list; returns whether it offers something to buy, and otherwise closes it.
    bool openPage(Driver& game, const NodeRef& viewport, const NodeRef& cell, std::string_view page);
    /// What is done in each panel once it is open; each closes its panel.
    /// `forTask`: the task's way led here, and what the shop points out comes first.
    void buyInShop(Driver& game, bool forTask);
    void improveDishes(Driver& game, MenuLook look);
    /// `asked`: the main task's words, which may name the one to hire or upgrade.
    void improveCrew(Driver& game, bool hiresOnly, std::string_view asked = {});
    bool signIn(Driver& game);
    /// Taps a passer-by until they come in, while the attraction shown over the door lasts.
    bool persuade(Driver& game);
    bool stillUnwilling(const Node* person) const;
    bool leaveForCurrency(Driver& game);
    /// Taps a bubble over the restaurant, dragging the restaurant into view first when it is off the screen.
    bool tapInWorld(Driver& game, std::string_view bubble);
    /// Drags the restaurant a step towards bringing `node` to the middle of the screen; returns whether there was one.
    static bool panTowards(Driver& game, const NodeRef& node);

    /// Opens a panel from its button on the HUD; returns whether `shown` came up.
    bool open(Driver& game, std::string_view button, std::string_view shown);
    int money(const Driver& game) const;
    static void bought();

    /// Passers-by who would not come in, and when: their kind was not yet among the customers. The street sends
    /// the same walkers by again as other people, and a purchase may have brought their kind in meanwhile.
    std::map<const Node*, double> unwilling;
};

} // namespace Play
