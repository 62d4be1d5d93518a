/*
 * Forwards `exe` to `exe7`, which logs sample lines and overwrites one level's entry in the shared
 * guide data.
 */
#include "GameMt/view/test/Test.h"

#include <fmt/core.h>

#include "Engine/core/Log.h"
#include "GameMt/view/GuideData.h"

namespace GameMt::Test {

void exe() { exe7(); }

void exe7() {
    Engine::Log::info("{}_{}", 0, 999);
    // Pads with zeros on the left to four places, so 22 reads 0022.
    Engine::Log::info("{:0>4}", 22);
    Engine::Log::info("{:0>4}", 1);

    GuideData::Item step;
    step.propIdx = 0;
    step.propDescr = PropGuideText;
    GuideData::ins().data[PropGuideLevel] = {{0, step}};
}

} // namespace GameMt::Test
