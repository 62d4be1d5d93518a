/*
 * Carries out the script language one line at a time: the line is split into words, the first is
 * looked up in a table, the number of the others is checked against its entry, and the handler
 * gets them all. Handlers rely on that check when they index the words. What goes wrong is thrown
 * as an exception, to which Driver::run adds the line, and results are printed to standard output.
 */
#include "play/Script.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "Engine/platform/Files.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/InputField.h"
#include "play/Bot.h"
#include "play/bots/Journal.h"

namespace Play {

namespace {

constexpr double DefaultPatienceSeconds = 10;

using Words = std::vector<std::string>;

/// Quotes hold blanks; "#" at the start of a word begins a comment.
Words splitWords(std::string_view line) {
    // The line tap "Main Panel/Close" # shut gives two words, tap and Main Panel/Close. A "#"
    // inside a word stays part of it, and an empty pair of quotes gives an empty word.
    Words words;
    while (!(line = trim(line)).empty() && line.front() != '#') {
        const bool quoted = line.front() == '"';
        if (quoted) line.remove_prefix(1);
        const size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == std::string_view::npos) throw Failure("a quote is not closed");
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
    return words;
}

// Only a missing word gives the fallback; one that is not a number throws.
double secondsIn(const Words& words, size_t index, double fallback = 0) {
    if (index >= words.size()) return fallback;
    const auto seconds = tryParseDouble(words[index]);
    if (!seconds) throw Failure(fmt::format("\"{}\" is not a number of seconds", words[index]));
    return *seconds;
}

// Takes pixels, the measure in which tree prints its boxes: for [10,20 30x40] the centre is 25 40.
Vec2 pointIn(const Words& words, size_t index) {
    return Screen::toWorld({parseFloat(words[index]), parseFloat(words[index + 1])});
}

/// The node's own text, or else the first one shown below it.
std::string labelOf(const NodeRef& node) {
    const auto texts = node->allBelow<Text>();
    if (texts.empty()) throw Failure(node->path() + " shows no text");
    return texts.front()->text();
}

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

void printTree(const Node& node, int depth) {
    if (!node.isShown()) return;
    const Rect world = node.worldRect();
    // World y grows upwards, so the upper left corner has the smallest x and the largest y.
    const Vec2 corner = Screen::toPixel({world.min.x, world.max.y}), size = world.size() * Screen::pixelsPerUnit();
    const Text* text = node.peek<Text>();
    fmt::print("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", "", 2 * depth, node.name, corner.x, corner.y, size.x,
               size.y, text ? " \"" + replaceAll(text->text(), "\n", "\\n") + "\"" : "");
    for (const Node* child : node.childSpan()) printTree(*child, depth + 1);
}

void wait(Driver& game, const Words& words) { game.wait(secondsIn(words, 1)); }

void skip(Driver&, const Words& words) { Time::skip(secondsIn(words, 1)); }

// Serves both until and gone, told apart by the first word. It uses tryFind because several
// matches are no error here.
void waitForNode(Driver& game, const Words& words) {
    const bool wanted = words[0] == "until";
    const auto reached = [&] { return static_cast<bool>(game.tryFind(words[1])) == wanted; };
    require(game.waitUntil(reached, secondsIn(words, 2, DefaultPatienceSeconds)),
            wanted ? "it did not appear" : "it is still there");
}

void tap(Driver& game, const Words& words) {
    // One argument names a node, which must be the only match and within reach; two are a point,
    // tapped whatever lies there.
    words.size() == 2 ? game.tap(game.find(words[1])) : game.tap(pointIn(words, 1));
}

void drag(Driver& game, const Words& words) {
    game.drag(pointIn(words, 1), pointIn(words, 3), secondsIn(words, 5, 0.2));
}

void swap(Driver& game, const Words& words) {
    // The bot is made only to ask where the cells are, and does not act. Words 1 and 2 are the
    // first cell, 3 and 4 the second.
    const std::unique_ptr<Bot> bot = makeBot(Scenes::activeName());
    const auto cell = [&](size_t index) {
        const auto center = bot ? bot->cellCenter({parseInt(words[index]), parseInt(words[index + 1])}) : std::nullopt;
        require(center.has_value(), "there is no such cell");
        return *center;
    };
    game.drag(cell(1), cell(3));
}

void type(Driver& game, const Words& words) {
    require(static_cast<bool>(InputField::focused()), "no field has the focus");
    InputField::focused()->type(words[1]);
    game.frame();
}

void printText(Driver& game, const Words& words) { fmt::print("{}\n", labelOf(game.find(words[1]))); }

void expect(Driver& game, const Words& words) {
    const std::string label = labelOf(game.find(words[1]));
    // Part of the label is enough, so 12 is found in 120 as well. The label is read once, without
    // waiting for it to change.
    require(label.find(words[2]) != std::string::npos, fmt::format("it reads \"{}\"", label));
}

void scene(Driver& game, const Words& words) {
    if (words.size() == 1) return fmt::print("{}\n", Scenes::activeName());
    const bool reached = game.waitUntil([&] { return Scenes::activeName() == words[1]; }, DefaultPatienceSeconds);
    require(reached, "the scene is " + Scenes::activeName());
}

void tree(Driver& game, const Words& words) {
    for (const NodeRef& root : words.size() == 1 ? Scenes::roots() : std::vector{game.find(words[1])})
        printTree(*root, 0);
}

void shot(Driver&, const Words& words) { Renderer::saveShot(words[1]); }

double residentMegabytes() {
    // The second field counts resident pages: 25600 pages of 4096 bytes make 100 megabytes. If the
    // file cannot be read, the result is 0.
    const Words pages = splitNonEmpty(Files::read("/proc/self/statm").value_or("0 0"));
    return parseFloat(pages.at(1)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void stats(Driver& game, const Words&) {
    std::vector<float> times = game.frameTimes();
    std::ranges::sort(times);
    const auto percentile = [&](size_t percent) {
        // The index rounds down: of 200 sorted times, p50 is number 99 and p99 number 197, counted
        // from 0.
        return times.empty() ? 0 : times[(times.size() - 1) * percent / 100];
    };
    fmt::print(R"({{"frames":{},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"draw_calls":{},"nodes":{},"tweens":{},)"
               R"("rss_mb":{:.1f},"errors":{}}})"
               "\n",
               Time::frameCount(), percentile(50), percentile(99), Renderer::buildDrawList().drawCalls,
               Node::liveCount(), Tweens::liveCount(), residentMegabytes(), Log::errorCount());
    // A script's runner may be watching for this line while the game plays on.
    std::fflush(stdout);
}

struct Command {
    size_t fewestArguments, mostArguments;
    void (*run)(Driver&, const Words&);
};

// The keys are views of literals, which last as long as the program.
const std::map<std::string_view, Command> Commands = {
    {"wait", {1, 1, wait}},
    {"skip", {1, 1, skip}},
    {"until", {1, 2, waitForNode}},
    {"gone", {1, 2, waitForNode}},
    {"tap", {1, 2, tap}},
    {"drag", {4, 5, drag}},
    {"swap", {4, 4, swap}},
    {"type", {1, 1, type}},
    {"text", {1, 1, printText}},
    {"expect", {2, 2, expect}},
    {"scene", {0, 1, scene}},
    {"tree", {0, 1, tree}},
    {"shot", {1, 1, shot}},
    {"autoplay", {1, 1, [](Driver& game, const Words& words) { autoplay(game, secondsIn(words, 1)); }}},
    {"monkey", {1, 1, [](Driver& game, const Words& words) { monkey(game, secondsIn(words, 1)); }}},
    {"serve", {1, 1, [](Driver& game, const Words& words) { serve(game, secondsIn(words, 1)); }}},
    {"stats", {0, 0, stats}},
    {"progress", {0, 0, [](Driver&, const Words&) { fmt::print("{}\n", Journal::summary()); }}},
};

} // namespace

// False means that the line held no command, being blank or a comment.
bool runCommand(Driver& game, std::string_view line) {
    const Words words = splitWords(line);
    if (words.empty()) return false;
    const auto found = Commands.find(words[0]);
    require(found != Commands.end(), "unknown command");
    const Command& command = found->second;
    // The words include the command's own name, hence the shift by one: until takes 1 or 2
    // arguments, so 2 or 3 words pass.
    require(words.size() > command.fewestArguments && words.size() <= command.mostArguments + 1,
            "wrong number of arguments");
    command.run(game, words);
    return true;
}

} // namespace Play
