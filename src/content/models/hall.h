#pragma once
namespace engine {
class Object;
}
namespace content::models {
void BuildHall(engine::Object& parent);
}
