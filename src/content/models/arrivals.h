#pragma once
// The ways into a room and out of a level: lift, arrival tube, portal, swinging doors, teleport gates, and
// the barrier across an area not yet bought. Each stands on y = 0 and faces its +Z, where one comes out of
// it.

#include "engine/render/mesh_data.h"

namespace engine {
class Object;
}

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
/// The same door with its outer edge at the origin, for a pivot at the jamb, so that a door scaled down in x
/// slides into its jamb: `side` -1 for the left door (it reaches to +X), 1 for the right one.
Model ElevatorDoorAtJamb(float side);
/// A glass tube that comes out of the wall behind (-Z) at kTubeHeight, bends down and ends above a landing
/// pad round the origin, with rings of the trim colour; all opaque, in one mesh.
Model ArrivalTube(Color trim);
/// The opacity of the see-through tube's glass.
inline constexpr float kTubeGlassAlpha = .45f;
/// The same tube under `parent` as two meshes, its glass see-through so that a patient sliding down it
/// shows: the better choice where a room's patients arrive by tube.
void BuildArrivalTube(engine::Object& parent, Color trim);
/// An upright ring of light round a swirl, in the XY plane, with sparks and a lit spot on the floor in front
/// where patients step out.
Model Portal(Color glow);
/// A door leaf of `width` with its hinge at the origin and its free edge at +X: white, with a kick plate and
/// top rail of the trim, a round window and a push plate.
Model DoorLeaf(float width, Color trim);
/// An arch on two pillars over a round pad, its field and pad glowing in the colour of the level it leads to;
/// one walks through it along Z.
Model TeleportGate(Color glow);
/// Chrome posts with a red rope sagging between them, across `width` along X.
Model Barrier(float width);

}  // namespace content::models
