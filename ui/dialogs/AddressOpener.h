#pragma once

#include <QUrl>

namespace ui {

// Opens a web or "mailto:" address with the desktop's default program.
// Whether that worked is of no interest to the caller.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    virtual void open(const QUrl& address) = 0;
};

// The desktop's own opener; one for the whole program.
AddressOpener& desktopAddressOpener();

} // namespace ui
