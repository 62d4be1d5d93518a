#include "Ox/extras/ui/PageSliding.h"

#include "support/UiTest.h"

using namespace Engine;

namespace {

/// A row of five pages of 200 units, of which the view shows one: a page is a quarter of the travel.
class PageSlidingTest : public UiTest {
protected:
    void SetUp() override {
        view = build(R"(<scrollView name="Pages" size="200,100" horizontal="true">
            <node name="Viewport" stretch="0" clip="true">
              <node name="Content" size="1000,100" anchor="left" pivot="left"/></node></scrollView>)")
                   ->get<ScrollView>("Pages");
        sliding = view->node()->add<Ox::PageSliding>();
        sliding->setPageCount(5);
        for (auto* event : {&sliding->OnBeginSlide, &sliding->OnEndSlide})
            event->add([this, event](Ox::PageSliding&, const Ox::PageSliding::EventArgsSlide& e) {
                heard += fmt::format("{}{} ", event == &sliding->OnBeginSlide ? "to" : "at", e.PageIndex);
            });
        runFrames(1);
    }

    /// Drags the content left by a share of the whole travel, and lets it settle.
    float slide(float share) {
        // The view takes over after the finger's first step.
        Pointer::press({-10, 0});
        Pointer::move({-30, 0});
        Pointer::move({-30 - 800 * share, 0});
        Pointer::release({-30 - 800 * share, 0});
        runFor(2);
        return view->normalizedPosition().x;
    }

    Ref<ScrollView> view;
    Ref<Ox::PageSliding> sliding;
};

} // namespace

TEST_F(PageSlidingTest, ADragBeyondAFifthOfAPageGoesOnAndAShorterOneGoesBack) {
    view->setNormalizedPosition({0.25f, 0});
    EXPECT_EQ(slide(0.07f), 0.5f);
    EXPECT_EQ(heard, "to2 at2 ");

    heard.clear();
    EXPECT_EQ(slide(0.02f), 0.5f);
    EXPECT_EQ(heard, "at-1 ");

    heard.clear();
    EXPECT_EQ(slide(-0.1f), 0.25f);
    EXPECT_EQ(heard, "to1 at1 ");
}

TEST_F(PageSlidingTest, OnePageNeverSnaps) {
    sliding->setPageCount(1);
    view->setNormalizedPosition({0.3f, 0});
    EXPECT_NEAR(slide(0.1f), 0.4f, 1e-4f);
    EXPECT_EQ(heard, "");
}
