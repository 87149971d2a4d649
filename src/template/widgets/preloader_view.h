#pragma once
// The spinner: a ring of dots of which one lights up after the other, stepping towards lower angles, each
// fading back to a dim floor. It stands inside a loading button and on the transition screen.

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/widgets/sprite_widget.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class PreloaderView : public UIElement {
public:
    struct LoaderItem {
        engine::Ref<engine::widgets::SpriteWidget> sprite;
        float time = 0;
    };

    // Set by the scene.
    /// The template of one dot, which carries a sprite.
    std::string dotPrefab;
    float radius = 100;
    int count = 8;
    /// The brightness of a dot just lit, and twice the time between two dots.
    float fadeTime = 0.25f;
    /// Brightness lost per second.
    float fadeSpeed = 0.25f;

    void Show(bool aAnimate);
    void Hide(bool aAnimate);
    /// Builds the ring, once.
    void Initialize();

    const std::vector<LoaderItem>& Items() const { return _items; }

private:
    void Start() override;
    void Update() override;

    std::vector<LoaderItem> _items;
    int _nextIndex = 0;
    float _interval = 0;
    bool _isInit = false;
    engine::Tween _tweenAlpha;
};

}  // namespace Kelvane
