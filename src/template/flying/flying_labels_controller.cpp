/*
 * Turns a spawn request into a label on screen and moves the live ones each frame. Both SpawnLabel
 * overloads look for a visible label of the kind nearby, then for an idle one, and drop the
 * request if there is neither. Spawn places the label, adds its entity if it wasn't showing and
 * restarts its life. UpdateLabels raises it, hides it when its time is up and removes its entity
 * once the fade has ended.
 */
#include "template/flying/flying_labels_controller.h"

#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/zel_engine.h"
#include "framework/core/zel_entity.h"
#include "framework/inject/zel_inject.h"
#include "framework/logger/z.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "template/core/view_controller.h"

namespace Kelvane {

using Zelmora::Core::ZelEngine;
using Zelmora::Core::ZelEntity;

namespace {
/// Labels of a kind closer than this on the ground plan's x and y merge.
constexpr float kMergeDistance = 0.75f;
}  // namespace

void FlyingLabelsController::Describe(Zelmora::Inject::InjectMembers<FlyingLabelsController>& inject) {
    inject.Field(&FlyingLabelsController::game);
}

void FlyingLabelsController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    _worldCamera = engine::Camera::Main();
    _labelNodes = ZelEngine::GetNodes<LabelNode>();
    _view = CreateScreenView<FlyingLabelsView>(*game, kViewPath);
    _view->SetActive(true);  // labels show whatever screen is up
    for (const FlyingLabelsView::LabelItem& item : _view->labels)
        for (int i = 0; i < item.quantity; ++i) {
            auto* label = ObjectFactory::Create<FlyingLabel>(item.prefab, &_view->GetObject());
            if (!label) throw std::runtime_error("No label template at " + item.prefab + ".");
            label->GetObject().SetActive(false);
            // The kind from the view's list replaces whatever the prefab carried, and both
            // searches match on it.
            label->kind = item.kind;
            _labelsPool.emplace_back(label);
        }
}

void FlyingLabelsController::RemovedFromEngine() {
    for (const auto& label : _labelsPool)
        if (FlyingLabel* l = label.Get()) engine::Destroy(&l->GetObject());
    _labelsPool.clear();
    _labelNodes.reset();
    DestroyView(_view);
}

glm::vec3 FlyingLabelsController::ConvertToUICoordinates(glm::vec3 aWorldPosition) const {
    return WorldToUiPoint(*_worldCamera, *game, aWorldPosition);
}

FlyingLabel* FlyingLabelsController::FindNear(glm::vec3 aWorldPosition, const std::string& aKind) const {
    for (const auto& ref : _labelsPool) {
        FlyingLabel* label = ref.Get();
        if (!label || !label->IsVisible() || label->kind != aKind) continue;
        // Only x and y count, and the first match in pool order wins, not the nearest. An offset
        // of (0.5, 0.5) is about 0.71 away and merges; (0.6, 0.5) is about 0.78 away and doesn't.
        if (glm::distance(glm::vec2(label->WorldPosition()), glm::vec2(aWorldPosition)) < kMergeDistance)
            return label;
    }
    return nullptr;
}

// A label still fading is free but visible, so it is passed over here, though FindNear can still
// pick it.
FlyingLabel* FlyingLabelsController::GetLabel(const std::string& aKind) const {
    for (const auto& ref : _labelsPool)
        if (FlyingLabel* label = ref.Get();
            label && label->IsFree() && !label->IsVisible() && label->kind == aKind)
            return label;
    Z::Warning("Can't spawn label `" + aKind + "`");
    return nullptr;
}

void FlyingLabelsController::SpawnLabel(const std::string& aValue, glm::vec3 aWorldPosition,
                                        const std::string& aKind) {
    FlyingLabel* label = FindNear(aWorldPosition, aKind);
    if (!label) label = GetLabel(aKind);
    if (!label) return;
    label->SetCaption(aValue);
    Spawn(*label, aWorldPosition);
}

void FlyingLabelsController::SpawnLabel(int aValue, glm::vec3 aWorldPosition, const std::string& aKind,
                                        ValueMode aValueMode) {
    FlyingLabel* near = FindNear(aWorldPosition, aKind);
    FlyingLabel* label = near ? near : GetLabel(aKind);
    if (!label) return;
    // If the nearby label holds 3 and 2 comes in, Add gives 5 and Replace gives 2; a label fresh
    // from the pool takes 2 either way.
    label->SetValue(near && aValueMode == ValueMode::Add ? near->Value() + aValue : aValue);
    Spawn(*label, aWorldPosition);
}

void FlyingLabelsController::Spawn(FlyingLabel& label, glm::vec3 aWorldPosition) {
    label.SetWorldPosition(aWorldPosition);
    // The point is converted once per spawn; after that the label only rises in UI space and
    // doesn't follow the camera.
    label.GetObject().SetLocalPosition(ConvertToUICoordinates(aWorldPosition));
    label.GetObject().SetActive(true);
    // Has to be tested before Show, which sets the visible flag; a merged label is still in the
    // engine and needs no second entry.
    if (!label.IsVisible()) ZelEngine::AddEntity(*label.GetComponent<ZelEntity>());
    label.Show();
}

void FlyingLabelsController::Execute() {
    UpdateLabels(static_cast<float>(engine::World::Current().GetTime().Delta()));
}

void FlyingLabelsController::UpdateLabels(float dt) {
    for (int i = _labelNodes->Count() - 1; i >= 0; --i) {
        if (i >= _labelNodes->Count()) continue;
        FlyingLabel* label = (*_labelNodes)[i].Component1();
        if (!label) continue;
        glm::vec3 at = label->GetObject().LocalPosition();
        at.y += label->flyingSpeed * dt;
        label->GetObject().SetLocalPosition(at);
        label->SetLifeTime(label->LifeTime() - dt);
        // The free flag keeps Hide from running again on each frame of the fade, which would
        // restart it.
        if (label->LifeTime() <= 0 && !label->IsFree()) label->Hide();
        if (label->IsFree() && !label->IsVisible())
            ZelEngine::RemoveEntity(*label->GetComponent<ZelEntity>());
    }
}

}  // namespace Kelvane
