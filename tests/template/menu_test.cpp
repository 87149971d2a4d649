/*
 * Checks how a menu creates, lists, finds and destroys controllers together with their views, how
 * an element is placed and anchored under the UI root, and how the object factory builds from
 * templates. Creating the sample controller injects its game and then builds its view from a
 * template the fixture registers, so that registration has to come before any creation. Two more
 * types each lack one of the two interfaces a menu entry needs, which is how the refusals are
 * reached.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/scene/resources.h"
#include "template/core/object_factory.h"
#include "template/core/view_controller.h"
#include "template/template_fixture.h"

namespace {

using Kelvane::UIElement;

constexpr const char* kSamplePath = "UI/SampleView/SampleView";

struct SampleView : UIElement {};

/// A controller as every screen has one: its view made when it joins, destroyed when it leaves.
class SampleController : public Zelmora::Core::ISystem, public Kelvane::IController {
public:
    engine::Ref<Kelvane::Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<SampleController>& inject) {
        inject.Field(&SampleController::game);
    }

    void AddedToEngine() override {
        // Injection has to come first: the next line dereferences game to create the view.
        Zelmora::Inject::ZelInject::Inject(*this);
        view = Kelvane::CreateScreenView<SampleView>(*game, kSamplePath);
    }
    void RemovedFromEngine() override {
        // Counted so that a test can tell a single removal from none or several.
        ++removals;
        Kelvane::DestroyView(view);
    }
    void Show() override { view->SetActive(true); }
    void Hide() override { view->SetActive(false); }

    engine::Ref<SampleView> view;
    int removals = 0;
};
// Adds nothing of its own: it gives lookups by the base type a second concrete type to match.
class DerivedController : public SampleController {};
struct NotAController : Zelmora::Core::ISystem {
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
};
struct NotASystem : Kelvane::IController {
    void Show() override {}
    void Hide() override {}
};

class MenuScenario : public testing_support::TemplateTest {
protected:
    void SetUp() override {
        TemplateTest::SetUp();
        // The path must be known before any sample controller is created, because AddedToEngine
        // builds its view from it.
        world->GetResources().RegisterTemplate(kSamplePath, [](engine::Object& root) {
            root.AddComponent<engine::widgets::Widget>();
            root.AddComponent<SampleView>();
        });
    }
};

TEST_F(MenuScenario, ControllersAreFoundInCreationOrderThroughTheEngineAndTheMenu) {
    auto first = menu->Create<SampleController>();
    auto derived = menu->Create<DerivedController>();
    auto second = menu->Create<SampleController>();

    // A lookup returns the first match in creation order, and a derived controller counts as its
    // base type too.
    EXPECT_EQ(menu->GetController<SampleController>(), first);
    EXPECT_EQ(menu->GetController<DerivedController>(), derived);
    EXPECT_EQ(menu->GetController<Kelvane::IController>(), first);
    EXPECT_EQ(Kelvane::FindController<DerivedController>(), derived);
    EXPECT_NE(first->view.Get(), second->view.Get());
    // Each controller brought its own view object, placed directly under the root: three
    // controllers, three children.
    EXPECT_EQ(rootObject->ChildCount(), 3);
}

TEST_F(MenuScenario, AViewCoversTheRootWithTenUnitsToSpareAndWaitsHiddenForItsShow) {
    auto controller = menu->Create<SampleController>();
    SampleView& view = *controller->view;

    EXPECT_FALSE(view.Active());
    EXPECT_FALSE(view.GetObject().ActiveSelf());
    EXPECT_EQ(view.GetObject().Parent(), rootObject);
    // Twenty units more in width and in height leave ten past each edge of a centred view.
    EXPECT_EQ(view.GetWidget()->Size(), root->Size() + glm::vec2(20));

    controller->Show();
    EXPECT_TRUE(view.GetObject().ActiveInHierarchy());
}

TEST_F(MenuScenario, DestroyingTheOnlyControllerOfATypeTakesItAndItsViewAway) {
    auto sample = menu->Create<SampleController>();
    menu->Create<DerivedController>();
    engine::Ref<SampleView> view = sample->view;

    menu->DestroyController<SampleController>();  // the first, though the derived one is one too
    // The removal and the view's end are checked a frame later, so neither has to be immediate.
    Frames(1);

    EXPECT_EQ(sample->removals, 1);
    EXPECT_FALSE(view.IsAlive());
    // With the plain controller gone, the base type now resolves to the derived one, so both
    // lookups meet on one object.
    EXPECT_EQ(menu->Get<SampleController>(), menu->GetController<DerivedController>());
    menu->DestroyController<DerivedController>();
    EXPECT_FALSE(menu->ContainsController<SampleController>());
    EXPECT_EQ(menu->Get<SampleController>(), nullptr);
    menu->DestroyController<SampleController>();  // none left: nothing happens
}

TEST_F(MenuScenario, ATypeThatIsNoControllerOrNoSystemIsRefused) {
    EXPECT_THROW(menu->Create<NotAController>(), std::bad_cast);
    EXPECT_EQ(menu->Get<NotAController>(), nullptr);
    EXPECT_THROW(menu->Create<NotASystem>(), std::bad_cast);
    // Listed before it was found to be no system.
    EXPECT_TRUE(menu->ContainsController<NotASystem>());
}

TEST_F(MenuScenario, AnchorOffsetsAreWholeUnitsWithHalvesToTheEvenNeighbour) {
    auto& box = Add(*rootObject, "box", {0, 0}, {100, 60});
    // The offsets go in as left, top, right, bottom. A tie goes to the even integer, so 2.5
    // becomes 2 and 3.5 becomes 4, and the negative pair mirrors them.
    box.GetObject().AddComponent<UIElement>().SetAnchor(rootObject, 2.5f, 3.5f, -2.5f, -3.5f);
    EXPECT_EQ(box.leftAnchor.absolute, 2);
    EXPECT_EQ(box.topAnchor.absolute, 4);
    EXPECT_EQ(box.rightAnchor.absolute, -2);
    EXPECT_EQ(box.bottomAnchor.absolute, -4);
    EXPECT_EQ(box.rightAnchor.relative, 1);

    // Around a point: shares of the sides, and the widget's own rectangle about the point.
    auto& around = Add(*rootObject, "around", {0, 0}, {100, 60});
    // The box is 100 wide, so half of it lies on each side of x = 10.5: from 10.5 - 50 = -39.5 to
    // 10.5 + 50 = 60.5.
    around.GetObject().AddComponent<UIElement>().SetAnchor(rootObject, {10.5f, 0}, 0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(around.leftAnchor.absolute, -40);  // -39.5
    EXPECT_EQ(around.rightAnchor.absolute, 60);  // 60.5
    EXPECT_EQ(around.bottomAnchor.absolute, -30);
    EXPECT_FLOAT_EQ(around.topAnchor.relative, 0.5f);
    // Rounding to even keeps the width here: 60 - (-40) is still 100.
    EXPECT_EQ(around.Size(), glm::vec2(100, 60));
}

TEST_F(MenuScenario, TheFactoryFindsTheComponentBelowTheTemplatesRootAndAssertsAMissingOne) {
    world->GetResources().RegisterTemplate("UI/Nested", [](engine::Object& root) {
        // The widget sits on a child, so the factory has to search below the template's root; that
        // is also why the root object is two parents up from it.
        root.CreateChild("inner")->AddComponent<engine::widgets::Widget>().width = 42;
    });
    auto* nested = Kelvane::ObjectFactory::Create<engine::widgets::Widget>("UI/Nested", rootObject);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->width, 42);
    EXPECT_EQ(nested->GetObject().Parent()->Parent(), rootObject);

    EXPECT_EQ(Kelvane::ObjectFactory::Create<engine::widgets::Widget>("UI/Missing", rootObject), nullptr);
}

}  // namespace
