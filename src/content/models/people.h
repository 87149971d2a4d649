#pragma once
namespace engine {
class Object;
}
namespace content::models {
struct PersonLook {
    static PersonLook Doctor() { return {}; }
};
void BuildPerson(engine::Object& root, const PersonLook& look);
}  // namespace content::models
