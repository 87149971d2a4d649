#pragma once
// The questions the world description answers at every depth: a list (built anew on every call, in
// description order) and a count of each kind of thing below a node.

#include <vector>

struct BunkModel;
struct IdlePointModel;
struct MinigameModel;
struct TeleportModel;
struct TransitionModel;
struct VipAssistantStandModel;
class LevelModel;
class LineModel;
class RoomModel;

class ILevelsContainerModel {
public:
    virtual ~ILevelsContainerModel() = default;
    virtual std::vector<const LevelModel*> Levels() const = 0;
    virtual int LevelsCount() const = 0;
};
class IRoomsContainerModel {
public:
    virtual ~IRoomsContainerModel() = default;
    virtual std::vector<const RoomModel*> Rooms() const = 0;
    virtual int RoomsCount() const = 0;
};
class ILinesContainerModel {
public:
    virtual ~ILinesContainerModel() = default;
    virtual std::vector<const LineModel*> Lines() const = 0;
    virtual int LinesCount() const = 0;
};
class ITeleportsContainerModel {
public:
    virtual ~ITeleportsContainerModel() = default;
    virtual std::vector<const TeleportModel*> Teleports() const = 0;
    virtual int TeleportsCount() const = 0;
};
class ITransitionsContainerModel {
public:
    virtual ~ITransitionsContainerModel() = default;
    virtual std::vector<const TransitionModel*> Transitions() const = 0;
    virtual int TransitionsCount() const = 0;
};
class IBunksContainerModel {
public:
    virtual ~IBunksContainerModel() = default;
    virtual std::vector<const BunkModel*> Bunks() const = 0;
    virtual int BunksCount() const = 0;
};
class IMinigamesContainerModel {
public:
    virtual ~IMinigamesContainerModel() = default;
    virtual std::vector<const MinigameModel*> Minigames() const = 0;
    virtual int MinigamesCount() const = 0;
};
class IIdlePointsContainerModel {
public:
    virtual ~IIdlePointsContainerModel() = default;
    virtual std::vector<const IdlePointModel*> IdlePoints() const = 0;
    virtual int IdlePointsCount() const = 0;
};
class IVipAssistantContainerModel {
public:
    virtual ~IVipAssistantContainerModel() = default;
    virtual std::vector<const VipAssistantStandModel*> VipAssistants() const = 0;
    virtual int VipAssistantsCount() const = 0;
};
class IBuyableModel {
public:
    virtual ~IBuyableModel() = default;
    virtual bool IsBought() const = 0;
    virtual int Price() const = 0;
};
/// For things that are only there while the player is online; nothing is, yet.
class IOnlineModel {
public:
    virtual ~IOnlineModel() = default;
    virtual bool IsOnline() const = 0;
};

namespace model_lists {

/// Pointers to the elements of a node's own list.
template <class T>
std::vector<const T*> Own(const std::vector<T>& items) {
    std::vector<const T*> result;
    result.reserve(items.size());
    for (const T& item : items) result.push_back(&item);
    return result;
}

/// The concatenation of what each child answers, in child order.
template <class Child, class Ask>
auto Gather(const std::vector<Child>& children, Ask ask) {
    decltype(ask(children.front())) result;
    for (const Child& child : children) {
        auto part = ask(child);
        result.insert(result.end(), part.begin(), part.end());
    }
    return result;
}

/// The sum of what each child counts.
template <class Child, class Count>
int Sum(const std::vector<Child>& children, Count count) {
    int total = 0;
    for (const Child& child : children) total += count(child);
    return total;
}

}  // namespace model_lists
