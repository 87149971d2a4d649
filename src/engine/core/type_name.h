#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// A readable class name, without namespaces: "LevelLinkHub" for typeid(LevelLinkHub).
std::string TypeName(const std::type_index& type);
/// The name as written in the code, namespaces included ("Kelvane::Game").
std::string QualifiedTypeName(const std::type_index& type);

template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

}  // namespace engine
