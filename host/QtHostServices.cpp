/*
 * Serves the program's desktop requests by translating them into Qt calls and turning Qt's answers
 * back into the plain types of HostServices. Methods that need an application object look for it
 * on each call and, when it is missing, skip the work or return their failure value; OpenDocument
 * throws instead. Sound requests go to the shared sounds_ member, while pumps_ tracks how deeply
 * PumpEvents is nested. Constructing an object also replaces Qt's message handler for the whole
 * process.
 */
#include "host/QtHostServices.h"

#include "design/Captions.h"
#include "design/Units.h"
#include "design/Version.h"
#include "host/FrameExtents.h"
#include "host/QtWindowHandle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include <cstdio>
#include <utility>

namespace vantrel {

namespace {

void DropNonFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Qt aborts the program once the handler returns from a fatal message, so this text is the
    // last trace of the cause.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

QMessageBox::Icon IconFor(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the box then has no
    // icon.
    return QMessageBox::NoIcon;
}

constexpr float kTwipsPerPixel = design::kTwipsPerPixel;

}  // namespace

void QtHostServices::SilenceQtDiagnostics()
{
    qInstallMessageHandler(DropNonFatalMessages);
}

QtHostServices::QtHostServices()
{
    SilenceQtDiagnostics();
}

QtHostServices::QtHostServices(QStringList soundModulePaths)
    : sounds_(std::move(soundModulePaths))
{
    SilenceQtDiagnostics();
}

QtHostServices::~QtHostServices()
{
    sounds_.Stop();
}

void QtHostServices::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title,
                                 WindowHandle owner)
{
    // Widgets need a QApplication; a QCoreApplication or QGuiApplication fails the cast and the
    // message is dropped.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QMessageBox box(IconFor(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    WidgetOf(owner));
    // Without this, Qt guesses the format and would render text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    // Runs a nested event loop until the box is closed, so timers and posted events can call back
    // into the program before this returns.
    box.exec();
}

void QtHostServices::Beep()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

void QtHostServices::PumpEvents()
{
    if (!QCoreApplication::instance())
        return;
    // Past the nesting limit the pump still repaints and runs timers, but
    // leaves input waiting, in order, for a shallower pump or the main loop.
    const PumpNesting::Scope pump(pumps_);
    if (!pump.TakesInput()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kPumpLimitMs);
        return;
    }
    // A round trip to the window system first: input it has already queued
    // for us (a click, a close request) is then on our side and runs below.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::sync();
    // The timed overload keeps dispatching while a pass still found work, so
    // events posted by the first pass (a repaint after a click) run too.
    QCoreApplication::processEvents(QEventLoop::AllEvents, kPumpLimitMs);
}

bool QtHostServices::PlayResourceSound(const std::string& name, const std::string& module, unsigned flags)
{
    // Comparing with the whole mask requires each bit of kSndResource, not just one of them. A
    // refused call still stops the current sound.
    if ((flags & kSndResource) != kSndResource || !QCoreApplication::instance()) {
        sounds_.Stop();
        return false;
    }
    return sounds_.Play(QString::fromStdString(module), QString::fromStdString(name));
}

long QtHostServices::OpenDocument(WindowHandle, const std::string& verb, const std::string& target, const std::string&,
                                  const std::string&, int)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw HostError(kOpenUnavailable, "The desktop cannot be reached: no application is running.");
    if (QString::fromStdString(verb).compare("Open", Qt::CaseInsensitive) != 0)
        return kOpenNoAssociation;
    const QString trimmed = QString::fromStdString(target).trimmed();
    const QUrl url(trimmed);
    // A target without a scheme, such as "page.html", parses as a relative URL and gives
    // kOpenNotFound.
    if (trimmed.isEmpty() || !url.isValid() || url.isRelative())
        return kOpenNotFound;
    return QDesktopServices::openUrl(url) ? kOpenSucceeded : kOpenNoAssociation;
}

std::optional<float> QtHostServices::ReadNumber(const std::string& text)
{
    const QString number = QString::fromStdString(text);
    bool ok = false;
    // Where the comma is the decimal sign, "1,5" gives 1.5 here. The ok flag, not the value, tells
    // failure from a real zero.
    float value = QLocale().toFloat(number, &ok);
    if (!ok)  // what this program writes is plain digits, readable in any locale
        value = QLocale::c().toFloat(number, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<TwipsSize> QtHostServices::ScreenSize()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QSize size = screen->size();
    // A screen of 1920 by 1080 logical pixels gives 28800 by 16200 twips.
    return TwipsSize{static_cast<float>(size.width()) * kTwipsPerPixel,
                     static_cast<float>(size.height()) * kTwipsPerPixel};
}

AppInfo QtHostServices::GetAppInfo()
{
    return AppInfo{std::string(design::kTitle), design::kVersionMajor, design::kVersionMinor, design::kVersionPatch,
                   kSoundModule};
}

void QtHostServices::ResetScreenPointer()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // Override cursors form a stack and each restore pops one, so the loop runs until none is
    // left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

FrameMargins QtHostServices::WindowFrame(WindowHandle window)
{
    // The cast is unchecked: the handle must hold a QWidget pointer or null, and null yields
    // default margins.
    QWidget* widget = WidgetOf(window);
    if (!widget)
        return {};
    const QMarginsF frame = ExpectedFrameExtents(*widget);
    return FrameMargins{frame.left(), frame.top(), frame.right(), frame.bottom()};
}

void QtHostServices::PreloadSounds()
{
    // Loads the same folder that GetAppInfo reports as the module, so sounds requested under it
    // match what was preloaded.
    if (QCoreApplication::instance())
        sounds_.Preload(kSoundModule);
}

}  // namespace vantrel
