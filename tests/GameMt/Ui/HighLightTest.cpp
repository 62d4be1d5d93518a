/*
 * Checks how nodes are lifted out of their parent onto the highlight layer and put back, and how
 * the layer's mask fades. The controller remembers lifted nodes until recover. It and UiMain are
 * singletons, so the fixture binds a small new layer for each test and empties the saved list
 * afterwards.
 */
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "GameMt/view/UiMain.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt::Ui;

namespace {

constexpr float AuthoredAlpha = 0.7f;

class HighLightTest : public EngineTest {
protected:
    HighLightTest() {
        const NodeRef hud = Node::create("Ui");
        const NodeRef layer = Node::create("HighLight", hud);
        Node::create("mask", layer)->add<Image>()->color = rgba(0, 0, 0, 0);
        layer->find("mask")->get<Image>()->color.a = AuthoredAlpha;
        // Init must follow the setting of the alpha: it leaves the mask at 0, and later shows
        // bring back 0.7.
        UiMain::ins().highLight.init(hud);
        for (const char* name : {"A", "B", "C", "D"}) Node::create(name, row);
    }
    ~HighLightTest() override { UiHighLightCtrl::ins().saveItems.clear(); }

    std::string order() const {
        std::string names;
        for (const NodeRef& child : row->children()) names += child->name;
        return names;
    }

    UiHighLight& highLight = UiMain::ins().highLight;
    // Member initialisers run before the constructor's body, so the row exists when the four nodes
    // are added to it.
    NodeRef row = Node::create("Row");
};

} // namespace

TEST_F(HighLightTest, LiftedSiblingsGoBackToTheirPlacesAndANodeIsLiftedOnce) {
    UiHighLightCtrl& ctrl = UiHighLightCtrl::ins();
    const NodeRef b = row->find("B");
    b->setPosition(Vec3(30, 40, 0));
    ctrl.add(b, true);
    ctrl.add(row->find("C"), true);
    ctrl.add(b, false);
    EXPECT_EQ(ctrl.saveItems.size(), 2u);
    EXPECT_EQ(order(), "AD");
    EXPECT_EQ(b->parent(), highLight.root);

    // C left "ACD" from second place, just as B had left "ABCD"; putting each back there in
    // lifting order would give "ACBD".
    ctrl.recover();
    EXPECT_EQ(order(), "ABCD");
    EXPECT_EQ(b->position(), Vec3(30, 40, 0));
    EXPECT_TRUE(ctrl.saveItems.empty());
    EXPECT_FALSE(highLight.root->isActive());

    // With nothing lifted, only the mask hides.
    highLight.show(true);
    ctrl.recover();
    EXPECT_EQ(order(), "ABCD");
    EXPECT_FALSE(highLight.mask->node()->isActive());
}

TEST_F(HighLightTest, AFadeInOverAFadeOutEndsShownAtTheAuthoredAlpha) {
    EXPECT_FLOAT_EQ(highLight.mask->color.a, 0.0f);
    highLight.show(true);
    EXPECT_FLOAT_EQ(highLight.mask->color.a, AuthoredAlpha);
    highLight.showFade(false);
    runFor(0.25);
    // The new fade starts from 0 and must win over the unfinished one, which would otherwise hide
    // the layer when it ends.
    highLight.showFade(true);
    EXPECT_FLOAT_EQ(highLight.mask->color.a, 0.0f);
    runFor(1.0);
    EXPECT_TRUE(highLight.root->isActive());
    EXPECT_TRUE(highLight.mask->node()->isActive());
    EXPECT_FLOAT_EQ(highLight.mask->color.a, AuthoredAlpha);

    highLight.showFade(false);
    runFor(0.6);
    EXPECT_FALSE(highLight.root->isActive());
}
