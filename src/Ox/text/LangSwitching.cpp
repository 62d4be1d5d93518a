#include "Ox/text/LangSwitching.h"

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "Engine/ui/Text.h"
#include "Ox/text/StringTable.h"

namespace Ox {

void LangSwitchingCom::apply() const { node()->get<Engine::Text>()->setText(StringTable::get(Engine::trim(key))); }

void LangSwitchingCom::load(const Engine::Element& element) { key = element.string("key"); }

// The whole subtree, so that texts still hidden below this one are in the language too.
void LangSwitchingCom::start() { LangSwitching::exe(node()); }

void LangSwitching::exe(const Engine::NodeRef& root) {
    for (const Engine::Ref<LangSwitchingCom>& keyed : root->allBelow<LangSwitchingCom>(true)) keyed->apply();
}

} // namespace Ox
