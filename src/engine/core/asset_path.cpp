/*
 * Builds paths below assets/ from the executable's folder, asked of SDL once, or from "./" if SDL
 * gives none.
 */
#include "engine/core/asset_path.h"

#include <SDL.h>

namespace engine {

std::string AssetPath(std::string_view relative) {
    static const std::string base = [] {
        char* path = SDL_GetBasePath();
        std::string dir = path ? path : "./";
        SDL_free(path);
        return dir;
    }();
    return base + "assets/" + std::string(relative);
}

}  // namespace engine
