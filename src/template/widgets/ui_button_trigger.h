#pragma once
// The template interface's button: it turns the toolkit's pointer messages into five events, squashes
// under the finger, and shows a disabled look (half faded) and a loading look (its spinner instead of its
// icon). A disabled trigger hears nothing.

#include <string>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/sprite_widget.h"

namespace Kelvane {

class PreloaderView;

class UIButtonTrigger : public engine::Behaviour,
                        public engine::widgets::IHoverHandler,
                        public engine::widgets::IPressHandler,
                        public engine::widgets::IClickHandler {
public:
    engine::Event<> EventOver, EventOut, EventDown, EventUp, EventClick;
    // Set by the scene.
    bool isAnimate = true;
    engine::Ref<engine::widgets::Label> label;
    engine::Ref<PreloaderView> preloader;
    engine::Ref<engine::widgets::SpriteWidget> icon;

    /// Caches the object's widget, once, and takes the toolkit button's own tinting away.
    virtual void Initialize();
    void UpdateVisual();

    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool loading);
    bool IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(bool disabled);
    float Alpha();
    void SetAlpha(float alpha);
    float Scale();
    void SetScale(float scale);
    engine::widgets::Widget* GetWidget();
    bool Active() const { return _isActive; }
    void SetActive(bool active);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

    void OnHover(bool over) override;
    void OnPress(bool down) override;
    void OnClick() override;

private:
    void Awake() override;

    engine::Tween _tween;
    bool _isActive = true;
    bool _isDisabled = false;
    bool _isLoading = false;
    engine::Ref<engine::widgets::Widget> _widget;
    bool _isInitialized = false;
};

}  // namespace Kelvane
