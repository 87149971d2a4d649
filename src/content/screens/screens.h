#pragma once
namespace engine {
class Object;
}
namespace content::screens {
void BuildScreens(engine::Object& manager);
}
