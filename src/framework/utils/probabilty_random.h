#pragma once
// Picks an item by its weight, as the wheel of fortune does.

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/world.h"

namespace Zelmora::Utils {

class IProbabiltyItem {
public:
    virtual ~IProbabiltyItem() = default;
    virtual float GetProbability() const = 0;
};

class ProbabiltyRandom {
public:
    /// Draws a value in [0, 1] and chooses the first item at which the running sum of weights reaches it;
    /// when the weights sum to less, an index drawn uniformly. Needs at least one item. Items are values with
    /// GetProbability or pointers to them.
    template <class T>
    static int GetRandomItem(const std::vector<T>& items, T& item) {
        engine::Random& random = engine::World::Current().Rules();
        const double value = random.Value();
        double sum = 0;
        int chosen = -1;
        for (size_t i = 0; i < items.size() && chosen < 0; ++i) {
            sum += Weight(items[i]);
            if (value <= sum) chosen = static_cast<int>(i);
        }
        if (chosen < 0) chosen = random.Range(0, static_cast<int>(items.size()));
        item = items[static_cast<size_t>(chosen)];
        return chosen;
    }
    /// Ascending weights; equal weights in no particular order.
    template <class T>
    static void PrepareCollection(std::vector<T>& items) {
        std::sort(items.begin(), items.end(), [](const T& a, const T& b) { return Weight(a) < Weight(b); });
    }
    /// Swaps each element, from the first, with one at the rules' range (0, count).
    template <class T>
    static void RandomizeCollection(std::vector<T>& items) {
        engine::Random& random = engine::World::Current().Rules();
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i)
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(random.Range(0, count))]);
    }

private:
    template <class T>
    static double Weight(const T& item) {
        if constexpr (requires { item.GetProbability(); })
            return item.GetProbability();
        else
            return item->GetProbability();
    }
};

}  // namespace Zelmora::Utils
