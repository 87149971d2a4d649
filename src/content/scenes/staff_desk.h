#pragma once
// The staff screen's trigger on a room's desk: once the desk is bought, stepping onto its spot opens the
// room's staff screen, and stepping off closes it.

class AssistantMenuTrigger;
class RoomLinkHub;

namespace content {

/// The trigger where the desk's price pad lay; it wakes when the desk is bought (or is found bought).
AssistantMenuTrigger& AddStaffDeskTrigger(RoomLinkHub& room);

}  // namespace content
