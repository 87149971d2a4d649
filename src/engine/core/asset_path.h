#pragma once
// Assets lie beside the executable, so the game starts from any folder and no system path stands in the code.

#include <string>
#include <string_view>

namespace engine {

/// The path of a file under assets/ beside the executable.
std::string AssetPath(std::string_view relative);

}  // namespace engine
