#include "about/AboutCaption.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace vantrel {

AboutCaption::AboutCaption(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("caption"));
    setGeometry(0, 0, window->width(), kHeight);
    // Like a frame, the bar is not part of the window's own surface: mouse
    // moves over it reach nothing beneath.
    setAttribute(Qt::WA_NoMousePropagation);
    QFont font = window->font();
    font.setBold(true);
    setFont(font);
}

QRect AboutCaption::CloseBox() const
{
    return {width() - 16, 2, 14, 14};
}

void AboutCaption::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        update();  // the bar shows whether the window is the active one
}

// Flat colours and lines on whole pixels: crisp at any whole scale.
void AboutCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool active = window()->isActiveWindow();
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    painter.fillRect(rect(), palette().color(group, active ? QPalette::Highlight : QPalette::Mid));

    painter.setPen(palette().color(group, active ? QPalette::HighlightedText : QPalette::Window));
    const QRect text(2, 0, CloseBox().left() - 4, height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));

    // The close box: a one-pixel border filled rather than stroked, and a
    // cross whose strokes run through pixel centres.
    const QRect box = CloseBox();
    painter.fillRect(box, palette().color(QPalette::Dark));
    painter.fillRect(box.adjusted(1, 1, -1, -1), palette().color(QPalette::Button));
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.0));
    const QRectF cross = QRectF(box.adjusted(4, 4, -5, -5)).translated(0.5, 0.5);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
}

void AboutCaption::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    closePressed_ = CloseBox().contains(event->position().toPoint());
    if (!closePressed_ && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void AboutCaption::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool close = closePressed_ && CloseBox().contains(event->position().toPoint());
    closePressed_ = false;
    if (close)
        window()->close();
}

bool NeedsOwnCaption()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace vantrel
