/*
 * Sets the toast's text before showing it; without a toast nothing happens.
 */
#include "template/core/panel_links.h"

#include "template/core/menu.h"

namespace Kelvane {

void ShowPopupNotify(const std::string& text) {
    if (auto notify = FindController<IPopupNotify>()) {
        notify->SetDescription(text);
        notify->Show();
    }
}

}  // namespace Kelvane
