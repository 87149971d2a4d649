#pragma once
// The player's two shops as the registry opens them: each shows and hides its own window. The registry keeps
// one shop window open at a time, so that the upgrade stall and the skin stall next to it never stack their
// windows.

#include "progression/shops/player_shop_item.h"

class PlayerShopOverlay;
class SkinShopOverlay;

class PlayerShop {
public:
    virtual ~PlayerShop() = default;
    virtual ShopType Type() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    /// Its window is up and not on its way out.
    virtual bool IsOpen() const = 0;
};

/// A shop whose window is the screen of type Window.
template <class Window>
class ShopWithWindow : public PlayerShop {
public:
    void Open() override;
    /// Nothing when the window is not up.
    void Close() override;
    bool IsOpen() const override;
};

/// The upgrades: extra cash, magnet, speed and pickup, bought level by level.
class PlayerUpgradesShop : public ShopWithWindow<PlayerShopOverlay> {
public:
    ShopType Type() const override { return ShopType::Upgrade; }
};

/// The skins the doctor wears.
class PlayerVisualShop : public ShopWithWindow<SkinShopOverlay> {
public:
    ShopType Type() const override { return ShopType::Skin; }
};
