#include "FileMessages.h"

#include "ReasonText.h"

namespace ui {

using files::FileProblem;

namespace {

// What the clerk is told about each problem, in words without system terms.
constexpr std::array<ReasonText<FileProblem>, 13> reasons{{
    {FileProblem::NotFound, u"файл не найден"},
    {FileProblem::FolderMissing, u"папка не найдена"},
    {FileProblem::NotAFile, u"это не файл, а папка или устройство"},
    {FileProblem::TooLarge, u"файл слишком велик для файла расчета"},
    {FileProblem::SizeLimit, u"система не разрешает файлы такого размера"},
    {FileProblem::NoSpace, u"на диске нет свободного места"},
    {FileProblem::ReadOnlyMedium, u"диск доступен только для чтения"},
    {FileProblem::NoPermission, u"нет прав доступа к файлу или папке"},
    {FileProblem::NameTooLong, u"слишком длинное имя файла"},
    {FileProblem::Busy, u"файл занят другой программой"},
    {FileProblem::DeviceError, u"ошибка чтения или записи на диске"},
    {FileProblem::UnsavableCharacters, u"в тексте есть символы, которые нельзя записать в файл"},
    {FileProblem::Other, u"непредвиденная ошибка системы"},
}};

} // namespace

QString fileProblemText(FileProblem why) {
    return reasonText(reasons, why);
}

QString cannotOpenMessage(FileProblem why) {
    if (why == FileProblem::NotFound || why == FileProblem::FolderMissing)
        return QStringLiteral("Файл не найден");
    return QStringLiteral("Файл не может быть прочитан: ") + fileProblemText(why);
}

QString settingsProblemMessage(SettingsProblem problem, const QString& location) {
    const QString file = QStringLiteral("Файл настроек ") + location;
    switch (problem) {
    case SettingsProblem::KeptAside:
        return file + QStringLiteral(" поврежден; его копия сохранена как ") + location +
               QStringLiteral(".broken. Значения, которые не удалось прочитать, заменены "
                              "значениями по умолчанию: проверьте тип предприятия и опции.");
    case SettingsProblem::CannotRead:
        return file + QStringLiteral(" не удается прочитать. Программа работает с настройками по "
                                     "умолчанию и не изменяет этот файл: проверьте тип "
                                     "предприятия и опции.");
    case SettingsProblem::CannotWrite:
        return file + QStringLiteral(" не удается записать: изменения настроек не сохранятся до "
                                     "следующего запуска.");
    }
    return file;
}

QString cannotSaveMessage(FileProblem why) {
    return QStringLiteral("Сохранение не возможно: ") + fileProblemText(why);
}

} // namespace ui
