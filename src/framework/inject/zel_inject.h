#pragma once
// The global injector of the run, installed by the bootstrapper when its object wakes.

#include <memory>

#include "engine/scene/behaviour.h"
#include "framework/inject/zel_inject_container.h"

namespace Zelmora::Inject {

class ZelInject {
public:
    /// The injector seen as a container. Throws when none is installed or it is not a container.
    static IInjectContainer& Container();
    static IInjector& Injector();
    static void SetInjector(std::shared_ptr<IInjector> injector);

    template <class T>
    static T& Inject(T& object) {
        return Injector().Inject(object);
    }
    template <class T>
    static T& InjectMono(T& behaviour) {
        return Injector().Inject(behaviour);
    }
};

/// The first scene's bootstrapper: when its object wakes it creates the container, installs it as the global
/// injector and lets Configure register the singletons. A subclass that wakes too calls this Awake first.
class ZelAbstractBootstrapper : public engine::Behaviour {
protected:
    void Awake() override;
    virtual void Configure(IInjectContainer& container) = 0;
};

}  // namespace Zelmora::Inject
