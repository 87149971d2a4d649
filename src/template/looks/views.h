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
void RegisterGameOverView(engine::Resources& resources);
void RegisterTransitionView(engine::Resources& resources);
/// With the name lists, which the rivals' names come from.
void RegisterLeaderboardView(engine::Resources& resources);
/// With this build's number.
void RegisterSettingsView(engine::Resources& resources);
void RegisterPopupNotifyView(engine::Resources& resources);

}  // namespace Kelvane::looks
