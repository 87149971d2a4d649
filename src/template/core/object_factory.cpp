/*
 * Looks up a template by path in the current world's resources and instantiates it under the given
 * parent.
 */
#include "template/core/object_factory.h"

#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"

namespace Kelvane {

engine::Object* ObjectFactory::Instantiate(const std::string& aPrefabPath, engine::Object* aParent) {
    engine::World& world = engine::World::Current();
    const engine::Template* build = world.GetResources().FindTemplate(aPrefabPath);
    engine::Object* instance = nullptr;
    if (build) {
        // The instance is named after the last part of the path: "a/b/c" gives "c", and a path
        // without a slash is used whole.
        const auto slash = aPrefabPath.rfind('/');
        instance = world.Instantiate(
            *build, aParent, slash == std::string::npos ? aPrefabPath : aPrefabPath.substr(slash + 1));
    }
    Z::Assert(instance == nullptr, "Can't create `" + aPrefabPath + "` prefab.");
    return instance;
}

}  // namespace Kelvane
