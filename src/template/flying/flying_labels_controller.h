/*
 * Lets game code ask for a floating label by text or number and by kind. Kinds are matched as
 * strings: the enum templates turn a value into its name and pass it to the plain overloads, so
 * callers and scene data meet on that name. The view supplies the list from which the controller
 * fills its pool when it is added to the engine.
 */
#pragma once
// Short texts that pop up over points of the world, rise and fade, from a pool per kind that never grows;
// a new one near a visible label of its kind merges with it instead.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/camera.h"
#include "framework/core/systems.h"
#include "framework/core/zel_family.h"
#include "framework/inject/inject_members.h"
#include "template/core/menu.h"
#include "template/core/ui_element.h"
#include "template/flying/flying_label.h"

namespace Kelvane {

class Game;

// The name, not the number, selects a label, so the text in EnumNames below has to equal the kind
// given in a LabelItem.
enum class LabelKind { Default = 0, Coin = 1 };

class FlyingLabelsView : public UIElement {
public:
    // One batch of the pool. The quantities listed for a kind add up to the most labels of it that
    // can show at once; zero makes none.
    struct LabelItem {
        std::string prefab;
        std::string kind;
        int quantity = 0;
    };
    // Set by the scene.
    std::vector<LabelItem> labels;
    engine::Ref<engine::Object> labelsContainerRef;
};

class FlyingLabelsController : public Zelmora::Core::ISystem,
                               public Zelmora::Core::IExecuteSystem,
                               public IController {
public:
    // Matters only when a number merges into a visible label; otherwise the value is written as it
    // is.
    enum class ValueMode { Add = 0, Replace = 1 };
    static constexpr const char* kViewPath = "UI/FlyingLabelsView/FlyingLabelsView";

    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<FlyingLabelsController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;
    void Show() override {}
    void Hide() override {}

    void SpawnLabel(const std::string& aValue, glm::vec3 aWorldPosition, const std::string& aKind);
    void SpawnLabel(int aValue, glm::vec3 aWorldPosition, const std::string& aKind, ValueMode aValueMode);
    /// The kind is the name of an enum's value.
    template <class K>
    requires std::is_enum_v<K>
    void SpawnLabel(const std::string& aValue, glm::vec3 aWorldPosition, K aKind) {
        SpawnLabel(aValue, aWorldPosition, std::string(engine::EnumName(aKind)));
    }
    template <class K>
    requires std::is_enum_v<K>
    void SpawnLabel(int aValue, glm::vec3 aWorldPosition, K aKind, ValueMode aValueMode) {
        SpawnLabel(aValue, aWorldPosition, std::string(engine::EnumName(aKind)), aValueMode);
    }
    glm::vec3 ConvertToUICoordinates(glm::vec3 aWorldPosition) const;

    FlyingLabelsView* View() const { return _view.Get(); }
    const std::vector<engine::Ref<FlyingLabel>>& Pool() const { return _labelsPool; }

private:
    using LabelNode = Zelmora::Core::ZelNode<FlyingLabel>;

    FlyingLabel* FindNear(glm::vec3 aWorldPosition, const std::string& aKind) const;
    FlyingLabel* GetLabel(const std::string& aKind) const;
    void Spawn(FlyingLabel& label, glm::vec3 aWorldPosition);
    void UpdateLabels(float dt);

    engine::Ref<FlyingLabelsView> _view;
    // Holds the labels made, showing or idle, while _labelNodes covers those whose entities are in
    // the engine.
    std::vector<engine::Ref<FlyingLabel>> _labelsPool;
    std::shared_ptr<Zelmora::Core::ZelNodeList<LabelNode>> _labelNodes;
    engine::Ref<engine::Camera> _worldCamera;
};

}  // namespace Kelvane

// A new LabelKind needs its row here as well. The specialisation stands outside Kelvane because
// EnumNames belongs to the engine namespace.
template <>
struct engine::EnumNames<Kelvane::LabelKind> {
    static constexpr std::array values = {std::pair{Kelvane::LabelKind::Default, std::string_view("Default")},
                                          std::pair{Kelvane::LabelKind::Coin, std::string_view("Coin")}};
};
