#pragma once

#include "panel/AboutHover.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <array>

class QLabel;
class QPushButton;

namespace vantrel {

class HostServices;

// The About window: program name and version, the maker's credits and three
// links handed to the desktop. Built anew at every opening, modal, and
// discarded when it closes.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    // Builds a window, loads it, shows it modally and returns once it has
    // closed; the window does not outlive the call.
    static void Open(HostServices& host, QWidget* parent);

    explicit frmAbout(HostServices& host, QWidget* parent = nullptr);

    // Centres the window on the screen and fills in the icon and the version
    // line. Runs once, before the window is shown.
    void Load();

    // The window's outer left and top edges in twips, fraction included.
    float LeftTwips() const { return left_; }
    float TopTwips() const { return top_; }

    // The elements a screen reader finds, in reading order: by their design
    // place, top to bottom and left to right, decorations left out.
    const QList<QWidget*>& ReadingOrder() const { return readingOrder_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // What a mouse move over an element does to the links.
    struct Watched {
        about::MoveRole role;
        int link;  // i of lblWeb(i), for links
    };

    void BuildElements();
    void AddOwnCaption();
    QWidget* MakeButton(const about::Element& e);
    QWidget* MakeLabel(const about::Element& e);
    QWidget* MakeImage(const about::Element& e);
    QWidget* MakeFill(const about::Element& e);
    void Watch(QWidget* w, const about::Element& e);
    void CentreOnScreen();
    void ShowVersion();
    void AddBuildNumber();
    about::Underlines Underlined() const;
    void ShowUnderlines(const about::Underlines& underlines);
    void Moved(about::MoveRole role, int link = -1);
    void ClickLink(int link);

    HostServices& host_;
    QPushButton* cmdOK_ = nullptr;
    QLabel* lblApp_ = nullptr;
    QLabel* img1_ = nullptr;
    std::array<QLabel*, 3> lblWeb_{};
    QList<QWidget*> readingOrder_;
    QHash<const QObject*, Watched> watched_;
    int pressedLink_ = -1;
    float left_;
    float top_;
};

}  // namespace vantrel
