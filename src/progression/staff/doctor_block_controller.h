#pragma once
// The hire block of the older staff panels: one assistant's price, a buy button and a ticket-or-advert
// button, in one of three states. The panel decides the states; the block pays and reports the hire.

#include <string>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

enum class DoctorBlockState { CanBuy = 0, CantBuy = 1, Bought = 2 };

class DoctorBlockController : public engine::Behaviour {
public:
    // Set by the scene; any may be empty.
    /// Raised with the assistant's index once paid for.
    engine::Event<int> onBought;
    int _id = 0;
    engine::Color _unactiveButtonColor{.7f, .7f, .7f, 1}, _activeButtonColor{1, 1, 1, 1};
    engine::Ref<engine::Object> _boughtIcon, _blockedImage;
    engine::Ref<engine::Text> _buyButtonText;
    engine::Ref<engine::Image> _buyButtonImage;
    engine::Ref<engine::Object> _lockedUI, _unlockedUI;

    DoctorBlockState State() const { return _state; }
    int Cost() const { return _cost; }
    bool CanBuy() const { return _canBuy; }

    void UpdateState(DoctorBlockState state);
    /// A price of 0 reads as free.
    void UpdateCost(int cost);
    void UpdateText(const std::string& text);
    void OnUpdateMoneyCount();
    void OnBuyButtonPressed();
    void OnWatchAdButtonPressed();
    void ShowNotify(const std::string& text);

private:
    void Start() override;
    void OnDestroy() override;

    DoctorBlockState _state = DoctorBlockState::CanBuy;
    bool _canBuy = false;
    int _cost = 9999;
};

template <>
struct engine::EnumNames<DoctorBlockState> {
    using E = DoctorBlockState;
    static constexpr std::array<std::pair<E, std::string_view>, 3> values = {
        {{E::CanBuy, "CanBuy"}, {E::CantBuy, "CantBuy"}, {E::Bought, "Bought"}}};
};
