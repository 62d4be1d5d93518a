// The two players that need no script: the sensible one and the monkey.
#include "Engine/ui/Canvas.h"
#include "play/Bot.h"
#include "play/Script.h"
#include "play/bots/Journal.h"
#include "play/bots/Notes.h"

namespace Play {

namespace {

Vec2 anywhere(Random& random) {
    const Vec2 half = Screen::canvasSize() * 0.5f;
    return {random.range(-half.x, half.x), random.range(-half.y, half.y)};
}

/// Blind taps would seldom get past a panel's small buttons.
Vec2 onSomeButton(Driver& game) {
    std::vector<Vec2> spots;
    for (const NodeRef& root : Scenes::roots())
        for (const Ref<Button>& button : root->allBelow<Button>())
            if (game.canTap(button->node())) spots.push_back(button->node()->worldRect().center());
    // With no button in reach, the tap goes to a blind spot instead.
    return spots.empty() ? anywhere(game.random()) : game.random().pick(spots);
}

} // namespace

void autoplay(Driver& game, double seconds) {
    const double end = Time::elapsed() + seconds;
    Ref<Object> scene;
    std::unique_ptr<Bot> bot;
    // A player who comes back remembers the earlier sittings.
    if (!game.notesFile().empty()) Notes::read(game.notesFile());
    Journal::startPlaying();
    while (Time::elapsed() < end) {
        // The exchange stores the active scene and compares the one before with it, so a new bot
        // is made on the first pass and after each change of scene.
        if (std::exchange(scene, Scenes::active()) != Scenes::active()) bot = makeBot(Scenes::activeName());
        const int64_t before = Time::frameCount();
        if (bot) bot->act(game);
        // A bot that returned without running a frame, or no bot at all, would leave the clock
        // standing and the loop endless.
        if (Time::frameCount() == before) game.frame();
    }
    Journal::stopPlaying();
    if (!game.notesFile().empty()) Notes::write(game.notesFile());
}

void monkey(Driver& game, double seconds) {
    constexpr float FlickLength = 90;
    constexpr Vec2 Flicks[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    Random& random = game.random();
    // The pause is the loop's last part, so it follows every action, whichever case was taken, and
    // lasts up to 18 frames.
    for (const double end = Time::elapsed() + seconds; Time::elapsed() < end; game.wait(random.range(0.0f, 0.3f))) {
        const Vec2 spot = anywhere(random);
        // The upper bound is left out, as in the index into the four flicks: of eight equal
        // chances two go to buttons, three to flicks, one to a drag between random spots and two
        // to blind taps.
        switch (random.range(0, 8)) {
        case 0:
        case 1: game.tap(onSomeButton(game)); break;
        case 2:
        case 3:
        case 4: game.drag(spot, spot + Flicks[random.range(0, 4)] * FlickLength, 0.1); break;
        case 5: game.drag(spot, anywhere(random)); break;
        default: game.tap(spot);
        }
    }
}

} // namespace Play
