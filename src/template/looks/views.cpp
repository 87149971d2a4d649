/*
 * Gathers the registration of the kit and of every view declared in views.h into one call on the
 * same Resources.
 */
#include "template/looks/views.h"

#include "template/looks/kit.h"

namespace Kelvane::looks {

// A new view needs its line here as well as its declaration, or this call leaves its path without
// a template.
void RegisterTemplates(engine::Resources& resources) {
    RegisterKit(resources);
    RegisterHealthBarView(resources);
    RegisterRateUsView(resources);
    RegisterFlyingCoinsView(resources);
    RegisterFlyingLabelsView(resources);
    RegisterTouchStickView(resources);
    RegisterLobbyView(resources);
    RegisterInGameView(resources);
    RegisterDebriefingView(resources);
    RegisterOlderPanels(resources);
    RegisterHudWidgets(resources);
    RegisterShopPanels(resources);
    RegisterMinigamesView(resources);
    RegisterGameOverView(resources);
    RegisterTransitionView(resources);
    RegisterLeaderboardView(resources);
    RegisterSettingsView(resources);
    RegisterPopupNotifyView(resources);
}

}  // namespace Kelvane::looks
