#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_system.h"
#include "support/world_fixture.h"

namespace testing_support {

/// Writes down every pointer message its object gets, with the finger's number.
struct PointerLog : engine::Behaviour,
                    engine::widgets::IHoverHandler,
                    engine::widgets::IPressHandler,
                    engine::widgets::IClickHandler,
                    engine::widgets::IDragHandler {
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& what) {
        log->push_back(GetObject().Name() + " " + what + " #" +
                       std::to_string(engine::widgets::Touch::CurrentId()));
    }
    void OnHover(bool over) override { Note(over ? "over" : "out"); }
    void OnPress(bool down) override { Note(down ? "down" : "up"); }
    void OnClick() override { Note("click"); }
    void OnDrag(glm::vec2 delta) override { Note("drag " + std::to_string(static_cast<int>(delta.x))); }
};

/// A UI root on a phone-shaped screen of 414 x 896 pixels: half a pixel per unit of the root's 1792.
class WidgetTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world->GetInput().SetScreenSize({414, 896});
        rootObject = scene->CreateRoot("UI Root");
        root = &rootObject->AddComponent<engine::widgets::UiRoot>();
        Frames(1);
    }

    /// A widget of that kind at a point of its parent's space (units from the centre of the screen).
    template <class W = engine::widgets::Widget>
    W& Add(engine::Object& parent, std::string name, glm::vec2 at, glm::vec2 size, int depth = 0) {
        engine::Object* object = parent.CreateChild(std::move(name));
        object->SetLocalPosition({at, 0});
        W& widget = object->AddComponent<W>();
        widget.SetSize(size);
        widget.depth = depth;
        return widget;
    }
    /// A widget that pointers find and whose messages go to the log.
    engine::widgets::Widget& Target(engine::Object& parent, std::string name, glm::vec2 at, glm::vec2 size,
                                    int depth = 0) {
        auto& widget = Add(parent, std::move(name), at, size, depth);
        widget.raycastTarget = true;
        widget.GetObject().AddComponent<PointerLog>().log = &log;
        return widget;
    }
    /// The screen pixel of a point of the root's space.
    glm::vec2 Screen(glm::vec2 units) const { return root->ToScreen(units); }
    void Press(glm::vec2 units, int id = 0) {
        world->GetInput().PointerDown(id, Screen(units));
        Frames();
    }
    void MoveTo(glm::vec2 units, int id = 0) {
        world->GetInput().PointerMove(id, Screen(units));
        Frames();
    }
    void Release(glm::vec2 units, int id = 0) {
        world->GetInput().PointerUp(id, Screen(units));
        Frames();
    }
    void Tap(glm::vec2 units, int id = 0) {
        Press(units, id);
        Release(units, id);
    }

    engine::Object* rootObject = nullptr;
    engine::widgets::UiRoot* root = nullptr;
    std::vector<std::string> log;
};

}  // namespace testing_support
