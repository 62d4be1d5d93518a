#include "play/balance/LevelTrial.h"

#include "GameMt/rules/Param.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/inspector/Inspector.h"

namespace Play {

namespace {

constexpr double StartSeconds = 30;
constexpr uint64_t SeedOfPlay = 0x9e3779b97f4a7c15;
constexpr uint64_t WarmUpSeed = 0;

} // namespace

Attempt attemptLevel(Driver& game, const std::string& id, GameBot::Aim aim, uint64_t seed, double mostSeconds) {
    Random::global() = Random(seed);
    game.random() = Random(~seed);
    GameMt::Param::ins().id = id;
    // A process that never showed the restaurant, the map or the title starts each level as if from the command line.
    GameMt::Inspactor::Inspector_DirectStart::commandLineLevel = id;
    // The last attempt's end must not pass for this one's, whenever the level's start clears it.
    GameMt::GameRet& result = GameMt::GameRet::ins();
    result.reset();
    Scenes::load("Game");
    game.frame();
    // A reshuffle of a board that starts with no move resolves as a move, and its falls may meet the goals at once.
    const auto startedOrEnded = [&result] { return boardTakesInput() || result.ret != GameMt::GameRetType::None; };
    if (!game.waitUntil(startedOrEnded, StartSeconds)) throw Failure("level " + id + " did not start");
    // The first start in a process draws more from the shared source than later ones do, as its singletons are made;
    // drawn afresh here, what follows depends on the seed alone.
    Random::global() = Random(seed + SeedOfPlay);

    const GameMt::Player::Step& moves = GameMt::PlayerMgr::ins().local.step;
    Attempt attempt;
    attempt.movesGiven = moves.initial;
    // Until the first move every move is left, even where the level ended before the watch below ever read it.
    attempt.movesLeft = moves.initial;
    // Read every frame until the level ends: a win at once begins to spend the moves left on its bonus, which the
    // stars do not count.
    bool ended = false;
    const Tween watch = sequence()
                            .call([&] {
                                if (result.ret == GameMt::GameRetType::None)
                                    attempt.movesLeft = moves.current;
                                else if (!std::exchange(ended, true))
                                    attempt.score = GameMt::StarRating::ins().score;
                            })
                            .loop();

    GameBot bot(aim);
    const double end = Time::elapsed() + mostSeconds;
    while (result.ret == GameMt::GameRetType::None && Time::elapsed() < end) {
        const int64_t before = Time::frameCount();
        bot.act(game);
        if (Time::frameCount() == before) game.frame();
    }
    watch.kill();
    // The level ended in the frame just run, after the watch had read it.
    if (!ended) attempt.score = GameMt::StarRating::ins().score;
    switch (result.ret) {
    case GameMt::GameRetType::Win:
        attempt.end = Attempt::End::Won;
        attempt.stars = result.star;
        break;
    case GameMt::GameRetType::Lose: attempt.end = Attempt::End::Lost; break;
    default: attempt.end = Attempt::End::Stuck;
    }
    return attempt;
}

void warmUp(Driver& game, const std::string& id, double mostSeconds) {
    attemptLevel(game, id, GameBot::Aim::Goals, WarmUpSeed, mostSeconds);
}

} // namespace Play
