/*
 * Turns the stick's deflection into walking, turning and animation each frame, and swaps the
 * doctor's body when a skin is chosen. Three independent flags (carrying, rollers, VIP day) feed
 * one combined speed factor; their setters recompute it, and the frame update applies it to both
 * the movement and the walk animation. Start has to run first, since it finds the joystick,
 * animator and controller and takes the tuning values from the level config.
 */
#include "hospital/player/player_movement.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/joystick.h"
#include "hospital/config/game_level_config.h"
#include "hospital/player/game_skin.h"
#include "hospital/player/player_inventory.h"
#include "progression/shops/player_shops_manager.h"
#include "progression/shops/skin_shop_overlay.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
/// Turns a yaw toward another by at most maxStep degrees, the short way round.
float TurnToward(float from, float to, float maxStep) {
    // The remainder lands in -180 to 180, so 350 to 10 gives +20 rather than -340; with a maxStep
    // of 5 the result is 355.
    const float delta = std::remainder(to - from, 360.f);
    return std::abs(delta) <= maxStep ? to : from + std::copysign(maxStep, delta);
}

void AttachAtOrigin(engine::Object& child, engine::Object& parent) {
    child.SetParent(&parent, false);
    child.SetLocalPosition(glm::vec3(0));
    child.SetLocalRotation(glm::quat(1, 0, 0, 0));
    child.SetLocalScale(1);
}
}  // namespace

engine::Animator* PlayerMovement::PlayerAnimator() const {
    return _playerAnimator.Get();
}

void PlayerMovement::SetIsSlowed(bool slowed) {
    _isSlowed = slowed;
    UpdateSpeed();
}

void PlayerMovement::SetRollersBoostActivated(bool activated) {
    if (activated == _rollersBoostActivated) return;
    _rollersBoostActivated = activated;
    for (const auto& object : rollersGameObjects)
        if (object) object->SetActive(activated);
    if (engine::CharacterController* controller = _characterController.Get())
        controller->SetHeight(activated ? rollersHeight : startHeight);
    if (engine::Animator* animator = _playerAnimator.Get()) animator->SetBool("useRollers", activated);
    UpdateSpeed();
    if (activated)
        GameParametersHub::RollersStart();
    else
        GameParametersHub::RollersEnd();
}

void PlayerMovement::SetVipDayActivated(bool activated) {
    if (activated == _vipDayActivated) return;
    _vipDayActivated = activated;
    UpdateSpeed();
}

void PlayerMovement::UpdateSpeed() {
    const GameParametersHub::Fields& hub = GameParametersHub::Values();
    // An inactive factor counts as 1; slowed at 0.7 on rollers at 1.5 gives 1.05. The hub values
    // are sampled here, so a change to them shows after the next call.
    _speedMultilpier = (_isSlowed ? _slowMultiplier : 1.f) *
                       (_rollersBoostActivated ? hub.ingameBonus_rollerSkatersSpeedMultiplier : 1.f) *
                       (_vipDayActivated ? hub.ingameBonus_vipDay_speedMultiplier : 1.f);
}

void PlayerMovement::ForceStop() {
    if (engine::Animator* animator = _playerAnimator.Get()) animator->SetFloat("speed", 0);
}

// The frame update stops once disabled, so the last speed would otherwise keep the walk animation
// going.
void PlayerMovement::OnDisable() {
    ForceStop();
}

void PlayerMovement::Start() {
    if (auto* screens = Torvik::UI::TKGUI::i()) _joystick = screens->Get<JoystickOverlay>().joystick;
    _playerAnimator = GetObject().GetComponentInChildren<engine::Animator>();
    _characterController = GetComponent<engine::CharacterController>();
    const GameLevelConfig& config = LevelConfig();
    // Scales in place, so a second run would multiply again: 2.25 at 1.2 becomes 2.7, then 3.24.
    _moveSpeed *= config.playerSpeedMultiplier;
    _rotateSpeed = config.playerRotationSpeed;
    _slowMultiplier = config.playerSlowSpeedMultiplier;
    if (engine::Animator* animator = _playerAnimator.Get())
        animator->SetFloat("speedMultiplier", config.playerSpeedMultiplier);
    // Raising the flag first gets the next call past its early return, so the roller objects,
    // height and animator are put in the unboosted state whatever the scene set.
    _rollersBoostActivated = true;
    SetRollersBoostActivated(false);
    UpdateSpeed();
    PutOnSelectedSkin();
}

void PlayerMovement::PutOnSelectedSkin() {
    SkinShopOverlay* skins = nullptr;
    if (auto* screens = Torvik::UI::TKGUI::i(); screens && screens->Get(skins))
        skins->onSkinSelected.Subscribe(this, [this](const std::string& path) { SetBody(path); });
    // Without a shops manager, or when the selected skin has fewer than two prefabs, the present
    // body stays on.
    PlayerShopsManager* shops = PlayerShopsManager::i();
    if (!shops) return;
    // An unknown skin is the first one.
    if (const PlayerShopItem* skin = shops->SelectedSkin(); skin && skin->prefabs.size() > 1)
        SetBody(skin->prefabs[1]);
}

void PlayerMovement::Update() {
    const engine::Joystick* joystick = _joystick.Get();
    const glm::vec2 stick = joystick ? joystick->Direction() : glm::vec2(0);
    const float deflection = glm::length(stick);
    _speedNormalized = deflection;
    if (engine::Animator* animator = _playerAnimator.Get())
        animator->SetFloat("speed", deflection * _speedMultilpier);

    // Up on the stick walks along world +X, right along world -Z: the camera looks along +X.
    const glm::vec3 stickDirection{stick.y, 0, -stick.x};
    engine::CharacterController* controller = _characterController.Get();
    // On the ground the stick sets the whole direction. In the air only y changes, so the
    // horizontal part of the last grounded frame carries on and the stick cannot bend the path
    // until landing.
    if (!controller || controller->IsGrounded())
        _direction = stickDirection;
    else
        _direction.y = engine::Physics::Gravity().y * 0.5f;

    const auto dt = static_cast<float>(GetWorld().GetTime().deltaTime);
    // The downward part is scaled by the same factors as walking, so a fall runs at a steady speed
    // instead of accelerating.
    if (controller && _direction != glm::vec3(0))
        controller->Move(_direction * _moveSpeed * _speedMultilpier * dt *
                         GameParametersHub::Values().playerSpeedMultiplier);

    if (stickDirection != glm::vec3(0)) {
        engine::Object& self = GetObject();
        // Yaw 0 faces +Z: stick up gives (1, 0, 0) and a yaw of 90, stick right gives (0, 0, -1)
        // and 180.
        const float yaw = glm::degrees(std::atan2(stickDirection.x, stickDirection.z));
        const glm::vec3 euler = self.Euler();
        self.SetEuler({euler.x, TurnToward(euler.y, yaw, _rotateSpeed * dt), euler.z});
    }
}

void PlayerMovement::SetBody(const std::string& path) {
    engine::Object& self = GetObject();
    // The drop comes first because the inventory still holds the old body's attachment points. The
    // shoes then move to the doctor himself so that they do not go with the old body.
    if (auto* inventory = GetComponent<PlayerInventory>()) inventory->TryDropAllFromHands();
    for (const auto& shoe : {leftShoe, rightShoe})
        if (shoe) shoe->SetParent(&self, true);
    if (engine::Animator* old = _playerAnimator.Get()) engine::Destroy(&old->GetObject());

    const engine::Template* build = GetWorld().GetResources().FindTemplate(path);
    if (!build) throw std::runtime_error("no body template at \"" + path + "\"");
    engine::Object* body = GetWorld().Instantiate(*build, &self, "Body");
    AttachAtOrigin(*body, self);
    auto* skin = body->GetComponent<GameSkin>();
    if (!skin) throw std::runtime_error("the body at \"" + path + "\" has no GameSkin on its root");
    _playerAnimator = skin->animator;
    if (leftShoe && skin->leftRollerPoint) AttachAtOrigin(*leftShoe, *skin->leftRollerPoint);
    if (rightShoe && skin->rightRollerPoint) AttachAtOrigin(*rightShoe, *skin->rightRollerPoint);
    if (auto* inventory = GetComponent<PlayerInventory>()) {
        inventory->SetPointForMedicine(skin->pointForMedicine.Get());
        inventory->SetPointForPatient(skin->pointForPatient.Get());
        inventory->SetAnimator(skin->animator.Get());
    }
}
