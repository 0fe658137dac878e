#pragma once

#include "model/Options.h"

#include <QDialog>
#include <array>
#include <cstddef>

class QLabel;
class QScrollArea;

namespace ui {

class AddressOpener;

// The labels of the About window, named after the controls they are.
enum class AboutLabel {
    lblProductName,
    Label1_0,
    lblCompanyProduct,
    Label1_1,
    Label1_2,
    Image1,
    Label5_0,
    Label5_1,
    Label4,
    Label2,
    Label3_0,
    lblVersion,
    label6,
};
inline constexpr std::size_t aboutLabelCount = static_cast<std::size_t>(AboutLabel::label6) + 1;

// frmAbout: the borderless oval window with the title, the version and the
// addresses. A click on a link opens its address and leaves the window open;
// a click anywhere else closes it.
class AboutWindow : public QDialog {
public:
    AboutWindow(QWidget* owner, model::EnterpriseType type, model::UiLanguage language,
                AddressOpener& addresses);
    ~AboutWindow() override;

    QLabel* label(AboutLabel id) const { return labels_[static_cast<std::size_t>(id)]; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Form_Load(model::EnterpriseType type, model::UiLanguage language);
    void Form_Unload();

    AddressOpener& addresses_;
    QScrollArea* scrollArea_;
    QWidget* content_;
    std::array<QLabel*, aboutLabelCount> labels_{};
};

// The title line: the civil institution's in either language, else the
// program's name in the interface language.
QString aboutTitle(model::EnterpriseType type, model::UiLanguage language);
// "Version " and the build's major.minor.patch.
QString versionLine();

} // namespace ui
