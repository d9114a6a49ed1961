#pragma once

// Internal: the frame that the message box and the confirmation dialog share
// (shadowed body, 31-pixel title strip, work area) and their dragging.

#include <QPoint>

class QDialog;
class QFrame;
class QLabel;
class QMouseEvent;
class QVBoxLayout;
class QHBoxLayout;
class QWidget;
class VxShadowFrame;

namespace vxwidget {

constexpr int kBoxTitleHeight = 31;

struct BoxFrame
{
    QVBoxLayout *outerLayout = nullptr;  // "verticalLayout_2"
    VxShadowFrame *frameMain = nullptr;  // "frame_main"
    QVBoxLayout *mainLayout = nullptr;   // "verticalLayout_3"
    QFrame *frameTitle = nullptr;        // "frame_title"
    QHBoxLayout *titleLayout = nullptr;  // "horizontalLayout"
    QLabel *labelTitle = nullptr;        // "label_title"
    QFrame *frameWork = nullptr;         // "frame_work"
    QVBoxLayout *workLayout = nullptr;   // "verticalLayout_4"
    QVBoxLayout *centreLayout = nullptr; // "verticalLayout"
    QHBoxLayout *bodyLayout = nullptr;   // "horizontalLayout_3"

    // Builds the tree on the dialog; the body widget goes into bodyLayout
    // between two spacers, the caller adds it with addBody().
    void build(QDialog *dialog);
    void addBody(QWidget *body);

    void setMargin(int margin);
    void setRadius(int radius);
    void setTitleHeight(int height);
};

// Dragging by the title strip at the top of a frameless window: a left press
// inside the strip starts it, any other press stops it.
void dragPress(QWidget *window, QMouseEvent *event, bool &dragging, QPoint &offset);
void dragMove(QWidget *window, QMouseEvent *event, bool dragging, const QPoint &offset);

} // namespace vxwidget
