/*
 * Builds a ring of sprites once and then animates it by brightness alone; no dot moves. Each
 * item's time field holds the remaining brightness, not a clock. Update() draws and lowers it for
 * every dot, and relights one dot whenever _interval runs out.
 */
#include "template/widgets/preloader_view.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "template/core/object_factory.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

namespace {
/// The floor every dot fades back to.
constexpr float kDimAlpha = 0.1f;
constexpr float kFadeSeconds = 0.25f;
}  // namespace

void PreloaderView::Start() {
    Initialize();
}

void PreloaderView::Initialize() {
    if (_isInit) return;
    _isInit = true;
    UIElement::Initialize();
    _nextIndex = 0;
    _interval = fadeTime / 2;
    for (int i = 0; i < count; ++i) {
        auto* dot = ObjectFactory::Create<engine::widgets::SpriteWidget>(dotPrefab, &GetObject());
        // A dot that could not be created leaves a gap in the ring, so _items may hold fewer than
        // count; Update() goes by the real size.
        if (!dot) continue;
        // With 8 dots and a radius of 100, dot 2 stands at 90 degrees, at about (0, 100).
        const float degrees = static_cast<float>(i) * 360.f / static_cast<float>(count);
        const float angle = glm::radians(degrees);
        dot->GetObject().SetLocalEuler({0, 0, degrees});
        dot->GetObject().SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
        // The ring starts with a decaying tail behind the first dot.
        dot->SetAlpha(fadeTime / static_cast<float>(i + 1));
        // The alpha just set doubles as the starting brightness: with a fadeTime of 0.25 the first
        // dots get 0.25, 0.125 and about 0.083.
        _items.push_back({dot, dot->Alpha()});
    }
}

void PreloaderView::Update() {
    const float dt = static_cast<float>(GetWorld().GetTime().Delta());
    for (LoaderItem& item : _items) {
        // Dividing by fadeTime requires it to be non-zero. A dot just lit reaches 1 plus the
        // floor, a spent one only the floor.
        if (auto* sprite = item.sprite.Get()) sprite->SetAlpha(item.time / fadeTime + kDimAlpha);
        item.time = std::max(0.f, item.time - fadeSpeed * dt);
    }
    _interval -= dt;
    if (_interval >= 0 || _items.empty()) return;
    // Restarts in full without carrying over the overshoot, so a long frame lights one dot and not
    // several. By default a step takes 0.125 s, so eight dots take 1 s, the time a dot needs to
    // lose 0.25 at 0.25 per second.
    _interval = fadeTime / 2;
    // Counts down and wraps: with 8 dots the order is 7, 6 and so on to 0, then 7 again.
    _nextIndex = _nextIndex == 0 ? static_cast<int>(_items.size()) - 1 : _nextIndex - 1;
    _items[_nextIndex].time = fadeTime;
}

void PreloaderView::Show(bool aAnimate) {
    GetObject().SetActive(true);
    if (!aAnimate) {
        SetAlpha(1);
        return;
    }
    _tweenAlpha.Kill();
    _tweenAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, 1, kFadeSeconds).SetEase(engine::Ease::OutSine);
}

void PreloaderView::Hide(bool aAnimate) {
    if (!aAnimate) {
        GetObject().SetActive(false);
        return;
    }
    _tweenAlpha.Kill();
    // The object may be gone when the fade ends, so the completion checks the reference before
    // switching it off.
    engine::Ref<engine::Object> object(&GetObject());
    _tweenAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, kFadeSeconds)
                      .SetEase(engine::Ease::InSine)
                      .OnComplete([object] {
                          if (auto* o = object.Get()) o->SetActive(false);
                      });
}

}  // namespace Kelvane
