/*
 * Carries out the help menu's choices, passing the opener on to whatever leads to an address.
 */
#include "HelpMenu.h"

#include "AboutWindow.h"
#include "AddressOpener.h"
#include "BuildInfo.h"
#include "HelpWindow.h"

namespace ui {

void MyContestHelp_Click() {
    HelpWindow::showOne();
}

void HelpOnline_Click(AddressOpener& addresses) {
    addresses.open(QUrl(QString::fromUtf16(build::helpOnlineUrl)));
}

void MyAbout_Click(QWidget* owner, model::EnterpriseType type, model::UiLanguage language,
                   AddressOpener& addresses) {
    AboutWindow about(owner, type, language, addresses);
    // Blocks until the window closes, so the local object outlives its use.
    about.exec();
}

} // namespace ui
