#pragma once

#include "shell/save/save_box.h"

namespace Kelvane {

class SaveBoxLoader {
public:
    /// A new box with the defaults, read from the store; a missing entry keeps its default.
    static SaveBox Load();
    /// Reads the stored entries into the box; a missing entry leaves its field as it was.
    static SaveBox& Load(SaveBox& box);
    /// Stores the box and has the store saved with this frame.
    static void Write(const SaveBox& box);
};

}  // namespace Kelvane
