/*
 * Ties the engine's component classes to the names by which content asks for them. Content that
 * uses one of these names can be built only once this has run.
 */
#include "Engine/Components.h"

#include "Engine/anim/Animator.h"
#include "Engine/anim/Particles.h"
#include "Engine/anim/Trail.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Mesh.h"
#include "Engine/render/TileMap.h"
#include "Engine/scene/Properties.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Dimmer.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/ScrollView.h"
#include "Engine/ui/Text.h"

namespace Engine {

// A new engine component needs a line here before content can name it. The string is separate from
// the C++ type: a class can be renamed freely, while a changed string breaks the content that uses
// it. The list is alphabetical, which makes a gap easy to spot.
void registerEngineComponents() {
    using Templates::registerComponent;
    registerComponent<Animator>("Animator");
    registerComponent<Button>("Button");
    registerComponent<Camera>("Camera");
    registerComponent<Canvas>("Canvas");
    registerComponent<Collider>("Collider");
    registerComponent<Dimmer>("Dimmer");
    registerComponent<Fitter>("Fitter");
    registerComponent<Image>("Image");
    registerComponent<InputField>("InputField");
    registerComponent<Layout>("Layout");
    registerComponent<LayoutIgnore>("LayoutIgnore");
    registerComponent<Mesh>("Mesh");
    registerComponent<Particles>("Particles");
    registerComponent<PointerArea>("PointerArea");
    registerComponent<Properties>("Properties");
    registerComponent<ScrollView>("ScrollView");
    registerComponent<Text>("Text");
    registerComponent<TileMap>("TileMap");
    registerComponent<Toggle>("Toggle");
    registerComponent<Trail>("Trail");
}

} // namespace Engine
