#pragma once
// The hook on a money case lying in the hospital: picking it up opens the money case window.

#include "engine/scene/behaviour.h"

class VIPCaseController : public engine::Behaviour {
public:
    /// Wired to the case's take event.
    void ActivateUI();
};
