#include "app/presenter.h"

#include "engine/render/graphics_context.h"
#include "engine/render/scene_view.h"

namespace app {

namespace {
class WindowPresenter : public Presenter {
public:
    WindowPresenter(std::unique_ptr<engine::render::GraphicsContext> context)
        : _context(std::move(context)), _view(std::make_unique<engine::render::SceneView>()) {}
    ~WindowPresenter() override {
        _view.reset();
        _context.reset();
    }
    Events Poll(engine::Input& input) override {
        const engine::render::WindowEvents e = _context->Poll(input);
        return {e.quit, e.minimized};
    }
    void Draw(engine::World& world) override {
        _view->Draw(world, _context->DrawableSize());
        _context->Present();
    }
    bool WritePng(const std::filesystem::path& file) override { return _context->WritePng(file); }
    glm::ivec2 Size() const override { return _context->DrawableSize(); }

private:
    std::unique_ptr<engine::render::GraphicsContext> _context;
    std::unique_ptr<engine::render::SceneView> _view;
};
}  // namespace

std::unique_ptr<Presenter> MakePresenter(const PresenterConfig& config, std::string& error) {
    engine::render::ContextConfig c;
    c.width = config.width;
    c.height = config.height;
    c.window = config.window;
    auto context = engine::render::GraphicsContext::Create(c, error);
    if (!context) return nullptr;
    return std::make_unique<WindowPresenter>(std::move(context));
}

}  // namespace app
