#pragma once
// The base of every live screen and overlay: intro and outro animations, four hooks for subclasses, and the
// shown and hidden notifications (which repeat, so no rule should hang on them).

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/animation/ease.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {
class CanvasGroup;
}

namespace Torvik::UI {

enum class UIType { Screen = 0, Overlay = 1 };
enum class UIEntity {
    Loading = 0,
    MainMenu = 1,
    Advertisement = 2,
    Level = 3,
    Win = 4,
    Fail = 5,
    Pause = 6,
    Other = 7
};
enum class UIAnimationType {
    Instantly = 0,
    LeftToRight = 1,
    RighToLeft = 2,
    UpToDown = 3,
    DownToUp = 4,
    ScaleWithOpacity = 5,
    Opacity = 6
};

class UIController : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Set by the scene.
    UIType uIType = UIType::Screen;
    UIEntity uIEntity = UIEntity::Loading;
    UIAnimationType defaultIntroAnimationType = UIAnimationType::Instantly;
    UIAnimationType defaultOutroAnimationType = UIAnimationType::Instantly;
    engine::Ease ease = engine::Ease::InOutQuint;
    float defaultAnimationDuration = 0.5f;
    bool setAsLastSiblingOnShow = true;
    bool immunityToHiding = false;
    bool showOnStart = false;
    /// The part that moves, scales and is re-ordered.
    engine::Ref<engine::Object> _container;
    /// The alpha of the whole screen; taken from the screen's own object when empty.
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    engine::Event<> onShowed;
    engine::Event<> onShowedE;
    engine::Event<> onHided;
    engine::Event<> onHidedE;

    void Show() { Show(Callback()); }
    void Show(Callback callback);
    void Show(UIAnimationType animationType, float animationDuration, Callback callback);
    void Hide() { Hide(Callback()); }
    void Hide(Callback callback);
    void Hide(UIAnimationType animationType, float animationDuration, Callback callback);

    /// A sub-screen by exact type; nothing registers any yet.
    template <class T>
    T* Get() const {
        auto it = _subcontrollers.find(typeid(T));
        return it == _subcontrollers.end() ? nullptr : static_cast<T*>(it->second.Get());
    }

    /// True from the start of a hide until the next show: such a screen takes no more presses.
    bool IsHiding() const { return _hiding; }

protected:
    virtual void OnStartShow() {}
    virtual void OnEndShow() {}
    virtual void OnStartHide() {}
    virtual void OnEndHide() {}

private:
    void RaiseShown();
    void RaiseHidden();
    engine::CanvasGroup* Group(bool addWhenMissing);
    void SetAlpha(float alpha);
    void SetInteractable(bool interactable);
    engine::Object& Container();
    glm::vec2 ScreenExtent() const;

    std::unordered_map<std::type_index, engine::Ref<UIController>> _subcontrollers;
    bool _hiding = false;
};

}  // namespace Torvik::UI

template <>
struct engine::EnumNames<Torvik::UI::UIEntity> {
    using E = Torvik::UI::UIEntity;
    static constexpr std::array<std::pair<E, std::string_view>, 8> values = {
        {{E::Loading, "Loading"},
         {E::MainMenu, "MainMenu"},
         {E::Advertisement, "Advertisement"},
         {E::Level, "Level"},
         {E::Win, "Win"},
         {E::Fail, "Fail"},
         {E::Pause, "Pause"},
         {E::Other, "Other"}}};
};
