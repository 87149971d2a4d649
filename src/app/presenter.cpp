#include "app/presenter.h"

#include "engine/render/graphics_context.h"
#include "engine/render/scene_view.h"

namespace app {

namespace {
class WindowPresenter : public Presenter {
public:
    WindowPresenter(std::unique_ptr<engine::render::GraphicsContext> context)
        : _context(std::move(context)), _view(std::make_unique<engine::render::SceneView>()) {
        _view->GetRenderer().SetSmoothEdges(!_context->IsOffscreen());
    }
    ~WindowPresenter() override {
        _view.reset();
        _context.reset();
    }
    Events Poll(engine::Input& input) override {
        const engine::render::WindowEvents e = _context->Poll(input);
        return {e.quit, e.minimized};
    }
    void Minimize() override { _context->Minimize(); }
    void Draw(engine::World& world) override {
        // A frame is shown when the next one is drawn: the rasteriser threads fill its pixels while the
        // rules of the next frame run, which on a software rasteriser would otherwise wait for them.
        if (_submitted) _context->Present();
        _view->Draw(world, _context->DrawableSize());
        _context->Submit();
        _submitted = true;
    }
    bool WritePng(const std::filesystem::path& file) override { return _context->WritePng(file); }
    glm::ivec2 Size() const override { return _context->DrawableSize(); }
    engine::render::FrameStats Stats() const override { return _view->GetRenderer().Stats(); }

private:
    std::unique_ptr<engine::render::GraphicsContext> _context;
    std::unique_ptr<engine::render::SceneView> _view;
    bool _submitted = false;
};
}  // namespace

std::unique_ptr<Presenter> MakePresenter(const PresenterConfig& config, std::string& error) {
    engine::render::ContextConfig c;
    c.width = config.width;
    c.height = config.height;
    c.window = config.window;
    c.samples = 1;  // the renderer smooths the world's edges itself
    auto context = engine::render::GraphicsContext::Create(c, error);
    if (!context) return nullptr;
    return std::make_unique<WindowPresenter>(std::move(context));
}

}  // namespace app
