#include "hospital/cash/cash_controller.h"

#include "engine/physics/rigid_body.h"

int CashController::Value() const {
    return static_cast<int>(moneyMultiplier * static_cast<float>(moneyCount));
}

bool CashController::TryCollect() {
    // Two magnets may reach one pile in the same step; it pays the first.
    if (_collected) return false;
    _collected = true;
    return true;
}

engine::RigidBody& CashController::Body() const {
    engine::RigidBody* body = _body.Get();
    if (!body) _body = body = GetComponent<engine::RigidBody>();
    if (!body) throw std::logic_error("a cash pile needs a rigid body on its root");
    return *body;
}
