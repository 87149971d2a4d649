/*
 * Gathers pointer and key events as they arrive and turns the pointer ones into a snapshot per
 * frame. The event calls change the live list; BeginFrame gives each live pointer one phase and
 * fills the list that Pointers and Find answer from. Keys have no snapshot, so KeyHeld changes at
 * once.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::PointerDown(int id, glm::vec2 position) {
    // An entry that has ended but awaits its last report does not count, so a finger can press
    // again at once and two entries then share the id.
    for (Live& l : _live)
        if (l.pointer.id == id && !l.ended) return;
    Live l;
    l.pointer.id = id;
    l.pointer.position = l.pointer.pressPosition = l.lastFramePosition = position;
    _live.push_back(l);
}

void Input::PointerMove(int id, glm::vec2 position) {
    for (Live& l : _live)
        if (l.pointer.id == id && !l.ended) {
            l.pointer.position = position;
            l.moved = true;
        }
}

void Input::PointerUp(int id, glm::vec2 position) {
    for (Live& l : _live)
        if (l.pointer.id == id && !l.ended) {
            l.pointer.position = position;
            l.ended = true;
        }
}

void Input::SetKey(Key key, bool down) {
    _keys[static_cast<int>(key)] = down;
}

void Input::ReleaseAll() {
    for (Live& l : _live) l.ended = true;
    for (bool& k : _keys) k = false;
}

void Input::BeginFrame() {
    // A pointer that went down and up between two frames still shows once, as Began, then as Ended.
    std::erase_if(_live, [](const Live& l) { return l.endReported; });
    _frame.clear();
    for (Live& l : _live) {
        Pointer p = l.pointer;
        p.delta = p.position - l.lastFramePosition;
        if (l.began) {
            p.phase = PointerPhase::Began;
            // Movement between the press and this first frame is in no delta; it shows as position
            // minus pressPosition.
            p.delta = {0, 0};
            l.began = false;
        } else if (l.ended) {
            p.phase = PointerPhase::Ended;
            l.endReported = true;
        } else {
            p.phase = l.moved ? PointerPhase::Moved : PointerPhase::Stationary;
        }
        l.moved = false;
        l.lastFramePosition = p.position;
        _frame.push_back(p);
    }
}

// The result points into the frame's list, so it must not be kept past the next BeginFrame.
const Pointer* Input::Find(int id) const {
    for (const Pointer& p : _frame)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace engine
