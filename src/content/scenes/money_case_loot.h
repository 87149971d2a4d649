#pragma once
// The money case that a cured VIP patient drops: a brown case on the floor that opens the money case window
// when the doctor picks it up.

#include "engine/scene/resources.h"

class DropItemsGenerator;

namespace engine {
class Object;
}

namespace content {

/// The case itself, as loot: it blocks other pickups until its window has hidden.
engine::Template MoneyCaseLoot();

/// Gives a patient a drop generator that throws one money case when the patient is cured. Add it to the VIP
/// patient's object; the patient finds the generator among its children.
DropItemsGenerator& AddMoneyCaseDrop(engine::Object& patient);

}  // namespace content
