/*
 * Wraps the advanced offset for steps below 1: 2.1 becomes 1.1, 0.9 becomes 1.9.
 */
#include "hospital/props/scroll_offset.h"

float ScrollOffset(float offset, float speed, float dt) {
    float value = offset + speed * dt;
    if (value > 1) value -= 1;
    if (value < 1) value += 1;
    return value;
}
