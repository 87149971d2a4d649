/*
 * Opens the money case window through the screen manager, or does nothing without one.
 */
#include "progression/money_case/vip_case_controller.h"

#include "ui/overlays/money_case_overlay.h"
#include "ui/screens/tkgui.h"

void VIPCaseController::ActivateUI() {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<MoneyCaseOverlay>();
}
