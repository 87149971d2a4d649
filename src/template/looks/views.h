#pragma once
// The object templates of the template interface's views, each in its own file, registered under the paths
// their controllers make them from.

namespace engine {
class Resources;
}

namespace Kelvane::looks {

/// The kit's parts and every view.
void RegisterTemplates(engine::Resources& resources);

void RegisterHealthBarView(engine::Resources& resources);
void RegisterRateUsView(engine::Resources& resources);
void RegisterFlyingCoinsView(engine::Resources& resources);
void RegisterFlyingLabelsView(engine::Resources& resources);
void RegisterTouchStickView(engine::Resources& resources);
void RegisterLobbyView(engine::Resources& resources);
void RegisterInGameView(engine::Resources& resources);
void RegisterDebriefingView(engine::Resources& resources);

}  // namespace Kelvane::looks
