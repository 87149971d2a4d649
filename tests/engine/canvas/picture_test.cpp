// A sample of the interface drawn through a software reference of the quad contract: a rounded-rectangle
// distance for shapes, premultiplied textures, scissor rectangles, painter's order. Set BEDSIDE_PICTURE to a
// PNG path to look at it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/layout.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::TextAnchor;

// Rasterises quads on the CPU into a float picture. Quads come with y growing upwards, while rows
// are stored from the top, so Triangle flips y when it writes. Colours are premultiplied by alpha.
class SoftwareTarget {
public:
    SoftwareTarget(int w, int h, const testing_support::RecordingTextures& textures)
        : _w(w), _h(h), _px(static_cast<size_t>(w * h), glm::vec4(0)), _textures(textures) {}

    // Call it before Draw. With a background alpha of 1, each blend leaves alpha at a + 1 * (1 -
    // a) = 1, which is what lets At return plain RGB.
    void Fill(Color c) { std::fill(_px.begin(), _px.end(), glm::vec4(c.r, c.g, c.b, 1)); }

    void Draw(const engine::CanvasQuad& q) {
        Triangle(q, 0, 1, 2);
        Triangle(q, 0, 2, 3);
    }

    /// Straight RGB of a pixel, from the top left.
    glm::vec3 At(int x, int y) const { return glm::vec3(_px[static_cast<size_t>(y) * _w + x]); }

    // Alpha is written as 1 whatever the buffer holds. No flip is needed, as PNG rows also start
    // at the top. Values are clamped first, since a float outside 0 to 1 would not fit a byte.
    void Write(const char* path) const {
        std::vector<uint8_t> out(_px.size() * 4);
        for (size_t i = 0; i < _px.size(); ++i)
            for (int c = 0; c < 4; ++c)
                out[i * 4 + static_cast<size_t>(c)] =
                    static_cast<uint8_t>(std::lround(std::clamp(c == 3 ? 1.f : _px[i][c], 0.f, 1.f) * 255));
        stbi_write_png(path, _w, _h, 4, out.data(), _w * 4);
    }

private:
    // An unknown handle gives white, which leaves the quad's own colour unchanged when multiplied.
    // Otherwise the four nearest texels are blended by distance.
    glm::vec4 Sample(engine::TextureHandle t, glm::vec2 uv) const {
        auto it = _textures.live.find(t);
        if (it == _textures.live.end()) return glm::vec4(1);
        const auto& tex = it->second;
        // Taking off 0.5 puts texel centres on whole numbers. In a texture 4 wide, u = 0.5 gives
        // fx = 1.5: x0 is 1 and ax is 0.5, so texels 1 and 2 mix evenly.
        const float fx = uv.x * static_cast<float>(tex.width) - 0.5f,
                    fy = uv.y * static_cast<float>(tex.height) - 0.5f;
        // This needs floor and not a plain cast: at u = 0, fx is -0.5 and must go to -1, or ax
        // would turn negative. texel then clamps the -1 to the edge.
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
        auto texel = [&](int x, int y) {
            x = std::clamp(x, 0, tex.width - 1);
            y = std::clamp(y, 0, tex.height - 1);
            const uint8_t* p = &tex.rgba[static_cast<size_t>(y * tex.width + x) * 4];
            return glm::vec4(p[0], p[1], p[2], p[3]) / 255.f;
        };
        return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), ax),
                        glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), ax), ay);
    }

    // Signed distance to a rounded rectangle, with p measured from its corner: negative inside, 0
    // on the edge, positive outside. For a 100 square with r = 26, the middle has q = -24 on both
    // axes and gives -24 - 26 = -50; the point (100, 50) has q.x = 26 and gives 26 - 26 = 0.
    static float Distance(glm::vec2 p, glm::vec2 size, float r) {
        const glm::vec2 q = glm::abs(p - size * 0.5f) - (size * 0.5f - r);
        return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - r;
    }

    void Triangle(const engine::CanvasQuad& q, int a, int b, int c) {
        const glm::vec2 p0(q.corners[a]), p1(q.corners[b]), p2(q.corners[c]);
        // Twice the triangle's area, signed by winding. The weights below are divided by it, so
        // the sign cancels and either winding fills.
        const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
        // A quad with no width or height has nothing to fill and would divide by zero below.
        if (std::abs(area) < 1e-6f) return;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x, q.clip.x}))));
        const int x1 = std::min(_w - 1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
        const int y1 = std::min(_h - 1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // The scissor is in the same upward pixels as the corners: left, bottom, right,
                // top.
                if (p.x < q.clip.x || p.y < q.clip.y || p.x > q.clip.z || p.y > q.clip.w) continue;
                // Weights of the three corners at p. With corners (0, 0), (10, 0), (10, 10) area
                // is 100, and p = (7.5, 2.5) gives 0.25, 0.5 and 0.25.
                const float w0 = ((p1.x - p.x) * (p2.y - p.y) - (p2.x - p.x) * (p1.y - p.y)) / area;
                const float w1 = ((p2.x - p.x) * (p0.y - p.y) - (p0.x - p.x) * (p2.y - p.y)) / area;
                const float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                glm::vec4 color = q.color;
                // Handle 0 stands for no texture. Texel and colour are both premultiplied, so a
                // plain product is enough.
                if (q.texture) color *= Sample(q.texture, q.uv[a] * w0 + q.uv[b] * w1 + q.uv[c] * w2);
                if (q.shaped) {
                    const glm::vec2 local = q.local[a] * w0 + q.local[b] * w1 + q.local[c] * w2;
                    const float d = Distance(local, q.shape.size, q.shape.radius);
                    // The border takes over inside the edge with a ramp one unit wide: for a
                    // border of 6, d = -6.5 is all fill, -6 is half and -5.5 is all border.
                    if (q.shape.border > 0)
                        color = glm::mix(color, q.shape.borderColor,
                                         std::clamp(d + q.shape.border + 0.5f, 0.f, 1.f));
                    // Coverage fades over one unit: 1 at d = -0.5, 0.5 on the edge, 0 at d = 0.5.
                    // Alpha is scaled with the colour, as premultiplied values need. It comes
                    // after the border mix so that the border fades too.
                    color *= std::clamp(0.5f - d, 0.f, 1.f);
                }
                glm::vec4& dst = _px[static_cast<size_t>(_h - 1 - y) * _w + x];
                // Premultiplied source over: half-covered white, 0.5 in all four parts, on opaque
                // black gives 0.5 grey with alpha 1.
                dst = color + dst * (1 - color.w);
            }
    }

    int _w, _h;
    std::vector<glm::vec4> _px;
    // Held by reference, so bitmaps added after the target is built are found too; the factory
    // must outlive the target.
    const testing_support::RecordingTextures& _textures;
};

class CanvasPicture : public testing_support::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        SetScreen({540, 1170});
        engine::CanvasSystem::Get().SetTextures(&textures);
    }
    void TearDown() override {
        // The canvas system was given a pointer to the textures member, so it is withdrawn before
        // the fixture goes.
        engine::CanvasSystem::Get().SetTextures(nullptr);
        CanvasTest::TearDown();
    }
    testing_support::RecordingTextures textures;
};

TEST_F(CanvasPicture, TheSamplePanelHasItsShapesLipsAndOutlinedText) {
    // The bar of counters.
    auto& bar = ui::Element(*root, "Bar", {.size = {828, 130}, .anchor = TextAnchor::UpperCenter});
    auto& cash = ui::Pill(bar.GetObject(), {.size = {250, 70}, .at = {-90, 0}});
    ui::Label(cash.GetObject(), "💵 24,580",
              {.box = {.fill = true, .insets = {18, 4, 18, 4}}, .fontSize = 44});
    auto& gems = ui::Pill(bar.GetObject(), {.size = {180, 70}, .at = {190, 0}});
    ui::Label(gems.GetObject(), "💎 135", {.box = {.fill = true, .insets = {14, 4, 14, 4}}, .fontSize = 44});
    auto& star = ui::Panel(bar.GetObject(), {.box = {.size = {100, 100}, .at = {-330, 0}},
                                             .color = Color::Hex("3D8BFF"),
                                             .radius = 26,
                                             .border = 6,
                                             .borderColor = Color::Hex("27335C"),
                                             .lip = 6,
                                             .lipColor = Color::Hex("2A5FC0")});
    ui::Label(star.GetObject(), "⭐", {.fontSize = 60, .outline = 0});

    // The quest panel with its bar.
    auto& quest =
        ui::Panel(*root, {.box = {.size = {620, 110}, .at = {0, -170}, .anchor = TextAnchor::UpperCenter},
                          .radius = 30,
                          .border = 6,
                          .borderColor = Color::Hex("27335C"),
                          .lip = 6,
                          .lipColor = Color::Hex("B8C2D9")});
    ui::Label(quest.GetObject(), "📋",
              {.box = {.size = {80, 80}, .at = {50, 0}, .anchor = TextAnchor::MiddleLeft},
               .fontSize = 60,
               .outline = 0});
    auto& track = ui::Pill(quest.GetObject(), {.size = {440, 50}, .at = {50, 0}}, Color::Hex("27335C"));
    auto& fill = ui::Pill(track.GetObject(), {.fill = true, .insets = {5, 5, 5, 5}}, Color::Hex("62DD45"));
    fill.type = engine::ImageType::Filled;
    fill.fillAmount = 0.6f;
    ui::Label(track.GetObject(), "Cure patients 6/10", {.fontSize = 34});

    // A window with a Chinese line and a timer.
    auto& window = ui::Panel(*root, {.box = {.size = {640, 420}, .at = {0, 40}},
                                     .color = Color::Hex("FFF6E5"),
                                     .radius = 40,
                                     .border = 8,
                                     .borderColor = Color::Hex("27335C")});
    ui::Label(
        window.GetObject(), "升级 · 治愈病人 6/10",
        {.box = {.size = {560, 80}, .at = {0, -40}, .anchor = TextAnchor::UpperCenter}, .fontSize = 48});
    ui::Label(window.GetObject(), "Staff work <color=#FFD33D>faster</color> for <size=56>2</size> hours",
              {.box = {.size = {560, 120}, .at = {0, 10}}, .fontSize = 40, .wrap = true});
    // A radius of 55 on a side of 110 turns the panel into a disc for the radial fill.
    auto& timer = ui::Panel(window.GetObject(),
                            {.box = {.size = {110, 110}, .at = {30, 30}, .anchor = TextAnchor::LowerLeft},
                             .color = Color::Hex("FF6B6B"),
                             .radius = 55});
    timer.type = engine::ImageType::Filled;
    timer.fillMethod = engine::FillMethod::Radial360;
    timer.fillOrigin = 2;
    timer.fillAmount = 0.7f;
    ui::Label(timer.GetObject(), "0:42", {.fontSize = 34});
    ui::PushButton(window.GetObject(), "Free",
                   {.box = {.size = {220, 96}, .at = {60, 40}, .anchor = TextAnchor::LowerCenter},
                    .color = Color::Hex("FFB92E"),
                    .lipColor = Color::Hex("D98A00")});

    // The button of the corner.
    auto& upgrade = ui::PushButton(
        *root, "💼 Upgrade", {.box = {.size = {300, 110}, .at = {30, 50}, .anchor = TextAnchor::LowerLeft}});
    auto& badge =
        ui::Pill(upgrade.GetObject(), {.size = {50, 50}, .at = {10, 10}, .anchor = TextAnchor::UpperRight},
                 Color::Hex("FF4D4D"));
    ui::Label(badge.GetObject(), "3", {.fontSize = 32, .outline = 2});

    const glm::vec2 screen = engine::CanvasSystem::Get().ScreenSize();
    SoftwareTarget target(static_cast<int>(screen.x), static_cast<int>(screen.y), textures);
    target.Fill(Color::Hex("B4ECF5"));
    // Lists and quads are drawn in the order given, later over earlier, with no depth test.
    for (const engine::CanvasDrawList& list : engine::CanvasSystem::Get().BuildDrawLists())
        for (const engine::CanvasQuad& q : list.quads) target.Draw(q);
    if (const char* path = std::getenv("BEDSIDE_PICTURE")) target.Write(path);

    // The button's face is green, its lip darker green below it, and its label white inside a dark outline.
    glm::vec2 c[4];
    upgrade.GetObject().GetComponent<engine::RectTransform>()->ScreenCorners(c);
    const int x = static_cast<int>(c[0].x + 40);
    // At counts rows from the top, so the button's bottom edge is at screen.y - c[0].y. The canvas
    // scale here is about 0.6525, which puts the edge near 1170 - 32.6 = 1137: the face is read at
    // row 1129 and the lip at 1140.
    const glm::vec3 face = target.At(x, static_cast<int>(screen.y - c[0].y - 8));
    const glm::vec3 lip = target.At(x, static_cast<int>(screen.y - c[0].y + 3));
    EXPECT_NEAR(face.y, Color::Hex("62DD45").g, 0.02f);
    EXPECT_NEAR(lip.y, Color::Hex("2FA533").g, 0.02f);
    int white = 0, outline = 0;
    for (int y = static_cast<int>(screen.y - c[2].y); y < static_cast<int>(screen.y - c[0].y); ++y)
        for (int px = static_cast<int>(c[0].x); px < static_cast<int>(c[2].x); ++px) {
            const glm::vec3 v = target.At(px, y);
            white += v.x > 0.97f && v.y > 0.97f && v.z > 0.97f;
            outline += glm::length(v - glm::vec3(0x27, 0x33, 0x5C) / 255.f) < 0.02f;
        }
    EXPECT_GT(white, 300);
    EXPECT_GT(outline, 300);
}

}  // namespace
