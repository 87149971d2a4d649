/*
 * The constructor makes the view only when the context could be created, so check Ok() before
 * drawing. Draw must come before At, which indexes the pixels that Draw read back.
 */
#include "support/picture.h"

#include <cstdlib>

namespace testing_support {

Picture::Picture(glm::ivec2 size) {
    engine::render::ContextConfig config;
    config.window = false;
    config.width = size.x;
    config.height = size.y;
    _context = engine::render::GraphicsContext::Create(config, _error);
    if (_context) _view = std::make_unique<engine::render::SceneView>();
}

void Picture::Draw(engine::World& world) {
    _view->Draw(world, _context->DrawableSize());
    _context->Present();
    _pixels = _context->ReadPixels(_width, _height);
}

glm::ivec4 Picture::At(int x, int y) const {
    // Rows are stored from the top while y counts from the bottom: at height 896, y 0 is row 895.
    const size_t row = static_cast<size_t>(_height - 1 - y);
    const size_t i = (row * _width + x) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

void Picture::WriteIfAsked(const char* variable) const {
    if (const char* path = std::getenv(variable)) _context->WritePng(path);
}

void Picture::Write(const std::string& path) const {
    _context->WritePng(path);
}

}  // namespace testing_support
