#pragma once
// The toolkit's work for one run: it lays out the widgets of every root, hands their quads to the canvas's
// draw lists and delivers the pointer messages. Roots register themselves; the rest is found by walking.

#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/canvas/draw_list.h"
#include "engine/core/ref.h"
#include "engine/widgets/widget.h"

namespace engine::widgets {

class WidgetSystem {
public:
    static WidgetSystem& Get();

    /// Click travel, in pixels: a finger that moved farther from where it went down clicks nothing.
    float clickThreshold = 40;

    /// Anchors every widget of every active root, parents before children.
    void Layout();
    /// The topmost widget that pointers find under a screen point, or null; a screen canvas drawn above its
    /// root that holds the point takes it.
    Widget* Raycast(glm::vec2 screen);
    /// The widgets of every active root in drawing order.
    std::vector<Widget*> DrawOrder();
    /// Lays out and appends one list per active root.
    void Build(std::vector<CanvasDrawList>& lists);
    /// Runs once a frame after input.
    void Process();

    /// The first active root, or null.
    UiRoot* FirstRoot() const;
    void Register(UiRoot& root);
    void Unregister(UiRoot& root);

private:
    struct Item {
        Ref<Widget> widget;
        glm::mat4 matrix;  // widget space to screen pixels
        glm::vec4 clip;
        float parentAlpha;
        float pixelScale;
        int panelDepth;
        int panelSequence;
        int depth;
        int sequence;
    };
    struct Press {
        int id = 0;
        Ref<Object> target;
        glm::vec2 start{0};
        glm::vec2 last{0};
        float travel = 0;
        bool hovered = false;
        bool seen = false;
    };

    /// Whether the topmost screen canvas at the point that holds it is drawn above a root of that order,
    /// which then yields the point to it.
    bool ScreenCanvasAbove(glm::vec2 screen, int order);
    /// The items of one root, sorted for drawing.
    std::vector<Item> Collect(UiRoot& root);
    void Release(Press& press, bool click);

    std::vector<Ref<UiRoot>> _roots;
    std::vector<Press> _presses;
    bool _hooked = false;
    int64_t _canvasLayoutFrame = -1;
};

}  // namespace engine::widgets
