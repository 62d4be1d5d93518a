/*
 * Computes the length of a MIDI file in whole bars. The header gives the ticks per quarter; each
 * track is then walked event by event, adding its tempo changes, the first metre and the latest
 * note end to one shared Tune. The end is rounded up to a bar line in ticks and turned into
 * seconds through the tempo map, which must therefore be complete first.
 */
#include "assets/sound/Midi.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

namespace Assets {
namespace {

constexpr uint32_t DefaultMicrosecondsPerQuarter = 500'000;
constexpr double MicrosecondsPerSecond = 1e6;
/// The score writer starts every note and tempo change a tick late, and ends notes on time. So its tune starts a
/// tick in, and lasts from there ...
constexpr uint32_t WriterLeadTicks = 1;
/// ... to the end of the bar of its last note; one that ends this close after a bar line ends in the bar before.
constexpr double BarLineSlackInQuarters = 1.0 / 16;

namespace Status {
constexpr uint8_t NoteOff = 0x80, NoteOn = 0x90, ProgramChange = 0xc0, ChannelPressure = 0xd0, SystemExclusive = 0xf0,
                  Escape = 0xf7, Meta = 0xff;
}
namespace MetaType {
constexpr uint8_t Tempo = 0x51, TimeSignature = 0x58;
}

// A cursor over bytes that it does not own. Reads past the end throw, so the parsing code needs no
// length checks of its own.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    bool atEnd() const { return position >= bytes.size(); }

    uint8_t byte() {
        if (atEnd()) fail("ends early");
        return static_cast<uint8_t>(bytes[position++]);
    }
    // Takes up to four bytes; more would shift the first ones out. The three bytes 07 a1 20 give
    // 500000.
    uint32_t bigEndian(int count) {
        uint32_t value = 0;
        while (count-- > 0) value = value << 8 | byte();
        return value;
    }
    // Seven bits per byte, highest first, with the top bit set on all but the last: 81 48 gives 1
    // * 128 + 72 = 200.
    uint32_t variableLength() {
        constexpr int LongestBytes = 4;
        uint32_t value = 0;
        for (int i = 0; i < LongestBytes; ++i) {
            const uint8_t next = byte();
            value = value << 7 | (next & 0x7f);
            if (!(next & 0x80)) return value;
        }
        fail("has a number longer than four bytes");
    }
    std::string_view take(size_t count) {
        // Compared with what remains, since adding a huge count to the position could wrap around.
        if (count > bytes.size() - position) fail("ends early");
        const size_t start = std::exchange(position, position + count);
        return bytes.substr(start, count);
    }

    [[noreturn]] void fail(const char* problem) const {
        throw std::runtime_error(fmt::format("the MIDI file {} (byte {})", problem, position));
    }

private:
    std::string_view bytes;
    size_t position = 0;
};

struct Tune {
    uint32_t ticksPerQuarter = 0;
    /// Tempo changes by tick.
    std::map<uint32_t, uint32_t> microsecondsPerQuarter{{0, DefaultMicrosecondsPerQuarter}};
    /// Quarters in a bar of the first metre; none until a time signature is read.
    double barQuarters = 0;
    uint32_t lastNoteEnd = 0;

    // Adds up the stretch under each tempo as far as the tick. At 480 ticks per quarter, with
    // 500000 from tick 0 and 250000 from tick 480, tick 960 comes at 0.5 + 0.25 = 0.75 seconds.
    double seconds(uint32_t tick) const {
        double microseconds = 0;
        for (auto change = microsecondsPerQuarter.begin(); change != microsecondsPerQuarter.end(); ++change) {
            const auto next = std::next(change);
            const uint32_t until = next == microsecondsPerQuarter.end() ? tick : std::min(tick, next->first);
            if (until > change->first) microseconds += double(until - change->first) * change->second;
        }
        return microseconds / ticksPerQuarter / MicrosecondsPerSecond;
    }
};

void readMeta(uint8_t type, std::string_view data, uint32_t tick, Tune& tune) {
    Reader in(data);
    if (type == MetaType::Tempo) {
        // A change at tick 0 replaces the default tempo. Tracks share the map, so a tempo set in
        // one holds for the others.
        tune.microsecondsPerQuarter[tick] = in.bigEndian(3);
    } else if (type == MetaType::TimeSignature && tune.barQuarters == 0) {
        const uint8_t beats = in.byte();
        const uint8_t noteValueAsPowerOfTwo = in.byte();
        // The note value is stored as a power of two: 6/8 arrives as 6 and 3, and gives 6 * 4 / 8
        // = 3 quarters.
        tune.barQuarters = beats * 4.0 / std::exp2(noteValueAsPowerOfTwo);
    }
}

void readTrack(std::string_view track, Tune& tune) {
    Reader in(track);
    uint32_t tick = 0;
    uint8_t status = 0;
    while (!in.atEnd()) {
        // Events store the ticks since the one before, so even skipped events must add theirs.
        tick += in.variableLength();
        uint8_t first = in.byte();
        if (first == Status::Meta) {
            const uint8_t type = in.byte();
            readMeta(type, in.take(in.variableLength()), tick, tune);
            continue;
        }
        if (first == Status::SystemExclusive || first == Status::Escape) {
            in.take(in.variableLength());
            continue;
        }
        // A byte with its top bit clear is no status but the first data byte of another event of
        // the last kind, so the status is kept between events.
        if (first & 0x80) {
            status = first;
            first = in.byte();
        } else if (status == 0) {
            in.fail("has data before any status");
        }
        const uint8_t kind = status & 0xf0;
        const bool oneDataByte = kind == Status::ProgramChange || kind == Status::ChannelPressure;
        const uint8_t second = oneDataByte ? 0 : in.byte();
        // A note-on with velocity 0 also ends a note.
        if (kind == Status::NoteOff || (kind == Status::NoteOn && second == 0))
            tune.lastNoteEnd = std::max(tune.lastNoteEnd, tick);
    }
}

} // namespace

double tuneSeconds(std::string_view midi) {
    constexpr uint32_t HeaderBytes = 6;
    Reader in(midi);
    if (in.take(4) != "MThd" || in.bigEndian(4) != HeaderBytes) in.fail("has no header");
    in.bigEndian(2);
    const uint32_t trackCount = in.bigEndian(2);
    Tune tune;
    tune.ticksPerQuarter = in.bigEndian(2);
    // A set top bit marks a division in frames per second, which has no quarters to count.
    if (tune.ticksPerQuarter == 0 || tune.ticksPerQuarter & 0x8000) in.fail("counts time in frames, not beats");
    for (uint32_t i = 0; i < trackCount; ++i) {
        if (in.take(4) != "MTrk") in.fail("lacks a track");
        readTrack(in.take(in.bigEndian(4)), tune);
    }

    const double barTicks = (tune.barQuarters > 0 ? tune.barQuarters : 4) * tune.ticksPerQuarter;
    const double slackTicks = BarLineSlackInQuarters * tune.ticksPerQuarter;
    // With 480 ticks per quarter in 4/4, a bar is 1920 ticks and the slack 30. A last note ending
    // at 1925 gives 1895 / 1920, so one bar; at 2000 it gives two. Without notes the result is 0
    // bars, which foldIntoLoop refuses as an empty loop.
    const double bars = std::ceil(std::max(0.0, tune.lastNoteEnd - slackTicks) / barTicks);
    const auto end = static_cast<uint32_t>(std::lround(bars * barTicks));
    // Measured from the lead tick, so a tempo written at tick 1 governs the whole first beat and
    // the default before it cancels out.
    return tune.seconds(end + WriterLeadTicks) - tune.seconds(WriterLeadTicks);
}

} // namespace Assets
