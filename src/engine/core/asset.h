#pragma once

#include <string>

namespace engine {

/// Data made like an editor would make it (tuning tables, level lists), shared by the objects that read it.
class Asset {
public:
    virtual ~Asset() = default;
};

/// A text resource of the application, held as its bytes: read as text or as raw bytes.
struct TextAsset {
    std::string bytes;
};

}  // namespace engine
