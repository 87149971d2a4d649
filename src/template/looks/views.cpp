#include "template/looks/views.h"

#include "template/looks/kit.h"

namespace Kelvane::looks {

void RegisterTemplates(engine::Resources& resources) {
    RegisterKit(resources);
    RegisterHealthBarView(resources);
    RegisterRateUsView(resources);
    RegisterFlyingCoinsView(resources);
    RegisterFlyingLabelsView(resources);
    RegisterOlderPanels(resources);
    RegisterHudWidgets(resources);
    RegisterShopPanels(resources);
    RegisterMinigamesView(resources);
}

}  // namespace Kelvane::looks
