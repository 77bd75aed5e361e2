#pragma once

// A small caption bar drawn by the About window itself, for desktops where
// the frame around it would be Qt's own: natively on Wayland Qt frames every
// window with minimise and maximise buttons, which a fixed tool window must
// not have. The bar shows the window's title and a close box; dragging it
// moves the window.

#include <QWidget>

namespace vantrel {

class AboutCaption : public QWidget {
public:
    static constexpr int kHeight = 18;

    // Laid across the top of `window`, `kHeight` pixels high.
    explicit AboutCaption(QWidget* window);

    QRect CloseBox() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool closePressed_ = false;
};

// Whether the running platform frames windows through Qt itself.
bool NeedsOwnCaption();

}  // namespace vantrel
