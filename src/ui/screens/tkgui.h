#pragma once
// The one screen manager: it registers its direct children that carry a screen when it wakes, and shows,
// hides and hands out screens by their concrete type.

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/type_name.h"
#include "ui/screens/ui_controller.h"

namespace Torvik::UI {

class TKGUI : public engine::Behaviour {
public:
    using Callback = UIController::Callback;

    // Set by the scene.
    engine::Ref<engine::Object> mainCamera;
    bool initializeOnStart = true;

    static TKGUI* i();

    std::vector<engine::Ref<UIController>> OtherUI;
    engine::Ref<UIController> LastOpenedUI, LastOpenedScreen, LastOpenedOverlay, LastOpenedMainUI,
        LastOpenedOtherUI;

    /// Shows the screen when it is hidden; when it is already active, nothing happens and the callback is not
    /// called. Returns the screen either way. A type that was never registered is an error.
    template <class T>
    T& ShowUI(Callback callback = nullptr) {
        T& screen = Get<T>();
        if (!CheckEqualsToLastOpened(screen)) {
            screen.Show(std::move(callback));
            PutToLast(screen);
        }
        return screen;
    }
    template <class T>
    T& HideUI(Callback callback = nullptr) {
        T& screen = Get<T>();
        screen.Hide(std::move(callback));
        return screen;
    }
    template <class T>
    T& Get() {
        auto it = _uiByType.find(typeid(T));
        if (it == _uiByType.end() || !it->second)
            throw std::out_of_range("no screen of type " + engine::TypeName<T>() + " is registered");
        return static_cast<T&>(*it->second);
    }
    void HideAll();

    // By entity, by name and by slot. The definitions shorten these names.
    // NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
    bool ShowMainUI(UIEntity uIEnity, Callback callback = nullptr, bool useCallbackAnyway = false);
    bool ShowMainUI(UIEntity uIEnity, UIAnimationType animationType, float animationDuration,
                    Callback callback = nullptr, bool useCallbackAnyway = false);
    bool ShowOtherUI(const std::string& name, Callback callback = nullptr, bool useCallbackAnyway = false);
    bool ShowOtherUI(const std::string& name, UIAnimationType animationType, float animationDuration,
                     Callback callback = nullptr, bool useCallbackAnyway = false);
    bool ShowUI(const std::string& name, Callback callback = nullptr);
    bool ShowUI(const std::string& name, UIAnimationType animationType, float animationDuration,
                Callback callback = nullptr);
    void HideMainUI(UIEntity uIEnity, Callback callback = nullptr);
    void HideMainUI(UIEntity uIEnity, UIAnimationType animationType, float animationDuration,
                    Callback callback = nullptr);
    void HideOtherUI(const std::string& name, Callback callback = nullptr);
    void HideOtherUI(const std::string& name, UIAnimationType animationType, float animationDuration,
                     Callback callback = nullptr);
    void HideUI(const std::string& name, Callback callback = nullptr);
    void HideUI(const std::string& name, UIAnimationType animationType, float animationDuration,
                Callback callback = nullptr);
    void HideLastUI(Callback callback = nullptr);
    void HideLastUI(UIAnimationType uIanimationType, float animationDelay, Callback callback = nullptr);
    void HideLastScreen(Callback callback = nullptr);
    void HideLastScreen(UIAnimationType uIanimationType, float animationDelay, Callback callback = nullptr);
    void HideLastOverlay(Callback callback = nullptr);
    void HideLastOverlay(UIAnimationType uIanimationType, float animationDelay, Callback callback = nullptr);
    UIController* GetMainUi(UIEntity uIEnity) const;
    UIController* GetOtherUI(const std::string& name) const;
    UIController* Get(const std::string& name) const;
    /// The first screen that is a T (subclasses too): main screens first, then the others.
    template <class T>
    requires std::is_base_of_v<UIController, T>
    bool Get(T*& out) const { return (out = FindFirst<T>(true, true)) != nullptr; }
    template <class T>
    requires std::is_base_of_v<UIController, T>
    bool GetMainUI(T*& out) const { return (out = FindFirst<T>(true, false)) != nullptr; }
    template <class T>
    requires std::is_base_of_v<UIController, T>
    bool GetOtherUI(T*& out) const { return (out = FindFirst<T>(false, true)) != nullptr; }
    bool IsActiveMain(UIEntity uIEnity) const;
    bool IsActiveOther(const std::string& name) const;
    bool IsActive(const std::string& name) const;
    bool CheckEqualsToLastOpened(const UIController& screen) const;
    void PutToLast(UIController& screen);
    /// Gives every direct child's canvas its sibling index as sorting order.
    void SetSortingOrderAsSiblingIndexes();
    static UIAnimationType GetOppositeAnimationType(UIAnimationType type);

    /// Registers the children (see Awake); public for a manager made with registration off.
    void Initialize();

private:
    void Awake() override { Initialize(); }
    template <class T>
    T* FindFirst(bool main, bool other) const {
        if (main)
            for (const auto& screen : _mainUIOrder)
                if (auto* t = dynamic_cast<T*>(screen.Get())) return t;
        if (other)
            for (const auto& screen : OtherUI)
                if (auto* t = dynamic_cast<T*>(screen.Get())) return t;
        return nullptr;
    }
    void ShowFound(UIController& screen, const UIAnimationType* animationType, float animationDuration,
                   Callback callback);
    void HideFound(UIController& screen, const UIAnimationType* animationType, float animationDuration,
                   Callback callback);
    bool ShowByEntity(UIEntity entity, const UIAnimationType* animationType, float animationDuration,
                      Callback callback, bool useCallbackAnyway);
    bool ShowByOtherName(const std::string& name, const UIAnimationType* animationType,
                         float animationDuration, Callback callback, bool useCallbackAnyway);
    bool ShowByName(const std::string& name, const UIAnimationType* animationType, float animationDuration,
                    Callback callback);
    void HideSlot(const engine::Ref<UIController>& slot, const UIAnimationType* animationType, float duration,
                  Callback callback);
    // NOLINTEND(readability-inconsistent-declaration-parameter-name)

    std::map<UIEntity, engine::Ref<UIController>> _mainUI;
    /// The main screens in the order they were registered, which is the order every walk over them takes.
    std::vector<engine::Ref<UIController>> _mainUIOrder;
    std::unordered_map<std::type_index, engine::Ref<UIController>> _uiByType;
};

}  // namespace Torvik::UI
