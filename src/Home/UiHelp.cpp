/*
 * Builds the help popup from its template and wires its sounds and its closing button.
 */
#include "Home/UiHelp.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Engine/scene/Templates.h"

namespace Home {

using namespace Engine;

Ref<UiHelp> UiHelp::create() {
    const NodeRef node = Templates::instantiate(TemplatePath);
    Ref<UiHelp> help = node->add<UiHelp>();
    help->root = node;
    Common::ButtonClickSoundSetter::add(node);
    help->popup.Init(node).setDestroyIfClose();
    // Closing destroys the node, so the handler tests its reference before using it.
    node->find("btnOK")->onClick([help] {
        if (help) help->popup.Close();
    });
    return help;
}

} // namespace Home
