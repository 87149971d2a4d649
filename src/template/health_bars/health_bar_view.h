#pragma once
// The layer of health bars: bars handed out by index from a list that only grows, the lowest free first,
// and faded in and out as a whole.

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "template/core/ui_element.h"
#include "template/health_bars/health_bar_item.h"

namespace Kelvane {

class HealthBarView : public UIElement {
public:
    // Set by the scene.
    std::string healthBarItemPrefab;
    /// Where the bars are made.
    engine::Ref<engine::Object> container;

    void Show();
    void Hide();
    /// The index of a bar now in use: the first free one, or a new one.
    int RequestBar(HealthBarKind aKind);
    void ReleaseBar(int aIndex);
    void SetPosition(int aBarIndex, glm::vec3 aPosition);
    /// Feeds the value only when it differs from the bar's.
    void SetValue(int aBarIndex, float aValue);
    void UpdateBar(int aBarIndex, float aValue, glm::vec3 aPosition);
    HealthBarItem* MakeBar();

    /// The bar of that index, or null.
    HealthBarItem* Bar(int aIndex) const;
    int BarCount() const { return static_cast<int>(_healthBars.size()); }

private:
    std::vector<engine::Ref<HealthBarItem>> _healthBars;
    engine::Tween _tweenAlpha;
};

}  // namespace Kelvane
