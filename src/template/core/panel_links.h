#pragma once
// What the older hospital panels and the HUD's widgets ask of screens made elsewhere in the template
// interface: the toast, the touch stick and the in-game view. They know those screens by these operations
// alone; each is implemented by the class named below and found in the menu scenario or set by the scene.

#include <functional>
#include <string>

namespace Kelvane {

/// The template's toast (PopupNotifyController): a short text that rises, holds and fades.
class IPopupNotify {
public:
    virtual ~IPopupNotify() = default;
    virtual IPopupNotify& SetDescription(const std::string& aValue) = 0;
    virtual void Show() = 0;
};

/// The template's floating stick (TouchStickController), as the minigame hints use it.
class ITouchStick {
public:
    virtual ~ITouchStick() = default;
    virtual ITouchStick& SetEnable(bool aEnable) = 0;
    virtual ITouchStick& SetVisible(bool aVisible) = 0;
    /// Runs once, at the next touch.
    virtual ITouchStick& OnTouch(std::function<void()> aCallback) = 0;
};

/// The template HUD (InGameView), which a break advert hides first.
class IGameUi {
public:
    virtual ~IGameUi() = default;
    virtual IGameUi& ShowGameUI() = 0;
    virtual IGameUi& HideGameUI() = 0;
    /// How long hiding or showing the game's widgets takes.
    virtual float GameUIFadeTime() const = 0;
};

/// The template's toast with that text, when the menu scenario holds one.
void ShowPopupNotify(const std::string& text);

}  // namespace Kelvane
