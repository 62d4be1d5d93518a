#include "Common/services/AdDialog.h"

#include "Common/scene/SceneLayers.h"
#include "Common/ui/Dialogs.h"

namespace Common::AdDialog {

// Without the pop-in: the box stands as its template is.
std::function<void(const std::string&)> opener = [](const std::string& text) {
    const Engine::Ref<UiDialog> box = UiDialog::create();
    box->root->setParent(SceneLayers::canvas());
    box->text->setText(text);
};

void open(const std::string& text) {
    if (opener) opener(text);
}

} // namespace Common::AdDialog
