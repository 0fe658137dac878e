/*
 * Declares the click handlers of the help menu; the caller supplies the opener, the owner and the
 * options.
 */
#pragma once

#include "model/Options.h"

class QWidget;

namespace ui {

class AddressOpener;

// The items of "Помощь".
void MyContestHelp_Click();
void HelpOnline_Click(AddressOpener& addresses);
void MyAbout_Click(QWidget* owner, model::EnterpriseType type, model::UiLanguage language,
                   AddressOpener& addresses);

} // namespace ui
