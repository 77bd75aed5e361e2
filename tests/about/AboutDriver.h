#pragma once

// Drives the About window as a player would, through the X server: pointer
// moves, clicks and keys by xdotool, the close request of a window manager,
// and the screen's pixels.

#include "about/frmAbout.h"
#include "host/QtWindowHandle.h"
#include "tests/main_window/Waiting.h"
#include "tests/support/RecordingHostServices.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <functional>

namespace vantrel::testing {

// The recording host, also noting the owner window of each OpenDocument and
// able to fail GetAppInfo.
class AboutTestHost : public RecordingHostServices {
public:
    AppInfo GetAppInfo() override
    {
        if (failAppInfo)
            throw std::runtime_error("no program identity");
        return RecordingHostServices::GetAppInfo();
    }
    long OpenDocument(WindowHandle owner, const std::string& verb, const std::string& target,
                      const std::string& parameters, const std::string& directory, int show) override
    {
        owners << WidgetOf(owner);
        return RecordingHostServices::OpenDocument(owner, verb, target, parameters, directory, show);
    }

    bool failAppInfo = false;
    QList<QWidget*> owners;
};

// Runs xdotool; events are processed while it runs. True when it succeeded.
bool XDo(const QStringList& args);
bool PressKey(const QString& key);
// Sends WM_DELETE_WINDOW to the window, as a window manager's close box does.
bool RequestClose(QWidget* window);

// Pixels of the screen as the X server holds them.
QImage GrabScreen(const QRect& global);
QColor PixelAt(const QPoint& global);

QRect GlobalRect(const QWidget* w);
// A point of the window's own background, with no element over it, on the
// screen.
QPoint Background(const frmAbout& form);
QPoint GlobalCentre(const QWidget* w);

// Opens the About window with frmAbout::Open and runs `body` once it is shown
// and active; closes it afterwards if `body` has not. Returns once Open has
// returned.
void WhileOpen(HostServices& host, const std::function<void(frmAbout&)>& body, QWidget* parent = nullptr);

QLabel* Link(const frmAbout& form, int i);
QWidget* Element(const frmAbout& form, const char* name);
bool IsUnderlined(const frmAbout& form, int link);
QList<int> UnderlinedLinks(const frmAbout& form);

// Counts the mouse moves and paints each object receives, application-wide.
class EventCounter : public QObject {
public:
    EventCounter();
    ~EventCounter() override;
    int moves(const QObject* o) const { return moves_.value(o); }
    int paints(const QObject* o) const { return paints_.value(o); }
    // Moves the real pointer to `global` and waits until `receiver` has been
    // told of the move.
    bool MoveOnto(const QPoint& global, const QObject* receiver);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QHash<const QObject*, int> moves_;
    QHash<const QObject*, int> paints_;
};

}  // namespace vantrel::testing
