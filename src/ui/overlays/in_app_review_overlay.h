#pragma once
// The game's own five-star prompt: the player taps a star and rates, or puts it off. A rating is reported by
// onGetRating (1 to 5); putting it off, or the prompt being hidden by anything else, by onMaybeLater.

#include <array>
#include <string>

#include "ui/screens/ui_controller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class InAppReviewOverlay : public Torvik::UI::UIController {
public:
    static constexpr int kStars = 5;

    // Set by the scene.
    std::array<engine::Ref<engine::Object>, kStars> _goldStars;
    engine::Ref<engine::Button> _rateButton, _maybeLaterButton;
    /// The face shown after rating, and its glyph for each rating.
    engine::Ref<engine::Text> _smileImage;
    std::array<std::string, kStars> _smiles;

    engine::Event<> onMaybeLater;
    engine::Event<int> onGetRating;

    void OnStarTapped(int star);
    void OnRateTapped();
    void OnMaybeLaterTapped();

    /// The star tapped last, -1 before any.
    int LastRating() const { return _lastRating; }

protected:
    void OnStartShow() override;
    void OnEndHide() override;

private:
    void Start() override;
    void Answer();

    glm::vec3 _smileStartPos{0};
    int _lastRating = -1;
    bool _answered = true;
};
