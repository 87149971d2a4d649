/*
 * Turns a PictureLook into canvas quads. EmitPicture first fits the box to the sprite's
 * proportions, then calls EmitShape for the lip and again for the picture itself. EmitShape draws
 * the whole box as one rectangle, a bar as one cut quad, and a radial fill as a fan of triangles
 * whose outer points come from Edge. Corner rounding and borders are not built from geometry: they
 * travel with each quad as shape data.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

/// Where a ray from the centre of the box at an angle (radians, 0 to the right, counter-clockwise) leaves it.
glm::vec2 Edge(const Rect& box, float angle) {
    // The nearer of the two side distances wins. With half sizes (50, 20) at 45 degrees, the sides
    // lie about 70.7 and 28.3 away, so the ray leaves through the top at offset (20, 20). The 1e9
    // stands in for a side the ray runs parallel to.
    const glm::vec2 c = box.Center();
    const glm::vec2 half = box.size * 0.5f;
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
    return c + d * std::min(tx, ty);
}

void EmitShape(DrawContext& context, const Rect& box, const PictureLook& look, const Color& c, bool main) {
    // The names bind by position, so they must follow the order and number of the fields in
    // PictureLook.
    const auto& [sprite, type, fillMethod, fillAmount, fillOrigin, fillClockwise, preserveAspect,
                 cornerRadius, borderWidth, borderColor, lip, lipColor] = look;
    const glm::vec4 uv = sprite.Valid() ? sprite.uv : glm::vec4(0, 0, 1, 1);
    const TextureHandle texture = main ? sprite.texture : 0;
    const bool shaped = cornerRadius > 0 || (main && borderWidth > 0);
    auto decorate = [&](CanvasQuad& q) {
        if (!shaped) return;
        q.shaped = true;
        // The shape keeps the size of the whole box even on a partial quad, so a half-filled bar
        // is cut from the rounded shape and not rounded anew. The radius is held to half the
        // shorter side.
        q.shape.size = box.size * context.scale;
        q.shape.radius = std::min(look.cornerRadius, std::min(box.size.x, box.size.y) * 0.5f) * context.scale;
        q.shape.border = main ? look.borderWidth * context.scale : 0;
        q.shape.borderColor = context.Premultiplied(look.borderColor);
        for (glm::vec2& l : q.local) l = (l - box.min) * context.scale;
    };
    auto uvAt = [&](glm::vec2 p) {
        // Positions are relative to the whole box, so a partial fill crops the texture and does
        // not squeeze it. The vertical axis is flipped: the bottom of the box reads uv.w and the
        // top uv.y.
        const glm::vec2 t = (p - box.min) / glm::max(box.size, glm::vec2(1e-6f));
        return glm::vec2(uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y);
    };
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    // The lip pass, with main false, lands here whatever the fill, so the ledge is drawn whole.
    if (!main || type == ImageType::Simple || amount >= 1) {
        decorate(context.AddRect(box, uv, c, texture));
        return;
    }
    if (amount <= 0) return;
    if (fillMethod != FillMethod::Radial360) {
        Rect part = box;
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        part.size[axis] *= amount;
        // A box from 0 to 200 at amount 0.25 keeps 50 units; origin 1 moves them to 150 through
        // 200.
        if (fillOrigin == 1) part.min[axis] = box.Max()[axis] - part.size[axis];
        const glm::vec2 points[4] = {
            part.min, {part.Max().x, part.min.y}, part.Max(), {part.min.x, part.Max().y}};
        const glm::vec2 uvs[4] = {uvAt(points[0]), uvAt(points[1]), uvAt(points[2]), uvAt(points[3])};
        CanvasQuad& q = context.AddQuad(points, uvs, c, texture);
        decorate(q);
        return;
    }
    // A fan of triangles from the centre, split at the box's corners so that each lies inside it.
    const float pi = glm::pi<float>();
    // Origin 0 gives -90 degrees, the bottom, and each step adds 90. Origin 2 at amount 0.25
    // clockwise runs from 90 to 0 degrees; in a square box the corner at 45 splits it into two
    // triangles.
    const float start = (static_cast<float>(fillOrigin) - 1) * 0.5f * pi;
    const float sweep = 2 * pi * amount * (fillClockwise ? -1.f : 1.f);
    std::vector<float> angles{start};
    const glm::vec2 half = box.size * 0.5f;
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                   std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    for (float corner : cornerAngles) {
        // The corner's angle in the sweep's direction from the start.
        float rel = corner - start;
        const float dir = sweep < 0 ? -1.f : 1.f;
        rel *= dir;
        while (rel < 0) rel += 2 * pi;
        while (rel >= 2 * pi) rel -= 2 * pi;
        // A corner exactly at the start or end is left out, as it would only add an empty
        // triangle.
        if (rel > 0 && rel < std::abs(sweep)) angles.push_back(start + rel * dir);
    }
    angles.push_back(start + sweep);
    // The first and last angles stay put; only the corners between them are ordered along the
    // sweep.
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return sweep < 0 ? a > b : a < b; });
    const glm::vec2 centre = box.Center();
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        glm::vec2 a = Edge(box, angles[i]);
        glm::vec2 b = Edge(box, angles[i + 1]);
        if (sweep < 0) std::swap(a, b);  // keep every triangle counter-clockwise
        // The last point is doubled because AddQuad takes four, which makes the quad a triangle.
        const glm::vec2 points[4] = {centre, a, b, b};
        const glm::vec2 uvs[4] = {uvAt(centre), uvAt(a), uvAt(b), uvAt(b)};
        decorate(context.AddQuad(points, uvs, c, texture));
    }
}

}  // namespace

glm::vec2 Image::PreferredSize() {
    // A negative size means no opinion, and PreferredSizeOf then falls back to the size the
    // element has.
    return sprite.Valid() ? sprite.size : glm::vec2(-1, -1);
}

void EmitPicture(DrawContext& context, Rect box, const PictureLook& look, const Color& color) {
    const Sprite& sprite = look.sprite;
    if (look.preserveAspect && sprite.Valid() && sprite.size.x > 0 && sprite.size.y > 0) {
        const float aspect = sprite.size.x / sprite.size.y;
        glm::vec2 size = box.size;
        // A square sprite in a 200 by 100 box becomes 100 by 100, moved right by 50 to stay
        // centred.
        if (size.x / std::max(size.y, 1e-6f) > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        box = {box.min + (box.size - size) * 0.5f, size};
    }
    // Drawn before the picture so that the picture covers all but the strip left below it.
    if (look.lip > 0)
        EmitShape(context, {{box.min.x, box.min.y - look.lip}, box.size}, look, look.lipColor, false);
    EmitShape(context, box, look, color, true);
}

}  // namespace engine
