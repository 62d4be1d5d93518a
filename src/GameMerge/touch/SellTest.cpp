/*
 * Decides whether an item can be sold by looking for another on the board that could take its
 * place in the same merge line. Items outside the emitter lines pass without a search.
 */
#include "GameMerge/touch/SellTest.h"

#include <algorithm>

#include "GameMerge/board/MapQuery.h"
#include "GameMerge/config/MergeLines.h"

namespace GameMerge {
namespace {

/// Lines whose ids start so are emitters: the board must keep one of them.
constexpr std::string_view EmitterLines[] = {"00", "10"};

} // namespace

bool SellTest::exe(const EntityPtr& e) { return !e->isWebbed() && test(e); }

bool SellTest::test(const EntityPtr& e) {
    const bool emitterLine = std::any_of(std::begin(EmitterLines), std::end(EmitterLines),
                                         [&](std::string_view prefix) { return e->id.starts_with(prefix); });
    if (!emitterLine) return true;
    const std::vector<std::string> line = EntityMergePath::getPath(e->id);
    // An id outside the line gets the line's length as its level, which is why the search below
    // checks that bound first.
    const auto levelOf = [&](const std::string& id) { return std::find(line.begin(), line.end(), id) - line.begin(); };
    const auto own = levelOf(e->id);
    bool kept = false;
    MapTraversal::allEntitiesWhile([&](const EntityPtr& other) {
        // For an item at level 1 another at level 1 or 3 will do, but one at level 0 will not. The
        // item itself does not count, so the last of its kind stays.
        if (other != e && levelOf(other->id) < static_cast<std::ptrdiff_t>(line.size()) && levelOf(other->id) >= own)
            kept = true;
        return !kept;
    });
    return kept;
}

} // namespace GameMerge
