/*
 * Stores the queue as one string: "a" and "b" become "a,b,", and `load` skips the empty piece
 * after the last comma. An id must therefore contain no comma.
 */
#include "GameMerge/save/EntityQueuePersist.h"

#include "Engine/core/Strings.h"
#include "Ox/data/DataPersist.h"

namespace GameMerge::EntityQueuePersist {

void save(const std::deque<std::string>& queue) {
    std::string text;
    for (const std::string& id : queue) (text += id) += ',';
    Ox::DataPersist::setString(Key, std::move(text));
    Ox::DataPersist::save();
}

std::deque<std::string> load() {
    std::deque<std::string> queue;
    for (std::string& id : Engine::splitNonEmpty(Ox::DataPersist::getString(Key), ",")) queue.push_back(std::move(id));
    return queue;
}

} // namespace GameMerge::EntityQueuePersist
