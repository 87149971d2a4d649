/*
 * Keeps a registry of screens and routes show and hide requests to them. Initialize fills three
 * indexes from the direct children: by concrete type, by entity, and as ordered lists for walks
 * and name searches. The public overloads funnel into a few lookup helpers, which end in ShowFound
 * or HideFound. Showing also records the screen in the LastOpened slots, which the HideLast
 * methods read; hiding leaves those slots as they are.
 */
#include "ui/screens/tkgui.h"

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/core/console.h"
#include "engine/core/run_state.h"

namespace Torvik::UI {

namespace {
struct Instance {
    engine::Ref<TKGUI> manager;
};

void CantFind(const std::string& what) {
    engine::Console::Info("[UI] Can't find " + what + " UI Controller!");
}

void Run(const TKGUI::Callback& callback) {
    if (callback) callback();
}
}  // namespace

// Null until a manager has run Initialize, so callers that may come earlier must test the result.
TKGUI* TKGUI::i() {
    return engine::RunState<Instance>().manager.Get();
}

void TKGUI::Initialize() {
    // Set before the early return, so a manager with registration off can still be reached through
    // i().
    engine::RunState<Instance>().manager = this;
    if (!initializeOnStart) return;
    engine::Object& self = GetObject();
    for (int c = 0; c < self.ChildCount(); ++c) {
        engine::Object& child = *self.Child(c);
        auto* screen = child.GetComponent<UIController>();
        if (!screen) continue;
        // The key is the object's actual class, so a lookup by a base class misses here; the Get
        // that fills a pointer finds subclasses through dynamic_cast. Running registration twice
        // over the same screens throws, as their types are already present.
        const std::type_index type(typeid(*screen));
        if (_uiByType.contains(type))
            throw std::runtime_error("two screens of type " + engine::TypeName(type) +
                                     " under the screen manager");
        // An entity names one main screen, while any number of screens may share Other and are
        // told apart by name or type.
        if (screen->uIEntity != UIEntity::Other && _mainUI.contains(screen->uIEntity))
            throw std::runtime_error(fmt::format("two screens of entity {} under the screen manager",
                                                 engine::EnumName(screen->uIEntity)));
        _uiByType[type] = screen;
        if (screen->uIEntity == UIEntity::Other) {
            OtherUI.emplace_back(screen);
        } else {
            _mainUI[screen->uIEntity] = screen;
            _mainUIOrder.emplace_back(screen);
        }
        // Start screens are activated directly, without Show or PutToLast, so the LastOpened slots
        // stay empty until the first real show.
        child.SetActive(screen->immunityToHiding || screen->showOnStart);
    }
    // The main camera lives in this permanent scene, so it outlasts every level load.
}

void TKGUI::HideAll() {
    // Works on a copy, so a change to the lists while screens are hiding can't break the loop.
    std::vector<engine::Ref<UIController>> all = _mainUIOrder;
    all.insert(all.end(), OtherUI.begin(), OtherUI.end());
    for (auto& screen : all)
        if (screen) screen->Hide();
}

// Looks only at whether the object is active, not at the LastOpened slots: an active screen counts
// as open even if another was shown after it.
bool TKGUI::CheckEqualsToLastOpened(const UIController& screen) const {
    return screen.GetObject().ActiveSelf();
}

// One screen fills several slots. An overlay of entity Other, for example, goes into LastOpenedUI,
// LastOpenedOverlay and LastOpenedOtherUI, and the remaining slots keep their earlier screens.
void TKGUI::PutToLast(UIController& screen) {
    LastOpenedUI = &screen;
    if (screen.uIType == UIType::Overlay) LastOpenedOverlay = &screen;
    if (screen.uIType == UIType::Screen) LastOpenedScreen = &screen;
    if (screen.uIEntity == UIEntity::Other) {
        LastOpenedOtherUI = &screen;
    } else {
        LastOpenedMainUI = &screen;
    }
}

// A null animationType selects the Show without animation arguments, and the duration is then
// ignored. The slots change after Show returns, so a callback run within Show still sees the
// previous ones.
void TKGUI::ShowFound(UIController& screen, const UIAnimationType* animationType, float animationDuration,
                      Callback callback) {
    if (animationType) {
        screen.Show(*animationType, animationDuration, std::move(callback));
    } else {
        screen.Show(std::move(callback));
    }
    PutToLast(screen);
}

void TKGUI::HideFound(UIController& screen, const UIAnimationType* animationType, float animationDuration,
                      Callback callback) {
    if (animationType) {
        screen.Hide(*animationType, animationDuration, std::move(callback));
    } else {
        screen.Hide(std::move(callback));
    }
}

// False means either missing or already active. useCallbackAnyway covers only the missing case;
// for an active screen the callback is dropped regardless.
bool TKGUI::ShowByEntity(UIEntity entity, const UIAnimationType* animationType, float animationDuration,
                         Callback callback, bool useCallbackAnyway) {
    UIController* screen = GetMainUi(entity);
    if (!screen) {
        CantFind(std::string(engine::EnumName(entity)));
        if (callback && useCallbackAnyway) callback();
        return false;
    }
    if (CheckEqualsToLastOpened(*screen)) return false;
    ShowFound(*screen, animationType, animationDuration, std::move(callback));
    return true;
}

// Searches only the screens of entity Other, so the name of a main screen counts as missing here;
// ShowByName finds both kinds.
bool TKGUI::ShowByOtherName(const std::string& name, const UIAnimationType* animationType,
                            float animationDuration, Callback callback, bool useCallbackAnyway) {
    UIController* screen = GetOtherUI(name);
    if (!screen) {
        CantFind(name);
        if (callback && useCallbackAnyway) callback();
        return false;
    }
    if (CheckEqualsToLastOpened(*screen)) return false;
    ShowFound(*screen, animationType, animationDuration, std::move(callback));
    return true;
}

// Has no useCallbackAnyway: when the name is missing the callback is never run.
bool TKGUI::ShowByName(const std::string& name, const UIAnimationType* animationType, float animationDuration,
                       Callback callback) {
    UIController* screen = Get(name);
    if (!screen) {
        CantFind(name);
        return false;
    }
    if (CheckEqualsToLastOpened(*screen)) return false;
    ShowFound(*screen, animationType, animationDuration, std::move(callback));
    return true;
}

bool TKGUI::ShowMainUI(UIEntity e, Callback cb, bool anyway) {
    return ShowByEntity(e, nullptr, 0, cb, anyway);
}
bool TKGUI::ShowMainUI(UIEntity e, UIAnimationType t, float d, Callback cb, bool anyway) {
    // The address of the by-value parameter is enough, since ShowFound reads it before this call
    // returns.
    return ShowByEntity(e, &t, d, cb, anyway);
}
bool TKGUI::ShowOtherUI(const std::string& n, Callback cb, bool anyway) {
    return ShowByOtherName(n, nullptr, 0, cb, anyway);
}
bool TKGUI::ShowOtherUI(const std::string& n, UIAnimationType t, float d, Callback cb, bool anyway) {
    return ShowByOtherName(n, &t, d, cb, anyway);
}
bool TKGUI::ShowUI(const std::string& n, Callback cb) {
    return ShowByName(n, nullptr, 0, cb);
}
bool TKGUI::ShowUI(const std::string& n, UIAnimationType t, float d, Callback cb) {
    return ShowByName(n, &t, d, cb);
}

// Unlike showing, hiding a missing screen still runs the callback, so a sequence that waits for
// the screen to be gone carries on. The other hide overloads by entity or name do the same.
void TKGUI::HideMainUI(UIEntity e, Callback cb) {
    if (UIController* s = GetMainUi(e)) return HideFound(*s, nullptr, 0, cb);
    Run(cb);
    CantFind(std::string(engine::EnumName(e)));
}
void TKGUI::HideMainUI(UIEntity e, UIAnimationType t, float d, Callback cb) {
    if (UIController* s = GetMainUi(e)) return HideFound(*s, &t, d, cb);
    Run(cb);
    CantFind(std::string(engine::EnumName(e)));
}
void TKGUI::HideOtherUI(const std::string& n, Callback cb) {
    if (UIController* s = GetOtherUI(n)) return HideFound(*s, nullptr, 0, cb);
    Run(cb);
    CantFind(n);
}
void TKGUI::HideOtherUI(const std::string& n, UIAnimationType t, float d, Callback cb) {
    if (UIController* s = GetOtherUI(n)) return HideFound(*s, &t, d, cb);
    Run(cb);
    CantFind(n);
}
void TKGUI::HideUI(const std::string& n, Callback cb) {
    if (UIController* s = Get(n)) return HideFound(*s, nullptr, 0, cb);
    Run(cb);
    CantFind(n);
}
void TKGUI::HideUI(const std::string& n, UIAnimationType t, float d, Callback cb) {
    if (UIController* s = Get(n)) return HideFound(*s, &t, d, cb);
    Run(cb);
    CantFind(n);
}

// An empty slot just runs the callback, with no log line, because having opened nothing yet is a
// normal state.
void TKGUI::HideSlot(const engine::Ref<UIController>& slot, const UIAnimationType* t, float d, Callback cb) {
    if (UIController* s = slot.Get()) return HideFound(*s, t, d, cb);
    Run(cb);
}
void TKGUI::HideLastUI(Callback cb) {
    HideSlot(LastOpenedUI, nullptr, 0, cb);
}
void TKGUI::HideLastUI(UIAnimationType t, float d, Callback cb) {
    HideSlot(LastOpenedUI, &t, d, cb);
}
void TKGUI::HideLastScreen(Callback cb) {
    HideSlot(LastOpenedScreen, nullptr, 0, cb);
}
void TKGUI::HideLastScreen(UIAnimationType t, float d, Callback cb) {
    HideSlot(LastOpenedScreen, &t, d, cb);
}
void TKGUI::HideLastOverlay(Callback cb) {
    HideSlot(LastOpenedOverlay, nullptr, 0, cb);
}
void TKGUI::HideLastOverlay(UIAnimationType t, float d, Callback cb) {
    HideSlot(LastOpenedOverlay, &t, d, cb);
}

// Gives null for UIEntity::Other, as those screens are never entered in this map.
UIController* TKGUI::GetMainUi(UIEntity e) const {
    auto it = _mainUI.find(e);
    return it == _mainUI.end() ? nullptr : it->second.Get();
}

// Matches the object's name, which registration doesn't check for duplicates; the first one
// registered wins.
UIController* TKGUI::GetOtherUI(const std::string& name) const {
    for (const auto& s : OtherUI)
        if (s && s->GetObject().Name() == name) return s.Get();
    return nullptr;
}

// Others come before main screens here, the reverse of the Get that searches by type, so on a
// shared name the Other screen is returned.
UIController* TKGUI::Get(const std::string& name) const {
    if (UIController* s = GetOtherUI(name)) return s;
    for (const auto& s : _mainUIOrder)
        if (s && s->GetObject().Name() == name) return s.Get();
    return nullptr;
}

// False for an unregistered screen as well as for an inactive one.
bool TKGUI::IsActiveMain(UIEntity e) const {
    UIController* s = GetMainUi(e);
    return s && s->GetObject().ActiveSelf();
}
bool TKGUI::IsActiveOther(const std::string& n) const {
    UIController* s = GetOtherUI(n);
    return s && s->GetObject().ActiveSelf();
}
bool TKGUI::IsActive(const std::string& n) const {
    UIController* s = Get(n);
    return s && s->GetObject().ActiveSelf();
}

// A child without a canvas still uses up its index: canvas, plain object, canvas gives the orders
// 0 and 2. The orders are set once, so call this again after the siblings are rearranged.
void TKGUI::SetSortingOrderAsSiblingIndexes() {
    engine::Object& self = GetObject();
    for (int c = 0; c < self.ChildCount(); ++c)
        if (auto* canvas = self.Child(c)->GetComponent<engine::Canvas>()) canvas->sortingOrder = c;
}

// The directions swap in pairs, as do Instantly and Opacity. ScaleWithOpacity goes one way: it
// gives Instantly, whose own opposite is Opacity.
UIAnimationType TKGUI::GetOppositeAnimationType(UIAnimationType type) {
    switch (type) {
        case UIAnimationType::Instantly:
            return UIAnimationType::Opacity;
        case UIAnimationType::LeftToRight:
            return UIAnimationType::RighToLeft;
        case UIAnimationType::RighToLeft:
            return UIAnimationType::LeftToRight;
        case UIAnimationType::UpToDown:
            return UIAnimationType::DownToUp;
        case UIAnimationType::DownToUp:
            return UIAnimationType::UpToDown;
        case UIAnimationType::ScaleWithOpacity:
        case UIAnimationType::Opacity:
            return UIAnimationType::Instantly;
    }
    return UIAnimationType::Instantly;
}

}  // namespace Torvik::UI
