#pragma once
// Walks the doctor with the on-screen stick through a character controller, turns him toward the stick and
// drives his walk. Its enabled state is the game-wide gate that lets the player act: zones and stands do
// nothing while it is disabled, and camera flights and minigames disable it.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
class CharacterController;
class Joystick;
}  // namespace engine

class PlayerMovement : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Object> leftShoe, rightShoe;
    /// Character controller height without and with roller skates.
    float startHeight = 2;
    float rollersHeight = 2.2f;
    /// Shown while the roller boost runs.
    std::vector<engine::Ref<engine::Object>> rollersGameObjects;

    bool IsSlowed() const { return _isSlowed; }
    void SetIsSlowed(bool slowed);
    bool RollersBoostActivated() const { return _rollersBoostActivated; }
    void SetRollersBoostActivated(bool activated);
    bool VipDayActivated() const { return _vipDayActivated; }
    void SetVipDayActivated(bool activated);

    /// Recombines the carry, roller and VIP-day speed factors.
    void UpdateSpeed();
    /// Rests the walk animation.
    void ForceStop();
    /// Drops what is carried and puts on the body built by the template at that resource path.
    void SetBody(const std::string& path);

    float SpeedNormalized() const { return _speedNormalized; }
    float SpeedMultiplier() const { return _speedMultilpier; }
    /// Walking speed at full deflection, before the factors.
    float MoveSpeed() const { return _moveSpeed; }
    engine::Animator* PlayerAnimator() const;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    /// Wears the skin chosen in the shop, and every skin chosen later.
    void PutOnSelectedSkin();

    float _moveSpeed = 2.25f;
    float _rotateSpeed = 270;
    float _slowMultiplier = 0.7f;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::Animator> _playerAnimator;
    engine::Ref<engine::CharacterController> _characterController;
    glm::vec3 _direction{0};
    bool _isSlowed = false;
    float _speedMultilpier = 1;
    float _speedNormalized = 0;
    bool _rollersBoostActivated = false;
    bool _vipDayActivated = false;
};
