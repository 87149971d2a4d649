#pragma once
// A small injection container. Types are registered under a key (the empty text by default) as transients (a
// new object per request) or singletons (one object, given or made on the first request); Inject fills an
// object's listed members (see inject_members.h) from the registrations.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/inject/inject_members.h"

namespace Zelmora::Inject {

/// Raised when a registration clashes or a request cannot be answered.
class InjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How to build and fill one concrete type.
struct TypeData {
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<void> Instance;
    std::vector<InjectMember> Fields;
    std::vector<InjectMember> Properties;
    bool IsSingleton = false;
    /// Makes a new object with the parameterless constructor; empty when the type has none to use.
    std::function<std::shared_ptr<void>()> create;
    /// Set for a tracked instance given by reference, which may go away before the container.
    bool instanceTracked = false;
    engine::Ref<engine::Tracked> instanceRef;
};

template <class T>
TypeData MakeTypeData(bool singleton) {
    TypeData data;
    data.type = std::type_index(typeid(T));
    data.IsSingleton = singleton;
    if constexpr (DescribesInjection<T>) {
        InjectMembers<T> members;
        T::Describe(members);
        data.Fields = std::move(members.fields);
        data.Properties = std::move(members.properties);
    }
    // Scene components are made by their objects, never by the container.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                  !std::is_base_of_v<engine::Component, T>)
        data.create = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    return data;
}

using TypeDataMaker = TypeData (*)(bool singleton);
/// Turns a pointer to the concrete type into one to the requested type.
using Upcast = std::shared_ptr<void> (*)(const std::shared_ptr<void>& concrete);

template <class TInterface, class T>
std::shared_ptr<void> UpcastTo(const std::shared_ptr<void>& concrete) {
    return std::static_pointer_cast<TInterface>(std::static_pointer_cast<T>(concrete));
}

class IInjectContainer {
public:
    virtual ~IInjectContainer() = default;

    template <class T>
    void Register() {
        Bind(typeid(T), {}, &UpcastTo<T, T>, MakeTypeData<T>(false));
    }
    template <class TInterface, class T>
    requires std::is_base_of_v<TInterface, T>
    void Register(std::string key = {}) {
        Bind(typeid(TInterface), std::move(key), &UpcastTo<TInterface, T>, MakeTypeData<T>(false));
    }
    template <class T>
    void RegisterSingleton() {
        Bind(typeid(T), {}, &UpcastTo<T, T>, MakeTypeData<T>(true));
    }
    /// The object answers requests for T (not for its own class) under the key. It is not owned.
    template <class T>
    void RegisterSingleton(T& instance, std::string key = {}) {
        TypeData data = MakeTypeData<T>(true);
        data.Instance = std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(&instance));
        if constexpr (std::is_base_of_v<engine::Tracked, T>) {
            data.instanceTracked = true;
            data.instanceRef = engine::Ref<engine::Tracked>(&instance);
        }
        Bind(typeid(T), std::move(key), &UpcastTo<T, T>, std::move(data));
    }
    template <class T>
    void RegisterSingleton(std::shared_ptr<T> instance, std::string key = {}) {
        TypeData data = MakeTypeData<T>(true);
        data.Instance = std::move(instance);
        Bind(typeid(T), std::move(key), &UpcastTo<T, T>, std::move(data));
    }
    template <class TInterface, class T>
    requires std::is_base_of_v<TInterface, T>
    void RegisterSingleton(std::string key = {}) {
        Bind(typeid(TInterface), std::move(key), &UpcastTo<TInterface, T>, MakeTypeData<T>(true));
    }

    /// Registers the concrete type of data under the requested type and key.
    virtual void Bind(std::type_index requested, std::string key, Upcast upcast, TypeData data) = 0;
};

class IInjector {
public:
    virtual ~IInjector() = default;

    template <class T>
    T& Inject(T& object) {
        Inject(typeid(T), &object, &MakeTypeData<T>);
        return object;
    }
    /// Fills the members of an object of the given type; a type never seen is first registered under itself
    /// as a transient, with the data that describe makes.
    virtual void* Inject(std::type_index type, void* object, TypeDataMaker describe) = 0;
};

class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    template <class T>
    std::shared_ptr<T> Resolve(const std::string& key = {}) {
        return std::static_pointer_cast<T>(Resolve(typeid(T), key));
    }
    /// A pointer to the requested type.
    virtual std::shared_ptr<void> Resolve(std::type_index type, const std::string& key = {}) = 0;
};

class ZelInjectContainer : public IInjectContainer, public IInjector, public IServiceLocator {
public:
    ZelInjectContainer();

    using IInjector::Inject;
    using IServiceLocator::Resolve;
    void Bind(std::type_index requested, std::string key, Upcast upcast, TypeData data) override;
    void* Inject(std::type_index type, void* object, TypeDataMaker describe) override;
    std::shared_ptr<void> Resolve(std::type_index type, const std::string& key = {}) override;

private:
    struct Binding {
        std::type_index concrete;
        Upcast upcast;
    };
    std::shared_ptr<void> Create(TypeData& data);
    void Fill(TypeData& data, void* object);

    std::map<std::type_index, std::map<std::string, Binding>> types;
    std::map<std::type_index, TypeData> typeDatas;
};

}  // namespace Zelmora::Inject
