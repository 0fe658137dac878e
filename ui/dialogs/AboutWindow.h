#pragma once

#include "model/Options.h"

#include <QDialog>

class QLabel;
class QScrollArea;

namespace ui {

class AddressOpener;

// frmAbout: the borderless oval window with the title, the version and the
// addresses. A click on a link opens its address and leaves the window open;
// a click anywhere else closes it.
class AboutWindow : public QDialog {
public:
    AboutWindow(QWidget* owner, model::EnterpriseType type, model::UiLanguage language,
                AddressOpener& addresses);
    ~AboutWindow() override;

    QWidget* control(const QString& name) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Form_Load(model::EnterpriseType type, model::UiLanguage language);
    void Form_Unload();

    AddressOpener& addresses_;
    QScrollArea* scrollArea_;
    QWidget* content_;
};

// The title line: the civil institution's in either language, else the
// program's name in the interface language.
QString aboutTitle(model::EnterpriseType type, model::UiLanguage language);
// "Version " and the build's major.minor.patch.
QString versionLine();

} // namespace ui
