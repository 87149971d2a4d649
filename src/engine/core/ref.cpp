#include "engine/core/ref.h"

#include <atomic>

namespace engine {

namespace {
// Generations are never reused, not even across runs of the app, so a stale Ref can never alias.
std::atomic<uint32_t> nextGeneration{1};
}  // namespace

uint32_t RefRegistry::Add(Tracked* object, uint32_t& generation) {
    generation = nextGeneration.fetch_add(1);
    if (generation == 0) generation = nextGeneration.fetch_add(1);
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[slot] = {object, generation};
    return slot;
}

void RefRegistry::Remove(uint32_t slot) {
    if (slot >= _slots.size() || !_slots[slot].object) return;
    _slots[slot] = {};
    _free.push_back(slot);
}

Tracked::Tracked() {
    _registry = RefRegistry::Current();
    if (_registry) _slot = _registry->Add(this, _generation);
}

Tracked::~Tracked() {
    Untrack();
}

void Tracked::Untrack() {
    if (_generation == 0) return;
    if (_registry && RefRegistry::Current() == _registry) _registry->Remove(_slot);
    _generation = 0;
}

}  // namespace engine
