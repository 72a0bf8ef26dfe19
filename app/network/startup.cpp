// Program start: data folder set-up, the splash window and the product-mode choice window.
#include "app/network/startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QTranslator>
#include <QVBoxLayout>

#include "core/version.h"
#include "gui/fonts.h"
#include "gui/instancelock.h"
#include "gui/palette16.h"
#include "gui/twips.h"

namespace kelvo::gui {

namespace {

// The splash picture: its size (pixels) and what it shows in place of a drawn picture.
constexpr int kSplashWidthPx = 480;
constexpr int kSplashHeightPx = 300;
constexpr double kSplashTitlePt = 20;
constexpr double kSplashVersionPt = 10;
constexpr int kSplashMarginPx = 12;
const QString kSplashPictureText =
    QStringLiteral("ＫＥＬＶＯ-１\n\n雨水流出抑制施設の総合設計\n横越流式調節池の設計");

// The mode-choice buttons: font size (points), height and margins (pixels).
constexpr double kModeButtonPt = 14;
constexpr int kModeButtonHeightPx = 80;
constexpr int kModeMarginPx = 40;
constexpr int kModeSpacingPx = 40;

// The highlight of the button of the mode in force.
constexpr int kHighlightEntry = kPaletteLightGreen;

// Moves `w` so that its frame is centred on its screen's available area.
void CenterOnScreen(QWidget& w)
{
    QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = w.frameGeometry();  // a window's pos() is its frame's top-left corner
    w.move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace

// --- The data folder ---------------------------------------------------------------------------

QString DocumentsPath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    if (!QFileInfo(documents).isDir()) QDir().mkpath(documents);
    return documents;
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

bool PrepareDataFolder(Model& m)
{
    return PrepareDataFolder(m, DocumentsPath(), ProgramFolder());
}

bool PrepareDataFolder(Model& m, const QString& documentsPath, const QString& programFolder)
{
    return PrepareDataFolderIn(m, documentsPath.toStdString(), programFolder.toStdString());
}

std::string SecondInstanceMessage(const QString& programFileName)
{
    const QString name = QFileInfo(programFileName).completeBaseName().toUpper();
    return kSecondInstanceHead + name.toStdString() + kSecondInstanceTail;
}

// --- Qt's own texts ----------------------------------------------------------------------------

QTranslator* InstallQtTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

// --- The splash window -------------------------------------------------------------------------

KelvoGamen::KelvoGamen(Model& m, Prompt& prompt, InstanceLock& lock, int delayMs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KelvoGamen"));

    // 1., 2. A second running instance is refused; the program starts in the first product mode.
    if (!SplashLoad(m, prompt, lock.tryLock(), SecondInstanceMessage(QCoreApplication::applicationFilePath()))) {
        refused_ = true;
        return;
    }

    // 3. The picture fills the window.
    picture_ = new QLabel(kSplashPictureText, this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFont(UiFont(kGothicFace, kSplashTitlePt));
    picture_->setAutoFillBackground(true);
    QPalette pal = picture_->palette();
    pal.setColor(QPalette::Window, Palette16(kPaletteBlue));
    pal.setColor(QPalette::WindowText, Palette16(kPaletteBrightWhite));
    picture_->setPalette(pal);
    picture_->setGeometry(0, 0, kSplashWidthPx, kSplashHeightPx);
    setFixedSize(kSplashWidthPx, kSplashHeightPx);

    // 4. The version line over the picture.
    version_ = new QLabel(QString::fromStdString(VersionLine(kVersionMajor, kVersionMinor, kVersionRevision)),
                          picture_);
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setFont(UiFont(kGothicFace, kSplashVersionPt));
    version_->setPalette(pal);
    version_->adjustSize();
    version_->move(kSplashWidthPx - version_->width() - kSplashMarginPx,
                   kSplashHeightPx - version_->height() - kSplashMarginPx);

    // 5. Centred on the screen.
    CenterOnScreen(*this);

    // precise timers: a coarse one may fire up to 5 % of its interval early or late
    delayMs_ = delayMs;
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(delayMs);
    connect(timer_, &QTimer::timeout, this, &KelvoGamen::delayTimedOut);
    fallback_ = new QTimer(this);
    fallback_->setSingleShot(true);
    fallback_->setTimerType(Qt::PreciseTimer);
    fallback_->setInterval(2 * delayMs);
    connect(fallback_, &QTimer::timeout, this, &KelvoGamen::finish);
}

QString KelvoGamen::versionText() const
{
    return version_ ? version_->text() : QString();
}

bool KelvoGamen::counting() const { return timer_ && timer_->isActive(); }

int KelvoGamen::exec()
{
    if (refused_) return QDialog::Rejected;  // nothing is shown; the caller ends the program
    return QDialog::exec();
}

void KelvoGamen::reject()
{
    // The splash goes only by its timer (Escape and the window manager's close do nothing).
}

void KelvoGamen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (refused_) return;
    if (!activated_) {
        activated_ = true;
        setWindowTitle(kAppTitle);
    }
    // The show event comes before the window system maps the window: the delay starts once the
    // window is exposed. Should it never be, the splash still goes after twice its delay.
    QWindow* window = windowHandle();
    if (!window || timer_->isActive() || watching_) return;
    if (window->isExposed()) {
        startDelay();
        return;
    }
    watching_ = true;
    window->installEventFilter(this);
    fallback_->start();
}

bool KelvoGamen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watching_ && watched == windowHandle() && windowHandle()->isExposed()) {
        watching_ = false;
        watched->removeEventFilter(this);
        fallback_->stop();
        startDelay();
    }
    return QDialog::eventFilter(watched, event);
}

void KelvoGamen::startDelay()
{
    exposed_.start();
    timer_->start(delayMs_);
}

void KelvoGamen::delayTimedOut()
{
    // the delay is measured on the monotonic clock: should the timer fire early, it waits the rest
    constexpr qint64 kNsPerMs = 1000000;
    const qint64 restNs = static_cast<qint64>(delayMs_) * kNsPerMs - exposed_.nsecsElapsed();
    if (restNs > 0) {
        timer_->start(static_cast<int>((restNs + kNsPerMs - 1) / kNsPerMs));
        return;
    }
    finish();
}

void KelvoGamen::finish()
{
    timer_->stop();
    fallback_->stop();
    unsetCursor();
    accept();
}

// --- The product-mode choice -------------------------------------------------------------------

Ke1Ke2Menu::Ke1Ke2Menu(Model& m, QWidget* parent) : QDialog(parent), choice_(m)
{
    setObjectName(QStringLiteral("Ke1Ke2Menu"));
    setWindowTitle(kModeChoiceCaption);
    setWindowIcon(QApplication::windowIcon());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kModeMarginPx, kModeMarginPx, kModeMarginPx, kModeMarginPx);
    layout->setSpacing(kModeSpacingPx);
    layout->addStretch();
    const QString captions[2] = {kModeChoiceNetworkButton, kModeChoiceLateralButton};
    for (int k = 0; k < 2; ++k) {
        const int button = k + 1;
        auto* b = new QPushButton(captions[k], this);
        b->setObjectName(QStringLiteral("Command%1").arg(button));
        b->setFont(UiFont(kGothicFace, kModeButtonPt));
        b->setMinimumHeight(kModeButtonHeightPx);
        b->setAutoDefault(false);
        b->setAutoFillBackground(true);
        // the press already moves the highlight, before the click chooses
        connect(b, &QPushButton::pressed, this, [this, button] {
            choice_.press(button);
            showHighlight();
        });
        connect(b, &QPushButton::clicked, this, [this, button] { choose(button); });
        layout->addWidget(b);
        buttons_[k] = b;
    }
    layout->addStretch();

    choice_.load();
    showHighlight();
    resize(sizeHint().width(), Twips::ToPixels(kModeChoiceHeightTwips));
    CenterOnScreen(*this);
}

void Ke1Ke2Menu::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    resize(width(), Twips::ToPixels(kModeChoiceHeightTwips));
    CenterOnScreen(*this);
}

void Ke1Ke2Menu::showHighlight()
{
    for (int k = 0; k < 2; ++k) {
        QPalette pal = buttons_[k]->palette();
        pal.setColor(QPalette::Button,
                     choice_.highlighted() == k + 1 ? Palette16(kHighlightEntry) : palette().color(QPalette::Window));
        buttons_[k]->setPalette(pal);
    }
}

void Ke1Ke2Menu::choose(int button)
{
    choice_.choose(button);
    showHighlight();
    accept();
}

}  // namespace kelvo::gui
