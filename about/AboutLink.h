#pragma once

// A link of the About window, lblWeb(i). It looks and behaves as the label it
// is; its own class lets assistive technology be given a link with a press
// action rather than a plain text.

#include <QLabel>

namespace vantrel {

class AboutLink : public QLabel {
    Q_OBJECT

public:
    // Made without a text: a text given to QLabel's constructor is announced
    // to assistive technology before this class exists, and the link would
    // then be known as a plain label. Set the text once it is made.
    explicit AboutLink(QWidget* parent)
        : QLabel(parent)
    {
    }

signals:
    // Pressed through assistive technology. Mouse clicks are the window's.
    void Pressed();
};

}  // namespace vantrel
