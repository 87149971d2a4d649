/*
 * Keeps one injector in the engine's run state, where the bootstrapper puts a new container and
 * the static accessors look it up.
 */
#include "framework/inject/zel_inject.h"

#include "engine/core/run_state.h"

namespace Zelmora::Inject {

namespace {

struct InjectState {
    std::shared_ptr<IInjector> injector;
};

}  // namespace

IInjector& ZelInject::Injector() {
    auto& injector = engine::RunState<InjectState>().injector;
    if (!injector) throw InjectError("No injector is installed: the bootstrapper's object must wake first.");
    return *injector;
}

IInjectContainer& ZelInject::Container() {
    // A cast across to a sibling interface, which succeeds only if the object implements both.
    auto* container = dynamic_cast<IInjectContainer*>(&Injector());
    if (!container) throw InjectError("The installed injector is not a container.");
    return *container;
}

void ZelInject::SetInjector(std::shared_ptr<IInjector> injector) {
    engine::RunState<InjectState>().injector = std::move(injector);
}

void ZelAbstractBootstrapper::Awake() {
    auto container = std::make_shared<ZelInjectContainer>();
    // Installed before Configure, so code called from there can already use the global injector.
    ZelInject::SetInjector(container);
    Configure(*container);
}

}  // namespace Zelmora::Inject
