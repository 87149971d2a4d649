#pragma once
// The ways into a room and out of a level: lift, arrival tube, portal, swinging doors, teleport gates, and
// the barrier across an area not yet bought. Each stands on y = 0 and faces its +Z, where one comes out of
// it.

#include "engine/render/mesh_data.h"

namespace content::models {

using engine::Color;
using engine::render::Model;

/// Height of the tube's top above the floor, where a patient enters it.
inline constexpr float kTubeHeight = 3.2f;
/// Width of the lift's opening; each of its two doors covers half of it.
inline constexpr float kElevatorOpening = 1.3f;

/// A lift set in a wall: a frame of the trim colour around a dark car, without its doors.
Model ElevatorFrame(Color trim);
/// One sliding door of the lift, its middle at the origin, kElevatorOpening / 2 wide.
Model ElevatorDoor();
/// A glass tube that bends down from above onto a landing ring round the origin.
Model ArrivalTube(Color trim);
/// An upright ring of light that patients step out of.
Model Portal(Color glow);
/// A door leaf of `width` with its hinge at the origin and its free edge at +X.
Model DoorLeaf(float width, Color trim);
/// An arch over a round pad, glowing in the colour of the level it leads to.
Model TeleportGate(Color glow);
/// Posts with a rope between them, across `width` along X.
Model Barrier(float width);

}  // namespace content::models
