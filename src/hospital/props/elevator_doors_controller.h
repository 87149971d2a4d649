#pragma once
// Elevator doors that open and close by themselves every few seconds; the closed doors block navigation.

#include <vector>

#include "engine/scene/behaviour.h"

class ElevatorDoorsController : public engine::Behaviour {
public:
    static constexpr float kOpenScaleX = 0.1f;
    static constexpr float kMinRandomOffset = 0.5f;
    static constexpr float kMaxRandomOffset = 10;

    // Set by the scene.
    std::vector<engine::Ref<engine::Object>> doors;
    engine::Ref<engine::Object> navMeshObstacle;
    float changeStatusDelay = 5;
    float animationDuration = 1;
    bool useRandomOffset = true;

    bool IsOpened() const { return _isOpened; }
    void SetIsOpened(bool opened);

private:
    void Start() override;
    void Update() override;

    double _lastChangeStatusTime = 0;
    bool _isOpened = false;
};
