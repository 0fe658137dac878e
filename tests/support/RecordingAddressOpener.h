#pragma once

#include "ui/dialogs/AddressOpener.h"

#include <QList>

// Keeps the addresses it was asked to open, and opens none.
class RecordingAddressOpener : public ui::AddressOpener {
public:
    QList<QUrl> opened;
    void open(const QUrl& address) override { opened.append(address); }
};
