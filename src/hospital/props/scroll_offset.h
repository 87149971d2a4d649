#pragma once
// The offset of a scrolling surface (water in the pipes, the chill zone's TV picture): it runs between 1 and
// 2, which shows the same as its fraction on a repeating pattern.

/// Advances an offset by speed x frame time, kept between 1 and 2.
float ScrollOffset(float offset, float speed, float dt);
