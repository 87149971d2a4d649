/*
 * Turns a finger or held keys into a direction within the unit circle and moves the background and
 * handle to show it. Both sources end in Push, and the finger wins: keys push only while no
 * pointer holds the stick. ForceStop sets _stopped, which blocks drags and keys until a new touch
 * or a release clears it.
 */
#include "engine/widgets/joystick.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

float Joystick::Radius() const {
    // At least 1, so a background of no width cannot make Push divide by zero.
    return background ? std::max(background->GetRect().size.x * 0.5f, 1.f) : 1.f;
}

void Joystick::Start() {
    if (background) _rest = background->AnchoredPosition();
}

void Joystick::Touched() {
    _stopped = false;
    if (onTouchOneTime.HasListeners()) {
        onTouchOneTime.Raise();
        onTouchOneTime.Clear();
    }
}

void Joystick::Push(glm::vec2 offset) {
    const float radius = Radius();
    glm::vec2 input = offset / radius;
    const float length = glm::length(input);
    // With a radius of 100, an offset of (150, 0) becomes 1.5 and is cut to (1, 0). The dead zone
    // zeroes short pushes without rescaling the rest.
    if (length > 1) input /= length;
    if (length < deadZone) input = {0, 0};
    _input = input;
    if (handle) handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::Release() {
    _input = {0, 0};
    if (handle) handle->SetAnchoredPosition({0, 0});
    if (background) background->SetAnchoredPosition(_rest);
}

void Joystick::OnPointerDown(const PointerEventData& event) {
    Touched();
    if (_pointer >= 0) return;  // a second finger changes nothing
    _pointer = event.pointerId;
    if (background) background->SetScreenPosition(event.position);
    Push({0, 0});
}

void Joystick::OnDrag(const PointerEventData& event) {
    if (_stopped) return;
    // A drag by another finger still counts for DragDelta, but only the holding finger moves the
    // stick.
    _isDragged = true;
    _dragDelta = event.delta;
    if (event.pointerId != _pointer || !background) return;
    glm::vec2 local;
    if (background->ScreenToLocal(event.position, local)) Push(local);
}

void Joystick::OnPointerUp(const PointerEventData& event) {
    if (event.pointerId != _pointer) return;
    _pointer = -1;
    _stopped = false;
    Release();
}

void Joystick::ForceStop() {
    _isDragged = false;
    _dragDelta = {0, 0};
    _input = {0, 0};
    if (handle) handle->SetAnchoredPosition({0, 0});
    _stopped = true;
}

void Joystick::Update() {
    const Input& input = GetWorld().GetInput();
    const glm::vec2 keys{static_cast<float>(input.KeyHeld(Key::Right) || input.KeyHeld(Key::D)) -
                             static_cast<float>(input.KeyHeld(Key::Left) || input.KeyHeld(Key::A)),
                         static_cast<float>(input.KeyHeld(Key::Up) || input.KeyHeld(Key::W)) -
                             static_cast<float>(input.KeyHeld(Key::Down) || input.KeyHeld(Key::S))};
    const bool down = keys != glm::vec2(0);
    if (down && !_keysDown) Touched();
    if (_keysDown && !down && _pointer < 0) {
        _stopped = false;
        Release();
    }
    _keysDown = down;
    // Normalizing makes a diagonal about 0.71 on each axis, not 1; the radius is multiplied in
    // because Push divides by it.
    if (down && _pointer < 0 && !_stopped) Push(glm::normalize(keys) * Radius());

    // A drag's delta survives the first Update after it, and the next one without a new drag
    // clears it.
    if (_isDragged)
        _isDragged = false;
    else
        _dragDelta = {0, 0};
}

void Joystick::OnDisable() {
    _pointer = -1;
    _keysDown = false;
    _isDragged = false;
    _dragDelta = {0, 0};
    Release();
}

}  // namespace engine
