#pragma once

namespace engine {

/// Data made like an editor would make it (tuning tables, level lists), shared by the objects that read it.
class Asset {
public:
    virtual ~Asset() = default;
};

}  // namespace engine
