/*
 * Turns mangled type names into readable ones, falling back to the raw name when demangling fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string QualifiedTypeName(const std::type_index& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_index& type) {
    const std::string name = QualifiedTypeName(type);
    // Drop namespaces, but not the ones inside template arguments.
    const size_t angle = name.find('<');
    // For "a::B<c::D>" the backward search starts at the '<' at 4, finds "::" at 1 and leaves
    // "B<c::D>".
    const size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
