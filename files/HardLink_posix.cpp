/*
 * Makes the second name with link, which fails rather than replace an existing newName.
 */
#include "HardLink.h"

#include <QFile>
#include <unistd.h>

namespace files {

bool hardLink(const QString& existing, const QString& newName) {
    return link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) ==
           0;
}

} // namespace files
