/*
 * Exercises the container's registration, resolution and member injection, then its installation
 * by a bootstrapper. Classes list their injectable members in a static Describe function, and the
 * container fills these from its registrations, optionally by key. Most tests use a container of
 * their own from the fixture, while the last one goes through the shared container behind
 * ZelInject, which must be installed before it can be used.
 */
#include <gtest/gtest.h>

#include "framework/inject/zel_inject.h"
#include "support/world_fixture.h"

using namespace Zelmora::Inject;

namespace {

struct Configs {
    int made = 0;
};
struct IShop {
    virtual ~IShop() = default;
    virtual std::string Name() const = 0;
};
struct MainShop : IShop {
    std::string Name() const override { return "main"; }
};
struct SkinShop : IShop {
    std::string Name() const override { return "skins"; }
};

/// Counts how often it is filled.
struct Loader {
    // Static, so it counts over all Loader objects and has to be reset in SetUp.
    static inline int filled = 0;
    std::shared_ptr<Configs> configs;
    std::shared_ptr<IShop> shop;
    void SetSkins(std::shared_ptr<IShop> s) {
        skins = std::move(s);
        ++filled;
    }
    std::shared_ptr<IShop> skins;

    static void Describe(InjectMembers<Loader>& inject) {
        // The property stands before the fields here, which lets the failure test tell listing
        // order from filling order.
        inject.Property(&Loader::SetSkins, "skins");
        inject.Field(&Loader::configs);
        inject.Field(&Loader::shop);
    }
};

struct Game : engine::Behaviour {};
struct Switcher : engine::Behaviour {
    engine::Ref<Game> game;
    std::shared_ptr<IShop> shop;
    static void Describe(InjectMembers<Switcher>& inject) {
        inject.Field(&Switcher::game);
        inject.Field(&Switcher::shop, "skins");
    }
};

struct Bootstrapper : ZelAbstractBootstrapper {
    void Configure(IInjectContainer& container) override {
        // Registers a component that is already attached to the bootstrapper's own object, so
        // injected classes get that scene component and not a new one.
        container.RegisterSingleton(GetObject().AddComponent<Game>());
        container.Register<IShop, SkinShop>("skins");
    }
};

class Injection : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Loader::filled = 0;
    }
    ZelInjectContainer container;
};

TEST_F(Injection, SingletonsAreOneObjectAndTransientsNewOnes) {
    Configs given;
    ZelInjectContainer withInstance;
    // The container hands out this stack object itself and must not delete it. The object is
    // declared before the container and so outlives it.
    withInstance.RegisterSingleton(given);
    EXPECT_EQ(withInstance.Resolve<Configs>().get(), &given);
    EXPECT_EQ(withInstance.Resolve<Configs>().get(), &given);

    container.RegisterSingleton<Configs>();
    container.RegisterSingleton<IShop, MainShop>();
    // The keyed registration stands beside the unkeyed one for the same interface, without
    // replacing it.
    container.Register<IShop, SkinShop>("skins");
    container.RegisterSingleton<Loader>();
    auto loader = container.Resolve<Loader>();
    EXPECT_EQ(container.Resolve<Loader>(), loader);
    // Two resolves of the singleton ran its setter once, so it is filled when it is made and not
    // again on later requests.
    EXPECT_EQ(Loader::filled, 1);
    EXPECT_EQ(loader->configs, container.Resolve<Configs>());
    EXPECT_EQ(loader->shop->Name(), "main");
    EXPECT_EQ(loader->skins->Name(), "skins");
    EXPECT_NE(container.Resolve<IShop>("skins"), container.Resolve<IShop>("skins"));
    // The container answers for IServiceLocator itself. The cast compares addresses of the same
    // base part.
    EXPECT_EQ(container.Resolve<IServiceLocator>().get(), static_cast<IServiceLocator*>(&container));
}

TEST_F(Injection, FailuresNameTheTypeAndTheKey) {
    // Returns the text of an InjectError, or "no error" if the call succeeds. Other exceptions
    // pass through and fail the test.
    auto message = [&](auto fn) {
        try {
            fn();
        } catch (const InjectError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    container.RegisterSingleton<Configs>();
    container.RegisterSingleton<IShop, MainShop>();
    // MainShop is registered only as the implementation behind IShop, so asking for it by its own
    // type fails.
    EXPECT_EQ(message([&] { container.Resolve<MainShop>(); }),
              "The type `(anonymous namespace)::MainShop` is not registered.");
    EXPECT_EQ(message([&] { container.Resolve<IShop>("skins"); }),
              "There is no implementation registered with the key `skins` for the type `(anonymous "
              "namespace)::IShop`.");
    EXPECT_EQ(message([&] { container.RegisterSingleton<Configs>(); }), "Register type is failed!");
    Loader loader;
    EXPECT_EQ(message([&] { container.Inject(loader); }),
              "There is no implementation registered with the key `skins` for the type `(anonymous "
              "namespace)::IShop`.");
    EXPECT_NE(loader.configs, nullptr);  // fields are filled before properties, whatever the listing's order
    EXPECT_EQ(loader.skins, nullptr);
}

TEST_F(Injection, AnUnregisteredClassIsInjectedAndThenResolvesAsTransient) {
    container.RegisterSingleton<Configs>();
    container.RegisterSingleton<IShop, MainShop>();
    container.Register<IShop, SkinShop>("skins");
    Loader loader;
    container.Inject(loader);
    EXPECT_NE(loader.skins, nullptr);
    // Injecting an unregistered class makes it known to the container, so this resolve works
    // without a Register call and gives a new object each time.
    auto resolved = container.Resolve<Loader>();
    EXPECT_NE(resolved.get(), &loader);
    EXPECT_NE(container.Resolve<Loader>(), resolved);
    // The type is already known as a transient by now, so registering it as a singleton is
    // refused.
    EXPECT_THROW(container.RegisterSingleton<Loader>(), InjectError);
}

TEST_F(Injection, TheBootstrapperInstallsTheContainerWhenItWakes) {
    // Asking for the shared container before a bootstrapper has woken is an error, not a null
    // result.
    EXPECT_THROW(ZelInject::Container(), InjectError);
    engine::Object* root = scene->CreateRoot("Game");
    root->AddComponent<Bootstrapper>();
    Switcher& switcher = scene->CreateRoot("Teleport")->AddComponent<Switcher>();
    // Works directly after AddComponent, without a frame in between, because the container is
    // installed as the bootstrapper wakes.
    ZelInject::InjectMono(switcher);
    EXPECT_EQ(switcher.game.Get(), root->GetComponent<Game>());
    EXPECT_EQ(switcher.shop->Name(), "skins");
}

}  // namespace
