#pragma once

namespace ui {

// The texts shown as they are in either interface language: the file, print
// and settings messages, the period box, the help and About windows and the
// captions that no language switch changes. Most are Russian.
struct FixedTexts {
    // Why a file could not be saved, opened or printed to, in words without
    // system terms; each follows its message.
    const char16_t* fileNotFound;
    const char16_t* folderMissing;
    const char16_t* notAFile;
    const char16_t* fileTooLarge;
    const char16_t* sizeLimit;
    const char16_t* noSpace;
    const char16_t* readOnlyMedium;
    const char16_t* noPermission;
    const char16_t* nameTooLong;
    const char16_t* fileBusy;
    const char16_t* deviceError;
    const char16_t* unsavableCharacters;
    const char16_t* foreignLink;
    const char16_t* otherFileProblem;
    // Why the printer took no report.
    const char16_t* queueStopped;
    const char16_t* notAccepting;
    const char16_t* printerMissing;
    const char16_t* printNotAllowed;
    const char16_t* printerFailed;
    // The messages that a reason follows.
    const char16_t* cannotSave;
    const char16_t* cannotOpen;
    const char16_t* cannotPrint;
    const char16_t* openNotFound;             // instead of a reason when nothing is at the path
    const char16_t* unsavableCharactersFound; // followed by the characters
    const char16_t* unsavableCharacter;       // %1: one of them
    const char16_t* unsavableInRow;           // %1: the row as the clerk counts, %2: the field
    const char16_t* unsavableCodePoint;       // %1: where, %2: the code point in hexadecimal
    // The fields as the message names them.
    const char16_t* startDateName;
    const char16_t* endDateName;
    const char16_t* coefficientName;
    const char16_t* calendarResultName;
    const char16_t* preferentialResultName;
    const char16_t* noteName;
    const char16_t* employeeNameName;
    const char16_t* replaceFile; // %1: the file's path
    const char16_t* replaceLink; // %1: the link's path, %2: the file it leads to
    // %1: the settings file's path.
    const char16_t* settingsKeptAside;
    const char16_t* settingsCannotRead;
    const char16_t* settingsCannotWrite;
    // The file and print dialogs.
    const char16_t* saveFileTitle;
    const char16_t* openFileTitle;
    const char16_t* settingsTitle;
    const char16_t* worksheetFilter;
    const char16_t* allFilesFilter;
    const char16_t* printTitle;
    const char16_t* noPrinterTitle;
    const char16_t* pdfFilter;
    // The period box; its "Continue" where Qt's texts are in neither language.
    const char16_t* periodErrorTitle;
    const char16_t* periodError;
    const char16_t* periodErrorRow; // %1: the row as the clerk counts rows
    const char16_t* continueButton;
    const char16_t* helpTitle;
    const char16_t* helpTextName; // what a screen reader calls the help text
    const char16_t* noteStoreButton;
    const char16_t* rowNumberHeading; // of the copied table
    // Captions of the composition that no language sets, named after their
    // control or menu item, and the compact layout's short headings.
    const char16_t* text7;
    const char16_t* command3;
    const char16_t* monit640;
    const char16_t* lang;
    const char16_t* russian;
    const char16_t* ukraine;
    const char16_t* tekData;
    const char16_t* compactLabel1;
    const char16_t* compactLabel2;
    // A civil institution's captions; the force structures' are the Russian
    // language's own.
    const char16_t* civilTitle;
    const char16_t* civilLabel6;
    const char16_t* civilLabel9_0;
    const char16_t* civilLabel9_1;
    // The About window.
    const char16_t* authorCaption;
    const char16_t* translatorCaption;
    const char16_t* description;
    const char16_t* platformLine;
    const char16_t* versionLine; // %1.%2.%3: the version's numbers
    const char16_t* linkTooltip;
    const char16_t* mailTooltip;
};

inline constexpr FixedTexts fixedTexts{
    .fileNotFound = u"файл не найден",
    .folderMissing = u"папка не найдена",
    .notAFile = u"это не файл, а папка или устройство",
    .fileTooLarge = u"файл слишком велик для файла расчета",
    .sizeLimit = u"система не разрешает файлы такого размера",
    .noSpace = u"на диске нет свободного места",
    .readOnlyMedium = u"диск доступен только для чтения",
    .noPermission = u"нет прав доступа к файлу или папке",
    .nameTooLong = u"слишком длинное имя файла",
    .fileBusy = u"файл занят другой программой",
    .deviceError = u"ошибка чтения или записи на диске",
    .unsavableCharacters = u"в тексте есть символы, которые нельзя записать в файл",
    .foreignLink = u"ссылка принадлежит другому пользователю",
    .otherFileProblem = u"непредвиденная ошибка системы",
    .queueStopped = u"принтер остановлен",
    .notAccepting = u"принтер не принимает задания",
    .printerMissing = u"принтер не найден",
    .printNotAllowed = u"нет прав на печать на этом принтере",
    .printerFailed = u"принтер сообщил об ошибке",
    .cannotSave = u"Сохранение не возможно: ",
    .cannotOpen = u"Файл не может быть прочитан: ",
    .cannotPrint = u"Печать не возможна: ",
    .openNotFound = u"Файл не найден",
    .unsavableCharactersFound = u"Сохранение не возможно: эти символы нельзя записать в файл:",
    .unsavableCharacter = u" «%1»",
    .unsavableInRow = u"строка %1, %2",
    .unsavableCodePoint = u"\n%1: U+%2",
    .startDateName = u"начало периода",
    .endDateName = u"конец периода",
    .coefficientName = u"коэффициент",
    .calendarResultName = u"календарный",
    .preferentialResultName = u"льготный",
    .noteName = u"примечание",
    .employeeNameName = u"фамилия, имя, отчество",
    .replaceFile = u"Файл %1 существует. Заменить новым файлом?",
    .replaceLink = u"Файл %1 является ссылкой на %2. Заменить?",
    .settingsKeptAside = u"Файл настроек %1 поврежден; его копия сохранена как %1.broken. "
                         u"Значения, которые не удалось прочитать, заменены значениями по "
                         u"умолчанию: проверьте тип предприятия и опции.",
    .settingsCannotRead = u"Файл настроек %1 не удается прочитать. Программа работает с "
                          u"настройками по умолчанию и не изменяет этот файл: проверьте тип "
                          u"предприятия и опции.",
    .settingsCannotWrite = u"Файл настроек %1 не удается записать: изменения настроек не "
                           u"сохранятся до следующего запуска.",
    .saveFileTitle = u"Сохранить файл",
    .openFileTitle = u"Открыть файл",
    .settingsTitle = u"Настройки",
    .worksheetFilter = u"pzm (*.pzm)",
    .allFilesFilter = u"Все файлы (*.*)",
    .printTitle = u"Печать",
    .noPrinterTitle = u"Принтер не найден. Сохранить отчет в файл PDF",
    .pdfFilter = u"PDF (*.pdf)",
    .periodErrorTitle = u"Ошибка!",
    .periodError = u"Ошибка. Неверно введен период.",
    .periodErrorRow = u"Неверно введен период в строке %1",
    .continueButton = u"Continue",
    .helpTitle = u"Помощь",
    .helpTextName = u"Текст помощи",
    .noteStoreButton = u"Ввести",
    .rowNumberHeading = u"№",
    .text7 = u"00 лет 00 \r\nмесяцев 00 \r\nдней\r\n",
    .command3 = u"Data",
    .monit640 = u"640*480",
    .lang = u"Язык",
    .russian = u"Русский",
    .ukraine = u"Украинский",
    .tekData = u"Текущая дата",
    .compactLabel1 = u"Нач. периода",
    .compactLabel2 = u"Кон. периода",
    .civilTitle = u"Расчет стажа работы",
    .civilLabel6 = u"Итого стаж работы -",
    .civilLabel9_0 = u"календарный",
    .civilLabel9_1 = u"льготный",
    .authorCaption = u"Автор программы",
    .translatorCaption = u"Перевод на украинский язык",
    .description =
        u"Программа предназначена для помощи работнику отдела кадров при расчете стажа работы "
        u"(выслуги лет) сотрудника. Программа может быть применена как для расчета стажа "
        u"сотрудника на гражданском предприятии, так и для расчета выслуги лет военнослужащих, "
        u"сотрудников ВС, МВД, МЧС, ФСБ и приравненных к ним категорий.",
    .platformLine = u"for Windows 95/98/NT/ME/Y2K/XP",
    .versionLine = u"Version %1.%2.%3",
    .linkTooltip = u"Нажми сюда.",
    .mailTooltip = u"По всем вопросам, для внесения предложений для критики и по другим "
                   u"вопросам пишите по этому адресу.",
};

} // namespace ui
