#pragma once

// Internal: the settings, parts and move/resize state of VxDialog.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class VxDialog;
class VxShadowFrame;

class VxDialogPrivate : public QObject
{
public:
    VxDialogPrivate(VxDialog *dialog, const QString &title, bool closeOnCloseButton,
                    int buttonsShown, bool titleShown, bool shadow, int placement);

    // Edge resizing needs mouse tracking on everything under the pointer and
    // the dialog's filter on the frames around the content.
    void setResizeFlag(bool resizable);

    VxDialog *dialog;
    QString title;
    int buttonsShown;
    bool closeOnCloseButton;
    bool titleShown;
    bool shadow;
    bool resizable = false;
    VxShadowFrame *shadowMainFrame = nullptr;
    QFrame *plainMainFrame = nullptr;
    QFrame *titleFrame = nullptr;
    QFrame *workFrame = nullptr;
    QPointer<QWidget> content;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    int placement;
    QRect lastGeometry;
    int defaultFocusButton = 0;
    bool moving = false;
    QPoint dragOffset;
    bool resizing = false;
    QPoint lastMousePos;
    QLabel *titleLabel = nullptr;

    // Layouts and the remaining parts of the form.
    QVBoxLayout *mainLayout = nullptr;  // "verticalLayout_3"
    QHBoxLayout *titleLayout = nullptr; // "horizontalLayout"
    QVBoxLayout *workLayout = nullptr;  // "verticalLayout_2"
    QPushButton *freshButton = nullptr;
    QPushButton *closeButton = nullptr;
    int edgeMask = 0;
};
