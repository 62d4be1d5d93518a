#include "assets/sound/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <set>

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "assets/build/Programs.h"

namespace Assets {
namespace {

using Engine::ContentError;

/// A recipe is for a short effect; music is scored.
constexpr float LongestSeconds = 10;

/// The effects that only shape the sound: none of them reads or writes a file, or changes the channels or the rate.
const std::set<std::string, std::less<>> Effects = {
    "allpass",  "band",    "bandpass",  "bandreject", "bass",    "bend",      "biquad", "chorus",  "compand",
    "contrast", "dcshift", "delay",     "echo",       "echos",   "equalizer", "fade",   "flanger", "gain",
    "highpass", "lowpass", "overdrive", "pad",        "phaser",  "pitch",     "reverb", "reverse", "sinc",
    "speed",    "synth",   "tempo",     "treble",     "tremolo", "trim",      "vol"};

struct Step {
    int line;
    std::vector<std::string> words;
};

std::vector<Step> stepsOf(std::string_view text, const std::string& where) {
    std::vector<Step> steps;
    int lineNumber = 0;
    for (const std::string& line : Engine::split(text, '\n')) {
        ++lineNumber;
        std::vector<std::string> words = Engine::splitNonEmpty(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        const auto fail = [&](std::string_view problem) {
            throw ContentError(fmt::format("{}:{}: {}", where, lineNumber, problem));
        };
        if (!Effects.contains(words[0])) fail(fmt::format("there is no effect \"{}\" for recipes", words[0]));
        if (steps.empty()) {
            const std::optional<float> seconds = words.size() > 1 ? Engine::tryParseFloat(words[1]) : std::nullopt;
            if (words[0] != "synth" || !seconds || *seconds <= 0 || *seconds > LongestSeconds)
                fail(fmt::format("a recipe begins with synth and its length, up to {} seconds", LongestSeconds));
        }
        steps.push_back({lineNumber, std::move(words)});
    }
    if (steps.empty()) throw ContentError(where + ":1: the recipe is empty");
    return steps;
}

/// The sound program's complaints name the effect, as in "sox FAIL fade: usage: ...": it stands for its line.
[[noreturn]] void failWith(const std::string& output, const std::vector<Step>& steps, const std::string& where) {
    static const std::regex Complaint(R"(^sox (FAIL|WARN) (\w+): (.*)$)");
    std::vector<std::string> named, others;
    for (const std::string& line : Engine::split(output, '\n')) {
        std::smatch match;
        if (!std::regex_match(line, match, Complaint)) continue;
        const auto step = std::ranges::find(steps, match[2].str(), [](const Step& s) { return s.words[0]; });
        if (step != steps.end())
            named.push_back(fmt::format("{}:{}: {}: {}", where, step->line, match[2].str(), match[3].str()));
        else
            others.push_back(fmt::format("{}: {}", where, match[3].str()));
    }
    if (named.empty() && others.empty()) others.push_back(fmt::format("{}: {}", where, Engine::trim(output)));
    // The program's own lines repeat what an effect said.
    throw ContentError(fmt::to_string(fmt::join(named.empty() ? others : named, "\n")));
}

} // namespace

Samples playRecipe(std::string_view text, const std::string& where) {
    const std::vector<Step> steps = stepsOf(text, where);
    const ScratchFolder scratch;
    std::vector<std::string> command = {"sox", "-R", "-r",  std::to_string(ClipSampleRate), "-c", "1",
                                        "-n",  "-t", "f32", scratch / "recipe.raw"};
    for (const Step& step : steps) command.insert(command.end(), step.words.begin(), step.words.end());

    const ProgramRun sox = runProgram(command);
    // A warning is a fault too: mostly clipping, which levelling cannot undo.
    if (sox.exitCode != 0 || !sox.output.empty()) failWith(sox.output, steps, where);

    Samples samples = readRawSamples(scratch / "recipe.raw", 1);
    level(samples);
    trimSilentEnd(samples);
    return samples;
}

} // namespace Assets
