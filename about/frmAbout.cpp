#include "about/frmAbout.h"

#include "about/AboutAccessible.h"
#include "about/AboutCaption.h"
#include "about/AboutLink.h"
#include "assets/images/Assets.h"
#include "design/Skipping.h"
#include "host/QtWindowHandle.h"
#include "panel/AboutHover.h"
#include "panel/AboutLayout.h"
#include "panel/AboutRules.h"

#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

namespace {

using about::Element;
using about::Fit;
using about::Ink;
using about::Kind;
using about::kTwipsPerPixel;

using about::Px;

QRect ToRect(const about::Box& b)
{
    return {b.x, b.y, b.w, b.h};
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QFont FontOf(const about::Face& face)
{
    QFont font(QString::fromLatin1(face.family));
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    return font;
}

void SetTextColour(QWidget* w, Ink ink)
{
    QColor colour;
    switch (ink) {
    case Ink::Black:
        colour = QColor(0, 0, 0);
        break;
    case Ink::White:
        colour = QColor(255, 255, 255);
        break;
    case Ink::Blue:
        colour = QColor(0, 0, 255);
        break;
    default:
        return;  // the system's window text colour: the palette's own
    }
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

QPalette::ColorRole FillRole(Ink ink)
{
    switch (ink) {
    case Ink::ButtonShadow:
        return QPalette::Dark;
    case Ink::ButtonHighlight:
        return QPalette::Light;
    default:
        return QPalette::Button;
    }
}

// A label sized to its text, placed as panel/AboutRules.h says; its top
// stays where it is (below the window's own caption bar where it has one).
void FitToText(QLabel* label, const Element& e)
{
    label->adjustSize();
    const about::Box box = about::FittedBox(e, {label->width(), label->height()});
    label->move(box.x, label->y());
}

constexpr const Element& Named(std::string_view name)
{
    for (const Element& e : about::kElements)
        if (name == e.name)
            return e;
    throw "no such element";  // refused at compile time
}
constexpr const Element& kAppLabel = Named("lblApp");

}  // namespace

void frmAbout::Open(HostServices& host, QWidget* parent)
{
    frmAbout form(host, parent);
    form.Load();
    form.exec();
}

frmAbout::frmAbout(HostServices& host, QWidget* parent)
    : QDialog(parent),
      host_(host),
      left_(about::kDesignLeftTwips),
      top_(about::kDesignTopTwips)
{
    // Before anything of the window is announced to assistive technology.
    InstallAboutAccessibility();
    // A fixed tool window: small caption with a close box only, no taskbar button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(about::kClientWidthTwips), Px(about::kClientHeightTwips));
    setWindowTitle(QString::fromUtf8(about::text::kCaption));
    setWindowIcon(QIcon(assets::DocumentIcon()));
    setFont(FontOf(about::kTahoma));
    setBackgroundRole(QPalette::Base);  // the system window colour
    setAutoFillBackground(true);
    setMouseTracking(true);
    move(Px(about::kDesignLeftTwips), Px(about::kDesignTopTwips));

    BuildElements();
    if (NeedsOwnCaption())
        AddOwnCaption();
    cmdOK_->setFocus();
}

// Without a frame from the desktop the window carries its caption bar
// itself, above the client area, which keeps its size and its contents.
void frmAbout::AddOwnCaption()
{
    // Without the caption and button hints, which would bring Qt's frame back.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + AboutCaption::kHeight);
    setFixedSize(width(), height() + AboutCaption::kHeight);
    new AboutCaption(this);
}

void frmAbout::BuildElements()
{
    std::array<QWidget*, about::kElements.size()> made{};
    // Built from back to front, each new element raised over those before it.
    for (auto it = about::kElements.rbegin(); it != about::kElements.rend(); ++it) {
        const Element& e = *it;
        QWidget* w = nullptr;
        switch (e.kind) {
        case Kind::Button:
            w = MakeButton(e);
            break;
        case Kind::Label:
        case Kind::Link:
            w = MakeLabel(e);
            break;
        case Kind::Image:
            w = MakeImage(e);
            break;
        case Kind::Line:
        case Kind::Band:
            w = MakeFill(e);
            break;
        }
        w->setObjectName(QString::fromLatin1(e.name));
        w->raise();
        made[static_cast<std::size_t>(&e - about::kElements.data())] = w;
        // A text says it labels the window, which reads them all as its
        // description (AboutAccessible).
        if (!about::Decorative(e) && e.kind == Kind::Label)
            static_cast<QLabel*>(w)->setBuddy(this);
    }
    for (int i : about::ReadingOrder())
        readingOrder_.append(made[static_cast<std::size_t>(i)]);
}

QWidget* frmAbout::MakeButton(const Element& e)
{
    cmdOK_ = new QPushButton(QString::fromUtf8(e.text), this);
    cmdOK_->setFont(FontOf(e.face));
    cmdOK_->setDefault(true);  // Enter; Esc is the dialog's own reject
    cmdOK_->setFocusPolicy(Qt::StrongFocus);
    cmdOK_->setGeometry(ToRect(about::DesignBox(e)));
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    Watch(cmdOK_, e);
    return cmdOK_;
}

QWidget* frmAbout::MakeLabel(const Element& e)
{
    QLabel* label = nullptr;
    if (e.kind == Kind::Link) {
        auto* link = new AboutLink(this);
        link->setText(QString::fromUtf8(e.text));
        connect(link, &AboutLink::Pressed, this, [this, i = e.linkIndex] { ClickLink(i); });
        label = link;
    } else {
        label = new QLabel(QString::fromUtf8(e.text), this);
    }
    label->setTextFormat(Qt::PlainText);
    // Text in the window text colour, not in the text colour that the
    // window's background role would pick.
    label->setForegroundRole(QPalette::WindowText);
    label->setFont(FontOf(e.face));
    SetTextColour(label, e.ink);
    label->setGeometry(ToRect(about::DesignBox(e)));
    if (e.fit == Fit::Fixed) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        label->setAlignment((e.fit == Fit::ToTextCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        FitToText(label, e);
    }

    if (e.kind == Kind::Link) {
        label->setProperty("tag", QString::fromUtf8(e.target));
        label->setCursor(assets::AboutHandCursor(assets::PixelScale(devicePixelRatio())));
        lblWeb_[e.linkIndex] = label;
    } else if (&e == &kAppLabel) {
        lblApp_ = label;
    }
    Watch(label, e);
    return label;
}

QWidget* frmAbout::MakeImage(const Element& e)
{
    img1_ = new QLabel(this);
    img1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    img1_->setGeometry(ToRect(about::DesignBox(e)));
    Watch(img1_, e);
    return img1_;
}

QWidget* frmAbout::MakeFill(const Element& e)
{
    auto* w = new QWidget(this);
    w->setBackgroundRole(FillRole(e.ink));
    w->setAutoFillBackground(true);
    // Bands and lines let the pointer through: a move over them is a move
    // over the window's background.
    w->setAttribute(Qt::WA_TransparentForMouseEvents, about::PassesPointerThrough(e));
    w->setGeometry(ToRect(about::DesignBox(e)));  // a line one pixel wide, both end points drawn
    return w;
}

void frmAbout::Watch(QWidget* w, const Element& e)
{
    w->setMouseTracking(true);
    // Moves the element does not use must not reach the window's background.
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->installEventFilter(this);
    watched_.insert(w, Watched{about::MoveRoleOf(e), e.linkIndex});
}

void frmAbout::Load()
{
    CentreOnScreen();
    // The icon at its own size, enlarged pixel by pixel on a scaled display.
    Skipping([this] {
        img1_->setPixmap(
            assets::PixelScaled(windowIcon().pixmap(img1_->size(), 1.0), assets::PixelScale(devicePixelRatio())));
    });
    Skipping([this] { ShowVersion(); });
    Skipping([this] { setWindowIcon(QIcon()); });
    Skipping([this] { AddBuildNumber(); });
}

void frmAbout::CentreOnScreen()
{
    const auto screen = host_.ScreenSize();
    if (!screen)
        return;  // no screen known: the design place stays
    // The outer size counts the frame the desktop will draw, asked for
    // before the window shows so that it opens in its place.
    const FrameMargins frame = host_.WindowFrame(HandleOf(this));
    const QSizeF outer(width() + frame.left + frame.right, height() + frame.top + frame.bottom);
    const about::PlaceTwips place = about::CentredPlace(screen->width, screen->height, outer.width(), outer.height());
    left_ = place.left;
    top_ = place.top;
    // move() places the frame's corner while the window has no counterpart
    // on the desktop yet; asking for the frame makes one, and from then on
    // move() places the client area's corner, inside the frame.
    QPointF corner(left_ / kTwipsPerPixel, top_ / kTwipsPerPixel);
    if (testAttribute(Qt::WA_WState_Created))
        corner += QPointF(frame.left, frame.top);
    move(static_cast<int>(std::lround(corner.x())), static_cast<int>(std::lround(corner.y())));
}

void frmAbout::ShowVersion()
{
    const AppInfo info = host_.GetAppInfo();
    lblApp_->setText(Text(about::VersionLine(info.title, info.major, info.minor)));
    FitToText(lblApp_, kAppLabel);
}

void frmAbout::AddBuildNumber()
{
    const AppInfo info = host_.GetAppInfo();
    if (info.revision == 0)
        return;
    lblApp_->setText(Text(about::WithBuildNumber(lblApp_->text().toStdString(), info.revision)));
    FitToText(lblApp_, kAppLabel);
}

bool frmAbout::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Skipping([this] { host_.ResetScreenPointer(); });
    return QDialog::event(e);
}

void frmAbout::mouseMoveEvent(QMouseEvent* e)
{
    // Over the background, or over a band or line the pointer passes through.
    Moved(about::MoveRole::ClearsLinks);
    QDialog::mouseMoveEvent(e);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* e)
{
    const auto found = watched_.constFind(watched);
    if (found == watched_.constEnd())
        return QDialog::eventFilter(watched, e);
    const Watched& w = *found;

    switch (e->type()) {
    case QEvent::MouseMove:
        Moved(w.role, w.link);
        break;
    case QEvent::MouseButtonPress:
        if (w.role == about::MoveRole::Link && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            pressedLink_ = w.link;
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // The second click of a double-click is not a click.
        if (w.role == about::MoveRole::Link)
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (w.role == about::MoveRole::Link && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            const bool clicked = about::LinkClicked(
                pressedLink_, w.link,
                lblWeb_[w.link]->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()));
            pressedLink_ = -1;
            if (clicked)
                ClickLink(w.link);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

about::Underlines frmAbout::Underlined() const
{
    about::Underlines underlines{};
    for (int i = 0; i < about::kLinkCount; ++i)
        underlines[static_cast<std::size_t>(i)] = lblWeb_[i]->font().underline();
    return underlines;
}

// Only a link whose underline changes gets a new font, and so a repaint.
void frmAbout::ShowUnderlines(const about::Underlines& underlines)
{
    for (int i = 0; i < about::kLinkCount; ++i) {
        QLabel* label = lblWeb_[i];
        const bool underlined = underlines[static_cast<std::size_t>(i)];
        if (label->font().underline() == underlined)
            continue;
        QFont font = label->font();
        font.setUnderline(underlined);
        label->setFont(font);
    }
}

void frmAbout::Moved(about::MoveRole role, int link)
{
    ShowUnderlines(about::AfterMove(Underlined(), role, link));
}

void frmAbout::ClickLink(int link)
{
    about::LinkOutcome outcome;
    try {
        const std::string target = lblWeb_[link]->property("tag").toString().toStdString();
        outcome.result = host_.OpenDocument(HandleOf(this), "Open", target, {}, {}, kShowMaximized);
    } catch (const HostError& error) {
        outcome.threw = true;
        outcome.errorNumber = error.number();
        outcome.errorText = error.text();
    }

    Skipping([&] {
        if (const std::optional<std::string> message = about::LinkFailureMessage(outcome))
            host_.ShowMessage(*message, MessageIcon::Stop, about::text::kWebAccess, HandleOf(this));
    });
    ShowUnderlines({});
}

}  // namespace vantrel
