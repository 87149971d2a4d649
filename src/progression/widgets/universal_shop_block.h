#pragma once
// One entry of a shop or staff list: a header, an icon, level labels, a buy button and a ticket-or-advert
// button, with an unlocked and a locked look. Its click events carry the block's id; it holds no game logic.

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "progression/widgets/icon_info.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UniversalButton;

/// A background's look: its fill and its border.
struct BlockBackground {
    engine::Color color{1, 1, 1, 1};
    engine::Color border{0, 0, 0, 0};
};

class UniversalShopBlock : public engine::Behaviour {
public:
    // Set by the scene.
    /// The shop item's id or the staff index passed to the click events.
    int id = 0;
    engine::Ref<engine::Object> _unlockedUI, _lockedUI;
    engine::Color _normalColor{0, 0, 0, 0}, _lockedColor{0, 0, 0, 0};
    engine::Ref<UniversalButton> buyButton;
    engine::Ref<UniversalButton> buyAddButton;
    engine::Ref<engine::Text> _currentLevel, _nextLevel;
    engine::Ref<engine::Object> _arrow;
    engine::Ref<engine::Text> _unlockedText, _lockedText;
    engine::Ref<engine::Text> _unlockedIcon, _lockedIcon;
    engine::Ref<engine::Image> _unlockedBackground, _lockedBackground;
    BlockBackground _selectedSprite, _deselectedSprite;

    engine::Event<int> onBuyButtonClicked;
    engine::Event<int> onAdButtonClicked;

    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }

    UniversalShopBlock& SetLocked(bool locked, bool withText);
    /// The current look's header only.
    UniversalShopBlock& SetHeader(const std::string& text, bool translate);
    UniversalShopBlock& SetHeaderVisible(bool visible);
    UniversalShopBlock& SetHeaderColor(engine::Color color);
    UniversalShopBlock& SetIcon(const std::string& glyph, bool bothLockedAndUnlocked);
    UniversalShopBlock& SetIcon(const IconAtlas& atlas, const std::string& name, bool bothLockedAndUnlocked);
    UniversalShopBlock& SetIconColor(engine::Color color, bool bothLockedAndUnlocked);
    UniversalShopBlock& SetIconVisible(bool visible, bool bothLockedAndUnlocked);
    UniversalShopBlock& SetCurrentLevel(const std::string& text);
    UniversalShopBlock& SetNextLevel(const std::string& text);
    UniversalShopBlock& SetCurrenLevelVisible(bool visible);
    UniversalShopBlock& SetNextLevelVisible(bool visible);
    UniversalShopBlock& SetLevelArrowVisible(bool visible);
    UniversalShopBlock& SetBuyButtonVisible(bool visible);
    UniversalShopBlock& SetAdButtonVisible(bool visible);
    void Select();
    void Deselect();
    bool IsSelected() const { return _selected; }

    /// Wired to the buy button's click: ignored while the block or the button is locked.
    void OnBuyButtonClick();
    /// Wired to the advert button's click: ignored while the block or the button is locked.
    void OnAdButtonClick();

private:
    template <class F>
    void Icons(bool both, F&& apply);
    void Paint(const BlockBackground& look);

    bool _isLocked = false;
    bool _selected = false;
};
