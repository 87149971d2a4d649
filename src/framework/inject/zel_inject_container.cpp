/*
 * Maps a requested type and key to a concrete type, and each concrete type to one description of
 * how to build and fill it. Resolve follows both tables, makes the object or takes the kept
 * singleton, and converts the pointer to the requested type. Create and Inject share Fill, which
 * calls Resolve for each listed member, so one request can build a whole chain of objects.
 */
#include "framework/inject/zel_inject_container.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace Zelmora::Inject {

ZelInjectContainer::ZelInjectContainer() {
    // Bound by reference, which does not own; an owning pointer to itself would keep the container
    // alive for good.
    RegisterSingleton<IServiceLocator>(*this);
}

void ZelInjectContainer::Bind(std::type_index requested, std::string key, Upcast upcast, TypeData data) {
    // Read before data is moved into the table.
    const std::type_index concrete = data.type;
    // Either clash fails the registration; a binding made before the clash stays, as it always has.
    const bool bound = types[requested].emplace(std::move(key), Binding{concrete, upcast}).second;
    // A concrete type is described once, so binding it under a second interface or key fails too.
    const bool described = bound && typeDatas.emplace(concrete, std::move(data)).second;
    if (!bound || !described) throw InjectError("Register type is failed!");
}

std::shared_ptr<void> ZelInjectContainer::Resolve(std::type_index type, const std::string& key) {
    auto keys = types.find(type);
    if (keys == types.end())
        throw InjectError(fmt::format("The type `{}` is not registered.", engine::QualifiedTypeName(type)));
    auto binding = keys->second.find(key);
    if (binding == keys->second.end())
        throw InjectError(
            fmt::format("There is no implementation registered with the key `{}` for the type `{}`.", key,
                        engine::QualifiedTypeName(type)));
    TypeData& data = typeDatas.at(binding->second.concrete);
    if (!data.IsSingleton) return binding->second.upcast(Create(data));
    if (!data.Instance) data.Instance = Create(data);
    // Instance keeps its address after a referenced object is destroyed; only instanceRef shows
    // that it is gone.
    if (data.instanceTracked && !data.instanceRef)
        throw InjectError(
            fmt::format("The object registered for `{}` is gone.", engine::QualifiedTypeName(type)));
    return binding->second.upcast(data.Instance);
}

std::shared_ptr<void> ZelInjectContainer::Create(TypeData& data) {
    if (!data.create)
        throw InjectError(
            fmt::format("The type `{}` has no parameterless constructor: register an instance of it.",
                        engine::QualifiedTypeName(data.type)));
    std::shared_ptr<void> object = data.create();
    Fill(data, object.get());
    return object;
}

void* ZelInjectContainer::Inject(std::type_index type, void* object, TypeDataMaker describe) {
    // A type already described, even under an interface, keeps that description.
    if (!typeDatas.contains(type))
        Bind(
            type, {}, [](const std::shared_ptr<void>& p) { return p; }, describe(false));
    Fill(typeDatas.at(type), object);
    return object;
}

void ZelInjectContainer::Fill(TypeData& data, void* object) {
    // Copied: resolving may register more types and move the table's entries.
    const std::vector<InjectMember> fields = data.Fields;
    const std::vector<InjectMember> properties = data.Properties;
    // Fields come first, so a property setter can rely on them.
    for (const InjectMember& member : fields) member.set(object, Resolve(member.type, member.key));
    for (const InjectMember& member : properties) member.set(object, Resolve(member.type, member.key));
}

}  // namespace Zelmora::Inject
