/*
 * Makes the second name with CreateHardLinkW, which takes the new name before the existing one.
 */
#include "HardLink.h"
#include "WindowsPath.h"

#include <windows.h>

namespace files {

bool hardLink(const QString& existing, const QString& newName) {
    return CreateHardLinkW(windowsPath(newName).c_str(), windowsPath(existing).c_str(), nullptr) !=
           0;
}

} // namespace files
