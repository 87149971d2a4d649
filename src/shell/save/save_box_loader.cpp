#include "shell/save/save_box_loader.h"

#include "engine/scene/world.h"

namespace Kelvane {

SaveBox SaveBoxLoader::Load() {
    SaveBox box;
    return Load(box);
}

SaveBox& SaveBoxLoader::Load(SaveBox& box) {
    Zelmora::Prefs::ZelPlayerPrefs::Deserialize(box);
    return box;
}

void SaveBoxLoader::Write(const SaveBox& box) {
    Zelmora::Prefs::ZelPlayerPrefs::Serialize(box);
    // Saved at the end of this frame, with everything else the frame changed, so the disk never holds half
    // a frame.
    engine::World::Current().Prefs().Save();
}

}  // namespace Kelvane
