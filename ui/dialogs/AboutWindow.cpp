/*
 * Builds the modal about window from one table of controls. The constructor turns each row into a
 * label placed in a scrolled content widget, then Form_Load fills in the title and version, fits
 * the window to the screen and cuts it to an ellipse. Form_Load has to come last, because it looks
 * its labels up in the array the loop fills. Links and the picture accept their own mouse events
 * and pass a URL to the address opener, while a left release elsewhere travels up to the window
 * and closes it.
 */
#include "AboutWindow.h"

#include "AddressOpener.h"
#include "BuildInfo.h"
#include "ui/language/FixedTexts.h"
#include "ui/language/LanguageText.h"
#include "ui/window/Fonts.h"
#include "ui/window/PressableLabel.h"
#include "ui/window/ProgramIcon.h"
#include "ui/window/ScreenPlacement.h"
#include "ui/window/Twips.h"
#include "worksheet/WindowCaption.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <functional>

namespace ui {

namespace {

using model::EnterpriseType;
using model::UiLanguage;

// Places and sizes here and in the table are in twips, 1440 to the inch: at 96 dots per inch 15
// twips make a pixel, so the window is 465 by 422 pixels.
constexpr int left = 5955, top = 2610;
constexpr int windowWidth = 6975, windowHeight = 6330;

const QColor plainColour(128, 255, 255);
const QColor linkColour(255, 255, 0);

constexpr FontSpec titleFont{Face::CourierNew, 15.75, true};
constexpr FontSpec textFont{Face::CourierNew, 9.75, true};
constexpr FontSpec descriptionFont{Face::CourierNew, 9.75, false, true};
constexpr FontSpec platformFont{Face::CourierNew, 12, true};
constexpr FontSpec linkFont{Face::MsSansSerif, 8.25, true, false, true};

// Plain rows become ordinary labels, the other two kinds become LinkLabels; only Link takes the
// link colour.
enum class Kind { Plain, Link, Picture };
// Where a link leads; Nowhere for the plain texts.
enum class Target { Nowhere, ProgramSite, AuthorSite, Mail };

// One row of the table below. The members with defaults stand last so that a plain text's row can
// stop after its font.
struct AboutControl {
    AboutLabel id;
    const char* name;
    Kind kind;
    // Relative to the content widget. A text without fixedSize keeps only its place from here,
    // since adjustSize replaces the width and height.
    int left, top, width, height;
    const char16_t* text;
    FontSpec font;
    Target target = Target::Nowhere;
    // Centred and wrapped in the size given; the other texts take the size of their text.
    bool fixedSize = false;
    const char16_t* tooltip = fixedTexts.linkTooltip;
    // Grows from the centre of its place, for a text that sits on the window's axis.
    bool keepsCentre = false;
};

// The rows must follow the order of AboutLabel. The title and the version are empty here because
// Form_Load writes them, and Image1 because it shows a pixmap.
constexpr AboutControl controls[] = {
    {AboutLabel::lblProductName, "lblProductName", Kind::Plain, 1200, 540, 4290, 345, u"",
     titleFont, Target::Nowhere, true},
    {AboutLabel::Label1_0, "Label1(0)", Kind::Plain, 840, 1200, 1800, 240, fixedTexts.authorCaption,
     textFont},
    {AboutLabel::lblCompanyProduct, "lblCompanyProduct", Kind::Plain, 2520, 1440, 3600, 240,
     build::authorName, textFont},
    {AboutLabel::Label1_1, "Label1(1)", Kind::Plain, 840, 1680, 3120, 240,
     fixedTexts.translatorCaption, textFont},
    {AboutLabel::Label1_2, "Label1(2)", Kind::Plain, 2520, 1920, 3360, 240, build::translatorName,
     textFont},
    {AboutLabel::Image1, "Image1", Kind::Picture, 720, 2280, 1740, 600, u"", textFont,
     Target::ProgramSite, true},
    {AboutLabel::Label5_0, "Label5(0)", Kind::Link, 2640, 2280, 2175, 195, build::programSiteUrl,
     linkFont, Target::ProgramSite},
    {AboutLabel::Label5_1, "Label5(1)", Kind::Link, 2640, 2640, 2295, 195, build::authorSiteUrl,
     linkFont, Target::AuthorSite},
    {AboutLabel::Label4, "Label4", Kind::Plain, 540, 3000, 6015, 1815, fixedTexts.description,
     descriptionFont, Target::Nowhere, true},
    {AboutLabel::Label2, "Label2", Kind::Plain, 1320, 5040, 4500, 270, fixedTexts.platformLine,
     platformFont},
    {AboutLabel::Label3_0, "Label3(0)", Kind::Plain, 1560, 5460, 2040, 240, build::placeDateLine,
     textFont},
    {AboutLabel::lblVersion, "lblVersion", Kind::Plain, 3720, 5460, 840, 240, u"", textFont},
    {AboutLabel::label6, "label6", Kind::Link, 2880, 5880, 1260, 195, build::contactMail, linkFont,
     Target::Mail, false, fixedTexts.mailTooltip, true},
};

// Indexed by its ids: an entry out of place does not compile.
constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < std::size(controls); ++i)
        if (static_cast<std::size_t>(controls[i].id) != i)
            return false;
    // Catches a row missing at the end, which the loop alone would let through: twelve rows in
    // order still fall short of the thirteen ids.
    return std::size(controls) == aboutLabelCount;
}
static_assert(inIdOrder());

QUrl address(Target target) {
    switch (target) {
    case Target::ProgramSite:
        return QUrl(QString::fromUtf16(build::programSiteUrl));
    case Target::AuthorSite:
        return QUrl(QString::fromUtf16(build::authorSiteUrl));
    case Target::Mail:
        return QUrl(QStringLiteral("mailto:") + QString::fromUtf16(build::contactMail));
    case Target::Nowhere:
        break;
    }
    // Reached for Nowhere, with an empty URL. The constructor asks only for links and the picture,
    // whose rows all name a target.
    return {};
}

// Takes its clicks itself, so that they do not reach the window and close
// it; Tab reaches it and Enter opens it as well.
class LinkLabel : public PressableLabel {
public:
    LinkLabel(QWidget* parent, std::function<void()> open)
        : PressableLabel(parent, QAccessible::Link) {
        onClick = std::move(open);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Accepting the press makes this label receive the release too; an ignored press would pass to
    // the parents, and the release after it would close the window.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        // Letting go outside the label cancels the click. The release was accepted above in either
        // case, so the window stays open.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick();
    }
};

// Qt keeps override cursors on a stack for the whole application and one restore removes one of
// them, so two that were set take two rounds.
void restoreArrowPointer() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

QString aboutTitle(EnterpriseType type, UiLanguage language) {
    return type == EnterpriseType::Civil
               ? QString::fromUtf16(fixedTexts.civilTitle)
               : QString::fromStdU16String(worksheet::windowCaption(language));
}

// Each arg fills the lowest-numbered placeholder still left, so the order of the calls decides
// which number goes where.
QString versionLine() {
    return fixedText(&FixedTexts::versionLine)
        .arg(build::versionMajor)
        .arg(build::versionMinor)
        .arg(build::versionPatch);
}

// The opener is kept by reference and must outlive the window.
AboutWindow::AboutWindow(QWidget* owner, EnterpriseType type, UiLanguage language,
                         AddressOpener& addresses)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), addresses_(addresses) {
    setObjectName("frmAbout");
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    setPalette(p);
    setAutoFillBackground(true);

    const Twips twips(screen()->logicalDotsPerInch());
    // Only a first place: Form_Load reads it back through pos() and may shift it to fit the
    // screen.
    move(twips.toPixels(left), twips.toPixels(top));

    // The controls scroll inside the window where the screen is too small for it.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Without this role the viewport would not take the highlight colour set as the window colour
    // above.
    scrollArea_->viewport()->setBackgroundRole(QPalette::Window);
    // Made without a parent because setWidget takes ownership of it; the labels are its children
    // and go with it.
    content_ = new QWidget;
    scrollArea_->setWidget(content_);

    for (const AboutControl& c : controls) {
        QLabel* label = nullptr;
        if (c.kind == Kind::Plain) {
            label = new QLabel(content_);
        } else {
            const QUrl target = address(c.target);
            // The URL is captured by value, since the local one ends with this pass of the loop.
            label = new LinkLabel(content_, [this, target] { addresses_.open(target); });
            label->setCursor(Qt::PointingHandCursor);
            label->setToolTip(QString::fromUtf16(c.tooltip));
        }
        label->setObjectName(c.name);
        labels_[static_cast<std::size_t>(c.id)] = label;
        // Set before adjustSize below, which measures the text in this font.
        label->setFont(makeFont(c.font));
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, c.kind == Kind::Link ? linkColour : plainColour);
        label->setPalette(lp);
        label->setGeometry(twips.rect(c.left, c.top, c.width, c.height));
        if (c.kind == Kind::Picture) {
            // The icon keeps its proportions inside the picture's place.
            const int side = label->height();
            // A square as high as the place: at 96 dots per inch Image1 is 116 by 40 pixels, so a
            // 40 pixel icon is centred in it.
            label->setPixmap(programPicture({side, side}));
            label->setAlignment(Qt::AlignCenter);
        } else {
            label->setText(QString::fromUtf16(c.text));
        }
        // Fixed texts wrap inside their place and free texts shrink or grow to their content. The
        // picture is fixed but not plain, so it passes both branches untouched.
        if (c.fixedSize && c.kind == Kind::Plain) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setWordWrap(true);
        } else if (!c.fixedSize) {
            // Taken before the resize moves it. At 96 dots per inch label6 starts at 192 and is 84
            // wide, which gives a centre of 233; a text 100 pixels wide then starts at 183.
            const QPoint centre = label->geometry().center();
            label->adjustSize();
            if (c.keepsCentre)
                label->move(centre.x() - label->width() / 2, label->y());
        }
    }
    Form_Load(type, language);
}

// Unloading hangs on destruction, not on close(), so it happens once however the window was ended.
AboutWindow::~AboutWindow() {
    Form_Unload();
}

void AboutWindow::Form_Load(EnterpriseType type, UiLanguage language) {
    const QString title = aboutTitle(type, language);
    label(AboutLabel::lblProductName)->setText(title);
    // No title bar shows it, but the window manager and a screen reader name the window by it.
    setWindowTitle(title);
    setAccessibleName(title);

    // The ellipse inscribed in the window's rectangle; nothing outside it is
    // drawn or takes a click. On a screen too small for the whole window it
    // is cut to the screen, without the oval that would hide the corners.
    const Twips twips(screen()->logicalDotsPerInch());
    const int w = twips.toPixelsHalfEven(windowWidth);
    const int h = twips.toPixelsHalfEven(windowHeight);
    content_->setFixedSize(w, h);
    // Starts from the place the constructor chose; the result may be moved, made smaller, or both.
    const QRect placed =
        keepInsideAvailableArea(QRect(pos(), QSize(w, h)), {screen()->availableGeometry()});
    setFixedSize(placed.size());
    move(placed.topLeft());
    // Needs the size fixed just above. The content keeps its full size, so a smaller window
    // scrolls over it.
    scrollArea_->setGeometry(rect());
    // Only the size is compared: a window that was merely moved keeps its oval.
    if (placed.size() == QSize(w, h))
        setMask(QRegion(0, 0, w, h, QRegion::Ellipse));

    QLabel* version = label(AboutLabel::lblVersion);
    version->setText(versionLine());
    // The constructor sized this label for an empty text, so it must be measured again or the
    // version would be cut off.
    version->adjustSize();
    restoreArrowPointer();
}

void AboutWindow::Form_Unload() {
    restoreArrowPointer();
}

// Ends the modal loop on a left release that no link has accepted; other buttons do nothing.
void AboutWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        close();
}

} // namespace ui
