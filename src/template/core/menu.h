#pragma once
// The template interface's spine: the scenario "Menu" creates its controllers and holds them in creation
// order. Each controller is also a system of the scenario, so screens find each other through
// ZelEngine::Get<Menu>() and then the scenario's Get<T>().

#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/core/zel_base_scenario.h"

namespace Kelvane {

/// A screen's controller: it owns one view, made when it joins the engine and destroyed when it leaves.
class IController {
public:
    virtual ~IController() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class Menu : public Zelmora::Core::ZelScenario {
public:
    Menu() : ZelScenario("Menu") {}

    /// Makes a T, lists it and adds it to the scenario, which runs its AddedToEngine. A T that is no
    /// controller, or no system, is refused with std::bad_cast; a controller that is no system stays listed.
    template <class T>
    std::shared_ptr<T> Create() {
        auto made = std::make_shared<T>();
        auto controller = std::dynamic_pointer_cast<IController>(made);
        if (!controller) throw std::bad_cast();
        _controllers.push_back(controller);
        auto system = std::dynamic_pointer_cast<Zelmora::Core::ISystem>(made);
        if (!system) throw std::bad_cast();
        Add(system, 0);
        return made;
    }
    /// The first controller in creation order that is a T, or null.
    template <class T>
    std::shared_ptr<T> GetController() const {
        for (const auto& controller : _controllers)
            if (auto typed = std::dynamic_pointer_cast<T>(controller)) return typed;
        return nullptr;
    }
    template <class T>
    bool ContainsController() const {
        return GetController<T>() != nullptr;
    }
    /// Takes the first T out of the scenario (running its RemovedFromEngine) and out of the list.
    template <class T>
    void DestroyController() {
        for (auto it = _controllers.begin(); it != _controllers.end(); ++it) {
            if (!std::dynamic_pointer_cast<T>(*it)) continue;
            if (auto system = std::dynamic_pointer_cast<Zelmora::Core::ISystem>(*it)) Remove(system);
            _controllers.erase(it);
            return;
        }
    }

private:
    std::vector<std::shared_ptr<IController>> _controllers;
};

}  // namespace Kelvane

#include "framework/core/zel_engine.h"

namespace Kelvane {

/// The menu scenario's first system that is a T, or null when the engine holds no menu.
template <class T>
std::shared_ptr<T> FindController() {
    auto menu = Zelmora::Core::ZelEngine::Get<Menu>();
    return menu ? menu->Get<T>() : nullptr;
}

}  // namespace Kelvane
