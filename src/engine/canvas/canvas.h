#pragma once
// Canvases: roots of interface trees. A screen canvas lays its tree out in screen pixels, scaled from a
// reference resolution; a world canvas sits in 3D and its elements are drawn at their world positions.
// CanvasSystem (one per run) lays out every canvas, finds what lies under a point and builds the draw lists.

#include <functional>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Graphic;
class TextCache;

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Behaviour {
public:
    // Set by the scene.
    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    /// A canvas inside another draws in its own list with its own sorting order when set, inline otherwise.
    bool overrideSorting = false;
    glm::vec2 referenceResolution{828, 1792};
    /// 0 scales with the width, 1 with the height, between them on a logarithmic blend.
    float matchWidthOrHeight = 0.5f;
    /// Scales so that the whole reference resolution fits on the screen (the blend is then unused): on a
    /// screen of another shape the canvas grows along the longer side instead of cutting the shorter.
    bool expandToFit = false;
    /// Text pixels per canvas unit on a world canvas.
    float worldPixelsPerUnit = 2;

    /// Canvas units to pixels: for a screen canvas, from the screen size and the reference resolution.
    float ScaleFactor() const;
    bool IsRoot() const;

    /// The scale factor for a screen of the given size.
    static float ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades, locks or lets clicks through a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// Makes an element clip what lies under it to its rectangle (a scissor rectangle on the screen).
class RectMask : public Component {};

/// Keeps world canvases out of a screen element's rectangle: one whose box on the screen meets it is neither
/// drawn nor touched, so that no label in the world shows beside or through the interface there.
class WorldCanvasShade : public Component {};

/// One thing under a screen point, topmost first.
struct CanvasHit {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    bool passThrough = false;
};

class CanvasSystem {
public:
    static CanvasSystem& Get();

    /// The app's renderer makes the textures; null until it exists. Swapping frees what the old one made.
    void SetTextures(TextureFactory* textures);
    TextureFactory* Textures() const { return _textures; }
    /// The camera that world canvases are seen through: world to clip space.
    void SetCamera(const glm::mat4& viewProjection);
    /// The main camera as it stands now, whether or not this run draws; the last drawn one when there is
    /// none.
    glm::mat4 Camera() const;
    glm::vec2 ScreenSize() const;

    /// Lays out every active canvas: sizes from fitters and layout groups, rectangles and matrices, and the
    /// list of raycast targets. Cheap: measuring and rasterising text are cached by content.
    void UpdateLayout();
    /// Lays out and builds this frame's draw lists: screen canvases by sorting order, then world canvases.
    const std::vector<CanvasDrawList>& BuildDrawLists();
    /// Topmost first; stops after the first element that does not let touches through.
    std::vector<CanvasHit> Raycast(glm::vec2 screen) const;
    /// The same, as if no other interface lay over the canvases.
    std::vector<CanvasHit> RaycastCanvases(glm::vec2 screen) const;

    /// Another interface that draws through the same renderer and shares the text bitmaps: it appends its
    /// lists after the canvases' at every drawing, for the rest of the run.
    using ListSource = std::function<void(std::vector<CanvasDrawList>& lists)>;
    void AddListSource(ListSource source) { _sources.push_back(std::move(source)); }
    /// Such an interface lies over the canvases for pointers: where it finds something of its own, no
    /// canvas is hit, and the point counts as over the interface.
    using Cover = std::function<bool(glm::vec2 screen)>;
    void AddCover(Cover cover) { _covers.push_back(std::move(cover)); }
    bool IsCovered(glm::vec2 screen) const;

    TextCache& Texts() { return *_texts; }
    /// Bumped at every layout pass.
    uint64_t Pass() const { return _pass; }

    CanvasSystem();
    ~CanvasSystem();

private:
    friend class Canvas;
    friend class LayoutPass;

    struct Target {
        Ref<Graphic> graphic;
        Ref<Canvas> canvas;
        glm::mat4 inverse;  // output to the element's space
        Rect rect;
        glm::vec4 clip;
        bool passThrough;
        bool world;
        int list;   // rank of its draw list, larger on top
        int order;  // draw order within the pass, larger on top
    };

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void EnsureHooked();
    void Walk(bool emit);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Target> _targets;
    /// The screen boxes of this pass's shades.
    std::vector<glm::vec4> _shades;
    std::vector<CanvasDrawList> _lists;
    std::vector<ListSource> _sources;
    std::vector<Cover> _covers;
    std::unique_ptr<TextCache> _texts;
    TextureFactory* _textures = nullptr;
    glm::mat4 _viewProjection{1};
    uint64_t _pass = 0;
    bool _hooked = false;
};

/// Clip rectangles (x0, y0, x1, y1): their overlap, and the box a rectangle covers through a matrix.
glm::vec4 Intersect(glm::vec4 a, glm::vec4 b);
glm::vec4 ScreenBox(const Rect& rect, const glm::mat4& matrix);

/// What a graphic draws into: transforms its quads from the element's space to the canvas output.
struct DrawContext {
    glm::mat4 matrix{1};
    Rect rect;
    float alpha = 1;  ///< of the canvas groups above
    float scale = 1;  ///< pixels per canvas unit for text and shapes
    bool world = false;
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};
    std::vector<CanvasQuad>* out = nullptr;

    /// A quad over a rectangle of the element's space with uv over the texture region.
    CanvasQuad& AddRect(const Rect& r, glm::vec4 uv, const Color& color, TextureHandle texture);
    /// A quad from four points of the element's space (bottom left, bottom right, top right, top left).
    CanvasQuad& AddQuad(const glm::vec2 points[4], const glm::vec2 uvs[4], const Color& color,
                        TextureHandle texture);
    glm::vec4 Premultiplied(const Color& c) const;
};

/// Something drawn on a canvas: images and texts.
class Graphic : public Behaviour {
public:
    // Set by the scene.
    Color color = kWhite;
    /// Whether pointers find it.
    bool raycastTarget = true;
    /// Found by pointers, and lets them on to what lies below as well.
    bool passThrough = false;

    RectTransform& GetRectTransform() const;
    virtual void Emit(DrawContext& context) = 0;
    /// The size it would like at its content, in canvas units; negative where it has no opinion.
    virtual glm::vec2 PreferredSize() { return {-1, -1}; }

protected:
    Graphic();
};

}  // namespace engine
