/*
 * Fades and scales the drop button toward a shown or hidden state. Showing and hiding only set a
 * flag and the button's clickability; the frame update then moves alpha and scale toward that
 * flag. A click goes to the inventory found at start, which drops whatever is carried.
 */
#include "hospital/player/player_inventory_ui.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/player/player_inventory.h"
#include "shell/level/level_link_hub.h"

namespace {
/// Share of the remaining way to its target scale that the button moves each frame.
constexpr float kScaleStep = .05f;
}  // namespace

void PlayerInventoryUI::Start() {
    if (LevelLinkHub* hub = LevelLinkHub::i()) _playerInventory = hub->GetModule<PlayerInventory>();
    if (dropButton) dropButton->GetObject().SetLocalScale(0);
}

void PlayerInventoryUI::ShowDropUI() {
    _isActivated = true;
    if (dropButton) dropButton->interactable = true;
}

void PlayerInventoryUI::HideDropUI() {
    _isActivated = false;
    if (dropButton) dropButton->interactable = false;
}

void PlayerInventoryUI::OnDropClick() {
    if (_playerInventory) _playerInventory->TryDropAllFromHands();
}

void PlayerInventoryUI::Update() {
    if (!dropButton) return;
    // A duration of 0 counts as 0.001 s, so a 0.016 s frame gives a step of 16 and the clamps
    // below finish the fade at once.
    const float step = static_cast<float>(GetWorld().GetTime().deltaTime) / std::max(hideShowDuration, 1e-3f);
    const float target = _isActivated ? 1.f : 0.f;
    dropButton->alpha =
        _isActivated ? std::min(1.f, dropButton->alpha + step) : std::max(0.f, dropButton->alpha - step);
    engine::Object& button = dropButton->GetObject();
    const float scale = button.LocalScale().x;
    button.SetLocalScale(scale + (target - scale) * kScaleStep);
}
