#pragma once
// Rewards counted into the wallet first fly as icons to their counter: copies of an icon template scatter
// around a start point, fly along curves to a target, and call back per icon and once per group.

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/resources.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Camera;
}

/// Which of the two points are converted from world to screen space.
enum class FlyingItemSpace { WorldToCanvas = 0, WorldToWorld = 1, CanvasToWorld = 2, CanvasToCanvas = 3 };

class FlyingItemsOverlay : public Torvik::UI::UIController {
public:
    using Callback = std::function<void()>;

    // Set by the scene. Icon templates by index: 0 cash, 1 ticket, 2 key.
    std::vector<engine::Template> itemsPrefabs;
    float rotationRandom = 15;
    float scatteringDuration = 0.2f;
    float scatteringRadius = 100;
    engine::AnimationCurve scaleAnimationCurve;
    engine::AnimationCurve movingAnimationCurve;
    engine::AnimationCurve scatteringMovingAnimationCurve;
    engine::Ref<engine::Camera> _camera;

    /// Shows the overlay and flies a group of icons; onAllItemsArrived runs once, after the last one lands.
    FlyingItemsOverlay& Spawn(FlyingItemSpace space, int templateIndex, int count, glm::vec3 start,
                              glm::vec3 target, float duration, float spawnDelay,
                              float scatteringDurationProportion, Callback onItemArrived,
                              Callback onAllItemsArrived);
    /// One icon outside any group.
    FlyingItemsOverlay& Spawn(FlyingItemSpace space, int templateIndex, glm::vec3 start, glm::vec3 target,
                              float duration, float scatteringDurationProportion, Callback onItemArrived);
    /// Lands every icon at once, with its callbacks when asked.
    FlyingItemsOverlay& ForceCompleteAll(bool invokeAllCallbacks);
    glm::vec3 ConvertWorldPositionToCanvasLocalPosition(glm::vec3 worldPosition) const;

    int FlyingCount() const;

protected:
    void OnStartShow() override;

private:
    struct FlyingItem {
        Callback callbackOnArrived;
        engine::Ref<engine::Object> animationObject;
        glm::vec3 spawnPosition{0}, start{0}, end{0};
        int stage = 1;  // -1 waiting, 0 scattering, 1 flying
        float animationDuration = 0, scatteringDuration = 0, elapsedTime = 0, delayBeforeStart = 0;
        void Dispose();
    };
    struct FlyingItemsContainer {
        int itemsCount = 0;
        std::vector<FlyingItem> items;
        Callback callbackOnAllItemsArrived;
        void Dispose();
    };

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    /// True when the icon has arrived.
    bool Step(FlyingItem& item, float dt);
    FlyingItem Create(int templateIndex, glm::vec3 start, glm::vec3 target, float duration, float proportion,
                      float spawnDelay);
    void Convert(FlyingItemSpace space, glm::vec3& start, glm::vec3& target) const;
    void Place(engine::Object& icon, glm::vec3 screen) const;
    static void Finish(FlyingItem& item, bool invoke);

    std::vector<FlyingItem> _items;
    std::vector<FlyingItemsContainer> _itemsContainers;
};
