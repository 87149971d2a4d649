/*
 * An index into the list is the caller's handle to a bar, and the bar's active flag marks it as
 * taken. Releasing only deactivates, and entries are never removed, so an index keeps meaning the
 * same bar. Release, position and value calls ignore an index out of range, because Bar gives null
 * for it.
 */
#include "template/health_bars/health_bar_view.h"

#include "engine/scene/object.h"
#include "template/core/object_factory.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

namespace {
constexpr float kFadeSeconds = 0.25f;
}  // namespace

void HealthBarView::Show() {
    SetActive(true);
    // A fade-out still under way would otherwise deactivate the layer on completing.
    _tweenAlpha.Kill();
    _tweenAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, 1, kFadeSeconds);
}

void HealthBarView::Hide() {
    _tweenAlpha.Kill();
    // The completion may run after the view is gone, so it holds a reference it can test.
    engine::Ref<HealthBarView> self(this);
    _tweenAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, kFadeSeconds).OnComplete([self] {
        if (auto* view = self.Get()) view->SetActive(false);
    });
}

HealthBarItem* HealthBarView::Bar(int aIndex) const {
    if (aIndex < 0 || aIndex >= BarCount()) return nullptr;
    return _healthBars[static_cast<size_t>(aIndex)].Get();
}

int HealthBarView::RequestBar(HealthBarKind aKind) {
    for (int i = 0; i < BarCount(); ++i) {
        HealthBarItem* bar = Bar(i);
        // With bars 0 and 2 taken, this loop settles on 1.
        if (!bar || bar->Active()) continue;
        bar->SetActive(true);
        bar->SetKind(aKind);
        return i;
    }
    HealthBarItem* bar = MakeBar();
    bar->SetKind(aKind);
    return BarCount() - 1;
}

HealthBarItem* HealthBarView::MakeBar() {
    HealthBarItem* bar = ObjectFactory::Create<HealthBarItem>(healthBarItemPrefab, container.Get());
    // Throws before the list grows, so a failure leaves no empty entry behind.
    if (!bar) throw std::runtime_error("No health bar template at " + healthBarItemPrefab + ".");
    _healthBars.emplace_back(bar);
    return bar;
}

void HealthBarView::ReleaseBar(int aIndex) {
    if (HealthBarItem* bar = Bar(aIndex)) bar->SetActive(false);
}

void HealthBarView::SetPosition(int aBarIndex, glm::vec3 aPosition) {
    if (HealthBarItem* bar = Bar(aBarIndex)) bar->SetPosition(aPosition);
}

void HealthBarView::SetValue(int aBarIndex, float aValue) {
    HealthBarItem* bar = Bar(aBarIndex);
    // Feeding an unchanged value each frame would keep restarting the trailing fill from time
    // zero.
    if (bar && bar->Value() != aValue) bar->SetValue(aValue);
}

void HealthBarView::UpdateBar(int aBarIndex, float aValue, glm::vec3 aPosition) {
    SetPosition(aBarIndex, aPosition);
    SetValue(aBarIndex, aValue);
}

}  // namespace Kelvane
