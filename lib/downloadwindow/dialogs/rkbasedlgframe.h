#pragma once

#include "../downloadwindow_global.h"

#include <rkcore/irkskin.h>

#include <QDialog>
#include <QPointer>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
template<typename T> class RkAdWidget;

// The frame every dialog of the download window shares: a title bar (title
// and a close button), a middle and a bottom area whose contents the
// subclasses supply. Escape acts only through the close button, whose
// meaning the owner decides.
class DOWNLOADWINDOW_EXPORT RkBaseDlgFrame : public QDialog, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkBaseDlgFrame(QWidget *parent = nullptr);
    ~RkBaseDlgFrame() override;

    virtual QWidget *createMiddleContainter() = 0;
    virtual QWidget *createBottomContainter() = 0;

    // Builds the middle and bottom areas; called once by the owner.
    void init();
    void setTitleName(const QString &text);

    QWidget *widget() override;
    void loadSkin(const QVariant &style) override;

signals:
    void signalCloseWindow();

public slots:
    void on_baseCloseButton_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void createPrivateMiddle();
    void createPrivateBottom();

private:
    QLabel *m_title = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPointer<QFrame> m_midFrame;
    QPointer<QFrame> m_bottomFrame;
};

// The frame's confirmation dialog: an icon, a message, an optional check
// box and the buttons "确认" and "取消".
class DOWNLOADWINDOW_EXPORT RkDeleteDialg : public RkBaseDlgFrame
{
    Q_OBJECT

public:
    explicit RkDeleteDialg(QWidget *parent = nullptr);

    QWidget *createMiddleContainter() override;
    QWidget *createBottomContainter() override;

    bool checked() const;
    void updateCheckBox(const QString &text, bool visible);
    // Shows a message instead of the question (elided to the label unless
    // full) and hides the check box.
    void updateContents(const QString &text, bool full);

signals:
    void signalAccepted(bool ok = true);

public slots:
    void slotButtonClicked();
};

namespace downloadwindow {

using DialogWrapper = RkAdWidget<QDialog>;

// Puts a framed dialog into a new shadowed frameless wrapper: not
// resizable unless asked, dragged by its top 35 pixels, shadow blur 4 and
// margin 3, of the given size (fixed unless resizable). The wrapper owns the
// dialog.
DOWNLOADWINDOW_EXPORT DialogWrapper *wrapDialog(RkBaseDlgFrame *dialog, const QSize &size,
                                                bool resizable = false);
// A skin's style text with "url(images/...)" pointing into the current
// skin's image folder.
DOWNLOADWINDOW_EXPORT QString skinStyleText(const QVariant &style);
// The close button of a framed dialog.
DOWNLOADWINDOW_EXPORT QPushButton *closeButtonOf(QWidget *dialog);

// Runs a confirmation (or, with a message, a notice) modally over owner and
// destroys it afterwards; the answer of "确认" and the check box.
struct ConfirmResult
{
    bool accepted = false;
    bool checked = false;
};
DOWNLOADWINDOW_EXPORT ConfirmResult runConfirmation(QWidget *owner, bool closeOnSignal,
                                                    const std::function<void(RkDeleteDialg *)> &setup = {});

} // namespace downloadwindow
