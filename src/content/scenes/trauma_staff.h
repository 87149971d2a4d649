#pragma once
// Trauma's staff in the first level: the room's hub over its bunk and spawner, a staff desk by the bunk with
// four assistants in scrubs, hired as the saves say, who take the waiting patients and cure them on their
// own.

namespace engine {
class Object;
}
class LevelLinkHub;

namespace content {

/// The room hub, the staff manager and its assistants, after the ward and the stands are in `stage`.
void AddTraumaStaff(engine::Object& stage, LevelLinkHub& hub);

}  // namespace content
