#pragma once
// Templates (object hierarchies built by code) and other resources, found by path.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace engine {

class Object;

using Template = std::function<void(Object& root)>;

class Resources {
public:
    void RegisterTemplate(const std::string& path, Template build) { _templates[path] = std::move(build); }
    /// The template at path, or null.
    const Template* FindTemplate(const std::string& path) const {
        auto it = _templates.find(path);
        return it == _templates.end() ? nullptr : &it->second;
    }

    template <class T>
    void Register(const std::string& path, std::shared_ptr<T> resource) {
        _resources[{std::type_index(typeid(T)), path}] = std::move(resource);
    }
    /// The resource of type T at path, or null.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) const {
        auto it = _resources.find({std::type_index(typeid(T)), path});
        return it == _resources.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

private:
    std::map<std::string, Template> _templates;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _resources;
};

}  // namespace engine
