#pragma once
// A host of the template interface on a phone-shaped screen: the injection container with the bootstrapper
// (on a sleeping object, so that it starts no game) and its UI root, the screen-size watcher, the menu
// scenario in the framework's engine and the templates of the views.

#include <memory>

#include "engine/scene/world.h"
#include "engine/widgets/widgets_fixture.h"
#include "framework/core/zel_engine.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "support/picture.h"
#include "template/core/menu.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"

namespace testing_support {

/// Runs the framework's engine every frame, as the bootstrapper does in the game.
struct EngineDriver : engine::Behaviour {
    void Update() override { Zelmora::Core::ZelEngine::Execute(); }
};

class TemplateTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Kelvane::looks::RegisterTemplates(world->GetResources());
        container = std::make_shared<Zelmora::Inject::ZelInjectContainer>();
        Zelmora::Inject::ZelInject::SetInjector(container);
        engine::Object* bootstrapper = scene->CreateRoot("Game");
        bootstrapper->SetActive(false);
        game = &bootstrapper->AddComponent<Kelvane::Game>();
        game->SetUiRoot(root);
        container->RegisterSingleton<Kelvane::Game>(*game);
        container->RegisterSingleton<engine::widgets::UiRoot>(*root);
        auto* watcher = &scene->CreateRoot("Screen")->AddComponent<Kelvane::ResizeScreenHandler>();
        container->RegisterSingleton<Kelvane::ResizeScreenHandler>(*watcher);
        scene->CreateRoot("Engine")->AddComponent<EngineDriver>();
        menu = Zelmora::Core::ZelEngine::Add(std::make_shared<Kelvane::Menu>());
        Frames(1);
    }

    /// A backdrop of the game's sky behind the views, for pictures.
    void Sky() {
        auto& sky =
            Kelvane::looks::Sprite(*rootObject, "sky", "white", {.depth = -10}, engine::Color::Hex("B4ECF5"));
        sky.SetAnchor(rootObject, -10, -10, 10, 10);
    }
    /// Straight RGB of a point of the root's space.
    glm::vec3 Pixel(const Picture& picture, glm::vec2 units) const {
        const glm::vec2 p = Screen(units);
        return glm::vec3(picture.At(static_cast<int>(p.x), static_cast<int>(p.y))) / 255.f;
    }

    /// Taps the middle of a widget.
    void TapOn(const engine::widgets::Widget& widget) { Tap(root->FromScreen(widget.ScreenPosition())); }

    Kelvane::Game* game = nullptr;
    std::shared_ptr<Zelmora::Inject::ZelInjectContainer> container;
    std::shared_ptr<Kelvane::Menu> menu;
};

}  // namespace testing_support
