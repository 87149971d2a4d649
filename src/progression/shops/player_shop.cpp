/*
 * Opens, closes and queries a shop through its window type, with the screen registry holding the
 * window itself. Without a registry, opening and closing do nothing and IsOpen is false.
 */
#include "progression/shops/player_shop.h"

#include "engine/scene/object.h"
#include "progression/shops/player_shop_overlay.h"
#include "progression/shops/skin_shop_overlay.h"
#include "ui/screens/tkgui.h"

template <class Window>
void ShopWithWindow<Window>::Open() {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<Window>();
}

template <class Window>
void ShopWithWindow<Window>::Close() {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i())
        if (screens->Get<Window>().GetObject().ActiveSelf()) screens->HideUI<Window>();
}

template <class Window>
bool ShopWithWindow<Window>::IsOpen() const {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    if (!screens) return false;
    const Window& window = screens->Get<Window>();
    // A window still playing its way out is active but already counts as closed.
    return window.GetObject().ActiveSelf() && !window.IsHiding();
}

// The template bodies live in this source, so a shop with another window type needs its own
// instantiation here or it will not link.
template class ShopWithWindow<PlayerShopOverlay>;
template class ShopWithWindow<SkinShopOverlay>;
