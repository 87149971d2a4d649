#pragma once
// Helpers on lists. "Nothing" is the element type's empty value (null, 0, ""): they return it instead of
// failing on an empty list or a bad index. ListExtension draws its random indices with ZelRandom (both ends
// included); Kelvane::ArrayEx, on arrays, with the rules' integer range (the end excluded).

#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "framework/utils/zel_math.h"

namespace Zelmora::Extensions {

namespace detail {

/// The operations the list and array helpers share; Pick(n) draws an index for GetRandom and Shuffle.
template <class Pick>
struct SequenceOps {
    template <class T>
    static T First(const std::vector<T>& items) {
        return items.empty() ? T{} : items.front();
    }
    template <class T>
    static T Last(const std::vector<T>& items) {
        return items.empty() ? T{} : items.back();
    }
    /// For an empty list, nothing; otherwise the element at Pick(0, count − 1).
    template <class T>
    static T GetRandom(const std::vector<T>& items) {
        return items.empty() ? T{}
                             : items[static_cast<size_t>(Pick::Index(0, static_cast<int>(items.size()) - 1))];
    }
    template <class T>
    static T Pop(std::vector<T>& items, int index) {
        if (index < 0 || index >= static_cast<int>(items.size())) return T{};
        T item = std::move(items[static_cast<size_t>(index)]);
        items.erase(items.begin() + index);
        return item;
    }
    template <class T>
    static T PopFirst(std::vector<T>& items) {
        return Pop(items, 0);
    }
    template <class T>
    static T PopLast(std::vector<T>& items) {
        return Pop(items, static_cast<int>(items.size()) - 1);
    }
    template <class T>
    static T PopRandom(std::vector<T>& items) {
        if (items.empty()) return T{};
        return Pop(items, Pick::Index(0, static_cast<int>(items.size()) - 1));
    }
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& items) {
        return items;
    }
    /// For i from the last index down to 1, swaps element i with the one at Pick(0, i).
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) Swap(items, i, Pick::Index(0, i));
    }
    /// Does nothing when a = b or either index is outside the list.
    template <class T>
    static void Swap(std::vector<T>& items, int a, int b) {
        const int count = static_cast<int>(items.size());
        if (a == b || a < 0 || b < 0 || a >= count || b >= count) return;
        std::swap(items[static_cast<size_t>(a)], items[static_cast<size_t>(b)]);
    }
};

struct InclusivePick {
    static int Index(int lower, int upper) { return Utils::ZelRandom::Range(lower, upper); }
};
struct ExclusivePick {
    static int Index(int lower, int upper) { return engine::World::Current().Rules().Range(lower, upper); }
};

}  // namespace detail

/// The first and last elements are half as likely as the others in GetRandom and PopRandom.
struct ListExtension : detail::SequenceOps<detail::InclusivePick> {};

}  // namespace Zelmora::Extensions

namespace Kelvane {

/// GetRandom and PopRandom never choose the last element of an array of two or more; Shuffle moves every
/// element. Add and RemoveAt replace the caller's array.
struct ArrayEx : Zelmora::Extensions::detail::SequenceOps<Zelmora::Extensions::detail::ExclusivePick> {
    template <class T>
    static void Add(std::vector<T>& items, T value) {
        std::vector<T> longer(items);
        longer.push_back(std::move(value));
        items = std::move(longer);
    }
    /// Does nothing for an index outside the array.
    template <class T>
    static void RemoveAt(std::vector<T>& items, int index) {
        if (index < 0 || index >= static_cast<int>(items.size())) return;
        items.erase(items.begin() + index);
    }
    template <class T>
    static bool Contains(const std::vector<T>& items, const T& value) {
        for (const T& item : items)
            if (item == value) return true;
        return false;
    }
};

}  // namespace Kelvane
