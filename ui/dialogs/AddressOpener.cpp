/*
 * Hands addresses to QDesktopServices through one function-local static object, created on the
 * first call and shared by later ones.
 */
#include "AddressOpener.h"

#include <QDesktopServices>

namespace ui {

namespace {

class DesktopAddressOpener : public AddressOpener {
public:
    void open(const QUrl& address) override { QDesktopServices::openUrl(address); }
};

} // namespace

AddressOpener& desktopAddressOpener() {
    static DesktopAddressOpener opener;
    return opener;
}

} // namespace ui
