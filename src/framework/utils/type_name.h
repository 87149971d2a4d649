#pragma once

#include <string>
#include <typeindex>

namespace Zelmora::Utils {

/// A type's name as written in the code, namespaces included ("Kelvane::Game").
std::string ReadableTypeName(std::type_index type);

}  // namespace Zelmora::Utils
