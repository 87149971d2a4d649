/*
 * Icons are flown across the screen from one point to another, and callbacks run as they land.
 * Both Spawn overloads convert their points to screen positions, build icons with Create and store
 * them, singles in _items and batches in _itemsContainers. Update advances each icon through Step,
 * which scatters it from its spawn point and then moves it to the target, and removes those that
 * have landed. ForceCompleteAll ends everything at once, and pausing or quitting the application
 * uses it to pay what is still in the air.
 */
#include "ui/overlays/flying_items_overlay.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/errors.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "ui/screens/tkgui.h"

// Only the callback and the reference are let go; the icon object has to be destroyed by the
// caller beforehand, while the reference still leads to it.
void FlyingItemsOverlay::FlyingItem::Dispose() {
    callbackOnArrived = nullptr;
    animationObject.Reset();
}

void FlyingItemsOverlay::FlyingItemsContainer::Dispose() {
    items.clear();
    callbackOnAllItemsArrived = nullptr;
}

void FlyingItemsOverlay::OnStartShow() {
    UIController::OnStartShow();
    // The camera found first is kept for later showings. The interface manager's camera is
    // preferred, and the engine's main one is the fallback.
    if (!_camera) {
        if (Torvik::UI::TKGUI* manager = Torvik::UI::TKGUI::i(); manager && manager->mainCamera)
            _camera = manager->mainCamera->GetComponent<engine::Camera>();
        if (!_camera) _camera = engine::Camera::Main();
    }
}

glm::vec3 FlyingItemsOverlay::ConvertWorldPositionToCanvasLocalPosition(glm::vec3 worldPosition) const {
    const engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::Main();
    // Without any camera the point is returned unconverted.
    return camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
}

void FlyingItemsOverlay::Convert(FlyingItemSpace space, glm::vec3& start, glm::vec3& target) const {
    // Each end is converted only if the chosen space says it lies in the world. This happens once,
    // at spawning, so an icon flies to where the target was on screen then, even if the camera
    // moves afterwards.
    if (space == FlyingItemSpace::WorldToCanvas || space == FlyingItemSpace::WorldToWorld)
        start = ConvertWorldPositionToCanvasLocalPosition(start);
    if (space == FlyingItemSpace::CanvasToWorld || space == FlyingItemSpace::WorldToWorld)
        target = ConvertWorldPositionToCanvasLocalPosition(target);
}

void FlyingItemsOverlay::Place(engine::Object& icon, glm::vec3 screen) const {
    // Canvas icons are placed by screen position; an object without a RectTransform gets the same
    // coordinates as its plain position.
    if (auto* rect = icon.GetComponent<engine::RectTransform>()) {
        rect->SetScreenPosition(glm::vec2(screen));
    } else {
        icon.SetPosition(screen);
    }
}

FlyingItemsOverlay::FlyingItem FlyingItemsOverlay::Create(int templateIndex, glm::vec3 start,
                                                          glm::vec3 target, float duration, float proportion,
                                                          float spawnDelay) {
    engine::World& world = engine::World::Current();
    engine::Random& random = world.EffectsRandom();
    engine::Object& parent = _container ? *_container : GetObject();
    engine::Object* icon =
        world.Instantiate(itemsPrefabs.at(static_cast<size_t>(templateIndex)), &parent, "FlyingItem");

    FlyingItem item;
    item.animationObject = icon;
    Place(*icon, start);
    icon->SetLocalEuler({0, 0, random.Range(-rotationRandom, rotationRandom)});
    item.spawnPosition = start;
    item.start = start;
    if (proportion > 0) {
        float x, y;
        random.InsideUnitCircle(x, y);
        const engine::Canvas* canvas = GetObject().GetComponentInParent<engine::Canvas>(true);
        // Positions are in screen pixels while the radius is in canvas units, hence the scale
        // factor: a radius of 100 at factor 1.5 scatters up to 150 pixels. The spawn position
        // stays as given, and start becomes the point the flight sets off from.
        const float pixels = scatteringRadius * (canvas ? canvas->ScaleFactor() : 1.f);
        item.start += glm::vec3(x, y, 0) * pixels;
    }
    item.end = target;
    item.animationDuration = duration;
    // The scatter's share comes out of the total, not on top of it: a duration of 2 with
    // proportion 0.25 leaves 1.5 for the flight.
    item.scatteringDuration = duration * proportion;
    item.elapsedTime = 0;
    item.delayBeforeStart = 0;
    item.stage = spawnDelay > 0 ? -1 : (proportion == 0 ? 1 : 0);
    // The first scale is set here, so the icon does not appear at its template's size before the
    // first Step.
    icon->SetLocalScale(glm::vec3(scaleAnimationCurve.Evaluate(0)));
    return item;
}

FlyingItemsOverlay& FlyingItemsOverlay::Spawn(FlyingItemSpace space, int templateIndex, int count,
                                              glm::vec3 start, glm::vec3 target, float duration,
                                              float spawnDelay, float scatteringDurationProportion,
                                              Callback onItemArrived, Callback onAllItemsArrived) {
    Torvik::UI::TKGUI::i()->ShowUI<FlyingItemsOverlay>();
    FlyingItemsContainer group;
    group.callbackOnAllItemsArrived = std::move(onAllItemsArrived);
    Convert(space, start, target);
    for (int n = 0; n < count; ++n) {
        FlyingItem item =
            Create(templateIndex, start, target, duration, scatteringDurationProportion, spawnDelay);
        // Each icon gets its own copy, as the callback runs once per icon; the batch callback
        // belongs to the group and runs once.
        item.callbackOnArrived = onItemArrived;
        group.items.push_back(std::move(item));
    }
    // The count has to match the list, because Update closes the group when it reaches zero. A
    // batch of zero icons is therefore closed in the next Update, and its final callback still
    // runs.
    group.itemsCount = count;
    _itemsContainers.push_back(std::move(group));
    return *this;
}

FlyingItemsOverlay& FlyingItemsOverlay::Spawn(FlyingItemSpace space, int templateIndex, glm::vec3 start,
                                              glm::vec3 target, float duration,
                                              float scatteringDurationProportion, Callback onItemArrived) {
    Torvik::UI::TKGUI::i()->ShowUI<FlyingItemsOverlay>();
    Convert(space, start, target);
    FlyingItem item = Create(templateIndex, start, target, duration, scatteringDurationProportion, 0);
    item.callbackOnArrived = std::move(onItemArrived);
    _items.push_back(std::move(item));
    return *this;
}

void FlyingItemsOverlay::Finish(FlyingItem& item, bool invoke) {
    // The callback is moved out before Dispose clears it and runs last, when the icon is already
    // finished.
    Callback callback = std::move(item.callbackOnArrived);
    engine::Destroy(item.animationObject.Get());
    item.Dispose();
    if (invoke && callback) callback();
}

bool FlyingItemsOverlay::Step(FlyingItem& item, float dt) {
    // The icon may have been destroyed elsewhere. Time still runs on without it, so the item lands
    // and its callback is not lost.
    engine::Object* icon = item.animationObject.Get();
    item.elapsedTime += dt;
    // The scale curve spans the whole life, scatter included, while the movement curves below have
    // a time of their own. A duration of zero counts as a finished life.
    const float life = item.animationDuration > 0 ? item.elapsedTime / item.animationDuration : 1.f;
    if (icon) icon->SetLocalScale(glm::vec3(scaleAnimationCurve.Evaluate(life)));
    switch (item.stage) {
        case 1: {
            const float flight = item.animationDuration - item.scatteringDuration;
            // Flight time starts after the scatter: with duration 2, scatter 0.5 and elapsed time
            // 1.25, t is 0.75 / 1.5 = 0.5.
            const float t = flight > 0 ? (item.elapsedTime - item.scatteringDuration) / flight : 1.f;
            // The clamp keeps a curve that overshoots from carrying the icon past either end.
            // Landing is decided by t, not by k, so a curve that never reaches 1 still lets the
            // item finish.
            const float k = std::clamp(movingAnimationCurve.Evaluate(t), 0.f, 1.f);
            if (icon) Place(*icon, item.start + (item.end - item.start) * k);
            return t >= 1;
        }
        case 0: {
            const float u = scatteringDuration > 0 ? item.elapsedTime / scatteringDuration : 1.f;
            const float k = std::clamp(scatteringMovingAnimationCurve.Evaluate(u), 0.f, 1.f);
            if (icon) Place(*icon, item.spawnPosition + (item.start - item.spawnPosition) * k);
            // The change of stage takes effect in the next Step, so an item cannot scatter and
            // land in the same frame.
            if (u >= 1) item.stage = 1;
            return false;
        }
        default:
            // The wait ends in the first frame in which time has passed.
            if (item.delayBeforeStart <= 0 || item.elapsedTime / item.delayBeforeStart >= 1) item.stage = 0;
            return false;
    }
}

void FlyingItemsOverlay::Update() {
    const float dt = static_cast<float>(engine::World::Current().GetTime().deltaTime);
    // Callbacks run after the pass: a reward may spawn more icons or land them all, which changes the lists.
    std::vector<Callback> arrived;
    auto land = [&](FlyingItem& item) {
        // The callback has to be taken before Dispose, which would drop it.
        if (item.callbackOnArrived) arrived.push_back(std::move(item.callbackOnArrived));
        engine::Destroy(item.animationObject.Get());
        item.Dispose();
    };
    // Walking backwards lets an item be erased without shifting those still to be visited. Icons
    // landing in the same frame therefore report in reverse order of spawning.
    for (size_t i = _items.size(); i-- > 0;)
        if (Step(_items[i], dt)) {
            land(_items[i]);
            _items.erase(_items.begin() + static_cast<long>(i));
        }
    for (size_t g = _itemsContainers.size(); g-- > 0;) {
        FlyingItemsContainer& group = _itemsContainers[g];
        for (size_t i = group.items.size(); i-- > 0;)
            if (Step(group.items[i], dt)) {
                land(group.items[i]);
                group.items.erase(group.items.begin() + static_cast<long>(i));
                --group.itemsCount;
            }
        if (group.itemsCount <= 0) {
            // Queued after the group's items, so the final callback runs after the callback of the
            // last icon, even within one frame.
            if (group.callbackOnAllItemsArrived)
                arrived.push_back(std::move(group.callbackOnAllItemsArrived));
            group.Dispose();
            _itemsContainers.erase(_itemsContainers.begin() + static_cast<long>(g));
        }
    }
    for (const Callback& callback : arrived) callback();
}

FlyingItemsOverlay& FlyingItemsOverlay::ForceCompleteAll(bool invokeAllCallbacks) {
    // Both lists are moved out before their callbacks run. Icons spawned by a callback normally
    // land in the emptied lists, and a nested call cannot pay the same item twice.
    std::vector<FlyingItem> items = std::move(_items);
    _items.clear();
    for (FlyingItem& item : items) Finish(item, invokeAllCallbacks);
    std::vector<FlyingItemsContainer> groups = std::move(_itemsContainers);
    _itemsContainers.clear();
    for (FlyingItemsContainer& group : groups) {
        for (FlyingItem& item : group.items) Finish(item, invokeAllCallbacks);
        // The group's own callback runs after those of its items, the same order as in Update;
        // without invokeAllCallbacks the icons vanish and nothing is called.
        Callback done = std::move(group.callbackOnAllItemsArrived);
        group.Dispose();
        if (invokeAllCallbacks && done) done();
    }
    return *this;
}

int FlyingItemsOverlay::FlyingCount() const {
    int n = static_cast<int>(_items.size());
    for (const auto& group : _itemsContainers) n += static_cast<int>(group.items.size());
    return n;
}

void FlyingItemsOverlay::OnApplicationPause(bool paused) {
    // A reward in flight is paid before the app may be killed in the background.
    if (paused) ForceCompleteAll(true);
}

void FlyingItemsOverlay::OnApplicationQuit() {
    // Items already completed by a pause have left the lists, so quitting afterwards does not pay
    // them again.
    ForceCompleteAll(true);
}
