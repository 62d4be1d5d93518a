/*
 * Plays an ABC score by way of two programs: abc2midi writes a MIDI file into a scratch folder,
 * and fluidsynth renders that to raw samples. The score is checked before either runs, and the
 * writer's complaints are turned into errors with line numbers. A looping tune is then folded to
 * its exact length, while others have their silent end cut.
 */
#include "assets/sound/Score.h"

#include <fmt/format.h>

#include <regex>

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "assets/build/Programs.h"
#include "assets/sound/Midi.h"

namespace Assets {
namespace {

using Engine::ContentError;

/// A line of its own that asks for a tune which repeats without a seam.
constexpr std::string_view LoopDirective = "%%loop";

/// Whether the tune asks to loop. Throws unless the file holds one tune.
bool loops(std::string_view text, const std::string& where) {
    bool loop = false;
    int tunes = 0;
    int lineNumber = 0;
    for (const std::string& line : Engine::split(text, '\n')) {
        ++lineNumber;
        if (line.starts_with("X:") && ++tunes > 1)
            throw ContentError(fmt::format("{}:{}: a score holds one tune", where, lineNumber));
        // The directive must be the whole line apart from surrounding space, and may stand
        // anywhere in the file.
        loop |= Engine::trim(line) == LoopDirective;
    }
    if (tunes == 0) throw ContentError(where + ":1: a score begins with its tune's X: field");
    return loop;
}

/// The score writer goes on past most faults, telling of them as it goes.
void requireCleanScore(const std::string& output, const std::string& where) {
    static const std::regex Problem(R"(^(Error|Warning) in line-char (\d+)-\d+ : (.*)$)");
    std::vector<std::string> problems;
    for (const std::string& line : Engine::split(output, '\n')) {
        std::smatch match;
        if (std::regex_match(line, match, Problem))
            problems.push_back(fmt::format("{}:{}: {}", where, match[2].str(), match[3].str()));
    }
    if (!problems.empty()) throw ContentError(fmt::to_string(fmt::join(problems, "\n")));
}

} // namespace

Samples playScore(std::string_view text, const std::string& where) {
    constexpr int SynthesizerChannels = 2;
    const bool loop = loops(text, where);
    const ScratchFolder scratch;
    writeFile(scratch / "score.abc", text);

    const ProgramRun writer = runProgram({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"});
    // Comes before the general check below, so that faults with a line number are preferred to the
    // writer's whole output.
    requireCleanScore(writer.output, where);
    const std::optional<std::string> midi = tryReadFile(scratch / "score.mid");
    if (writer.exitCode != 0 || !midi) throw ContentError(fmt::format("{}: {}", where, Engine::trim(writer.output)));

    // Raw output has no header: the rate, sample format and channel count must agree with what
    // readRawSamples and the encoder assume.
    const ProgramRun synthesizer =
        runProgram({"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(ClipSampleRate), "-O", "float", "-T", "raw",
                    "-F", scratch / "score.raw", SoundFont, scratch / "score.mid"});
    if (synthesizer.exitCode != 0) throw std::runtime_error("the synthesizer failed: " + synthesizer.output);

    Samples samples = readRawSamples(scratch / "score.raw", SynthesizerChannels);
    if (loop) {
        // Folding comes before levelling, because the ringing tail added to the start can raise
        // the peaks.
        foldIntoLoop(samples, static_cast<size_t>(std::lround(tuneSeconds(*midi) * ClipSampleRate)));
        level(samples);
    } else {
        // The silence threshold is an absolute amplitude, so the clip must have its final loudness
        // before its end is judged.
        level(samples);
        trimSilentEnd(samples);
    }
    return samples;
}

} // namespace Assets
