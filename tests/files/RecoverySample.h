#pragma once

#include "files/RecoveryFormat.h"

// A worksheet with what the window can hold: Cyrillic, line breaks in a note,
// a typed interval, the file in force.
inline files::RecoveryContent recoverySample() {
    files::RecoveryContent content;
    content.employeeName = u"Сидоров Петр\r\nИванович";
    content.inputMode = model::InputMode::Interval;
    content.filePath = QStringLiteral("/home/clerk/Расчеты/sidorov.pzm");
    content.writtenAt = 1797600000123;
    content.rows[0] = {u"01.09.1990", u"17.03.2004", u"1.5", u"Завод\r\nинженер", u"05-00-00"};
    content.rows[29] = {u"01.01.2020", u"", u"", u"\"; ~~ ;-*-*", u""};
    return content;
}
