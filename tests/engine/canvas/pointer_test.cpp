/*
 * Checks which element a finger reaches and what a button makes of it: overlap, groups, sorting
 * order, pass-through covers, late moves, and world canvases seen through a camera. Tests put
 * buttons at offsets from the middle of a canvas, send presses through the fixture and compare
 * click counts. Elements added later lie over earlier ones of the same canvas, and several tests
 * lean on that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/event_system.h"

namespace {

namespace ui = engine::ui;

/// Counts what reaches an element.
class Probe : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    int downs = 0;
    void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
};

class CanvasPointers : public testing_support::CanvasTest {
protected:
    // The subscriber keeps a reference to clicks, so the counter must live as long as presses can
    // reach the button.
    engine::Button& MakeButton(engine::Object& parent, glm::vec2 at, int& clicks) {
        engine::Button& b = ui::PushButton(parent, "Go", {.box = {.size = {200, 100}, .at = at}});
        b.onClick.Subscribe([&clicks] { ++clicks; });
        return b;
    }
    const glm::vec2 centre{414, 896};
};

TEST_F(CanvasPointers, TheTopmostElementTakesThePressUnlessAGroupLetsItThrough) {
    int below = 0, above = 0;
    MakeButton(*root, {0, 0}, below);
    // The lower button spans x 314 to 514 and this one 364 to 564, so 414 is on both and 414 - 90
    // = 324 only on the lower.
    engine::Button& top = MakeButton(*root, {50, 0}, above);

    Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    // Outside the top button's rectangle the lower one is found.
    Tap(centre - glm::vec2(90, 0));
    EXPECT_EQ(below, 1);

    auto& group = top.GetObject().AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 2);

    // A locked group is still in the way, but its button does not click.
    group.blocksRaycasts = true;
    group.interactable = false;
    Tap(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CanvasPointers, ALaterSortingOrderLiesOnTop) {
    engine::Canvas& popup = ui::ScreenCanvas("Popup", 5);
    // Made after the popup, so creation order alone would put it on top; order 5 against 1 is what
    // decides. Setting popup.sortingOrder to 0 later turns the two round with no other call.
    engine::Canvas& hud = ui::ScreenCanvas("Hud", 1);
    int onPopup = 0, onHud = 0;
    MakeButton(popup.GetObject(), {0, 0}, onPopup);
    MakeButton(hud.GetObject(), {0, 0}, onHud);
    Tap(centre);
    EXPECT_EQ(onPopup, 1);
    EXPECT_EQ(onHud, 0);
    popup.sortingOrder = 0;
    Tap(centre);
    EXPECT_EQ(onHud, 1);
}

TEST_F(CanvasPointers, APassThroughElementSharesThePressAndIsNotInTheWay) {
    int clicks = 0;
    MakeButton(*root, {0, 0}, clicks);
    auto& cover = ui::Panel(*root, {.box = {.fill = true}, .color = engine::kClear});
    auto& probe = cover.GetObject().AddComponent<Probe>();

    cover.passThrough = true;
    Press(centre);
    EXPECT_EQ(probe.downs, 1);
    EXPECT_TRUE(engine::EventSystem::Get().IsPointerOverUI(0)) << "the button under the cover";
    Release(centre);
    EXPECT_EQ(clicks, 1);

    // Away from the button only the pass-through cover is hit: the world may take the touch.
    Press({100, 100});
    EXPECT_EQ(probe.downs, 2);
    EXPECT_FALSE(engine::EventSystem::Get().IsPointerOverUI(0));
    Release({100, 100});

    cover.passThrough = false;
    Tap(centre);
    EXPECT_EQ(probe.downs, 3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointers, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    int clicks = 0;
    engine::Button& button = MakeButton(*root, {0, 0}, clicks);
    const glm::vec2 off = centre + glm::vec2(0, 300);
    struct Row {
        glm::vec2 press, release;
        int clicks;
    };
    for (const Row& row : {Row{centre, centre, 1}, Row{centre, off, 0}, Row{off, centre, 0}}) {
        clicks = 0;
        Press(row.press);
        if (row.press == centre) {
            EXPECT_FLOAT_EQ(button.GetObject().LocalScale().x, button.pressScale);
        }
        // The finger moves before it lifts, so the button has seen it leave or arrive by then. The
        // scale must return to 1 even when the press ends off the button.
        MoveTo(row.release);
        Release(row.release);
        EXPECT_EQ(clicks, row.clicks) << row.press.y << " to " << row.release.y;
        EXPECT_FLOAT_EQ(button.GetObject().LocalScale().x, 1);
    }
}

TEST_F(CanvasPointers, AButtonMovedAndShownWhileNoFingerIsDownIsHitWhereItIsNow) {
    // Undrawn frames with no finger down do not lay the screens out; the first press must.
    int clicks = 0;
    engine::Button& button = MakeButton(*root, {0, 0}, clicks);
    button.GetObject().SetActive(false);
    Frames(3);
    button.GetObject().SetActive(true);
    button.GetObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 400});
    Frames(3);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    Tap(centre + glm::vec2(0, 400));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointers, AWorldCanvasIsHitThroughTheCamera) {
    // A camera at the origin looking along +Z, so the screen's centre looks straight ahead.
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.f), 828.f / 1792.f, 0.1f, 100.f);
    engine::CanvasSystem::Get().SetCamera(projection * view);
    engine::Object& sign = *world->CreateObject("Sign");
    sign.AddComponent<engine::RectTransform>().sizeDelta = {100, 100};
    sign.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    sign.SetLocalPosition({0, 0, 5});
    // 100 units at 0.01 make the sign one world unit wide, 5 ahead of the camera. The button is
    // larger than the sign, 2 by 1 world units.
    sign.SetLocalScale(0.01f);
    int clicks = 0;
    MakeButton(sign, {0, 0}, clicks);

    Tap(centre);
    EXPECT_EQ(clicks, 1);
    // At depth 5 half the screen height is 5 * tan 30, about 2.89 units. A y of 1700 is therefore
    // about 2.6 units up, past the button's top at 0.5.
    Tap({700, 1700});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasPointers, AWorldCanvasThatMeetsAShadeIsNeitherDrawnNorHit) {
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.f), 828.f / 1792.f, 0.1f, 100.f);
    engine::CanvasSystem::Get().SetCamera(projection * view);
    // The top 250 pixels of the screen, as a bar of counters would hold them.
    ui::Element(*root, "Shade", {.size = {828, 250}, .anchor = engine::TextAnchor::UpperCenter})
        .GetObject()
        .AddComponent<engine::WorldCanvasShade>();
    int ahead = 0, above = 0;
    auto sign = [&](const char* name, float height, int& clicks) {
        engine::Object& o = *world->CreateObject(name);
        o.AddComponent<engine::RectTransform>().sizeDelta = {100, 100};
        o.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
        o.SetLocalPosition({0, height, 5});
        o.SetLocalScale(0.01f);
        MakeButton(o, {0, 0}, clicks);
    };
    sign("Ahead", 0, ahead);
    // At depth 5 one world unit is about 310 pixels. The button spans 2 to 3 units up, so y 1517
    // to 1827, and the shade starts at 1792 - 250 = 1542.
    sign("ReachingUnderTheShade", 2.5f, above);  // its top half lies in the shade

    size_t worldQuads = 0, aheadQuads = 0;
    for (const engine::CanvasDrawList& list : engine::CanvasSystem::Get().BuildDrawLists())
        if (list.worldSpace)
            for (const engine::CanvasQuad& quad : list.quads) {
                ++worldQuads;
                // World quads keep world coordinates: the Ahead button ends at 0.5 and the other
                // starts near 2, so a corner below 1 tells them apart.
                aheadQuads += quad.corners[0].y < 1.f ? 1 : 0;
            }
    // Without this the equality below would also hold with nothing drawn at all.
    EXPECT_GT(aheadQuads, 0u);
    EXPECT_EQ(worldQuads, aheadQuads) << "nothing of the sign under the shade is drawn";

    Tap(centre);
    EXPECT_EQ(ahead, 1);
    // 2.05 units up is just inside the button and maps to a y of about 1532, under the shade's
    // 1542. The tap still misses, since a sign that meets the shade is dropped whole.
    const glm::vec2 signBelowTheShade{414, 896 + 2.05f / std::tan(glm::radians(30.f)) / 5 * 896};
    ASSERT_LT(signBelowTheShade.y, 1792 - 250) << "a point of the sign clear of the shade";
    Tap(signBelowTheShade);
    EXPECT_EQ(above, 0);
}

}  // namespace
