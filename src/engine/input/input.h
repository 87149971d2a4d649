#pragma once
// Pointers and keys. Screen points are pixels from the bottom left. The mouse acts as one finger.

#include <glm/vec2.hpp>
#include <vector>

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended };

struct Pointer {
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    PointerPhase phase = PointerPhase::Began;
};

enum class Key { Up, Down, Left, Right, W, A, S, D, Escape, Space, Count };

class Input {
public:
    // Fed by the app from window events, or by a playtest.
    void PointerDown(int id, glm::vec2 position);
    void PointerMove(int id, glm::vec2 position);
    void PointerUp(int id, glm::vec2 position);
    void SetKey(Key key, bool down);
    /// Lets go of every pointer and key (focus lost, app paused).
    void ReleaseAll();

    /// Called by the World at the start of a frame: events since the last frame become this frame's pointers.
    void BeginFrame();

    /// This frame's pointers, in the order they went down.
    const std::vector<Pointer>& Pointers() const { return _frame; }
    const Pointer* Find(int id) const;
    bool KeyHeld(Key key) const { return _keys[static_cast<int>(key)]; }
    /// Pixels of the screen, which the app keeps up to date.
    glm::vec2 ScreenSize() const { return _screen; }
    void SetScreenSize(glm::vec2 size) { _screen = size; }

private:
    struct Live {
        Pointer pointer;
        bool down = true;
        bool began = true;
        bool moved = false;
        bool ended = false;
        bool endReported = false;
        glm::vec2 lastFramePosition{0};
    };
    std::vector<Live> _live;
    std::vector<Pointer> _frame;
    bool _keys[static_cast<int>(Key::Count)] = {};
    glm::vec2 _screen{828, 1792};
};

}  // namespace engine
