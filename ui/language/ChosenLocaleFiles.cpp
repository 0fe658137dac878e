/*
 * Slips a proxy between Qt's file model and its dialog that rewrites only the displayed size and
 * date and passes everything else through.
 */
#include "ChosenLocaleFiles.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace ui {

namespace {

// The columns of QFileSystemModel that it writes in the system's locale.
constexpr int sizeColumn = 1;
constexpr int dateColumn = 3;

class ChosenLocaleFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const int column = index.column();
        // Other roles, other columns and any source that is not a file system model keep Qt's own
        // answer.
        if (role != Qt::DisplayRole || !files || (column != sizeColumn && column != dateColumn))
            return QIdentityProxyModel::data(index, role);
        // The index belongs to the proxy; the file model understands only its own.
        const QModelIndex file = mapToSource(index);
        if (column == dateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        // Folders show no size.
        return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
    }
};

} // namespace

void showFilesInTheChosenLocale(QFileDialog& dialog) {
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new ChosenLocaleFileModel(&dialog));
}

} // namespace ui
