#pragma once

#include "../login_global.h"

#include <rkcore/irkskin.h>

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

namespace Ui {
class RkCheckDialog;
}

// The small frameless question box of the data terminal: a title line, a
// message, "是" and "否" and a close button. showCheckDialog() asks and
// answers true only for "是"; the setters turn a hand-built dialog into a
// one-button notice. Styled by the skin's "login/closeDialog.css".
class LOGIN_EXPORT RkCheckDialog : public QDialog, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkCheckDialog(QWidget *parent = nullptr);
    ~RkCheckDialog() override;

    // Runs a frameless, movable question modally; true only when the user
    // pressed the OK button.
    static bool showCheckDialog(QWidget *parent, QString title, const QString &message);

    void setTextContents(const QString &title, const QString &message);
    void setOkBtnText(const QString &text);
    void setCancelBtnText(const QString &text);
    void setOkBtnVisible(bool visible);
    void setCancelBtnVisible(bool visible);
    // A notice: OK reads "关闭" and Cancel is hidden.
    void setTipDlgState();
    // Adds delta to the left, right and bottom margins (the top stays).
    void adustContentsMargin(int delta);
    // Centres the dialog on the reference's geometry, or on the desktop for
    // none.
    void moveToCenter(QWidget *reference);
    // Where a window of this size lands centred on an area (integer halves
    // truncated toward zero).
    static QPoint centeredPosition(const QRect &area, const QSize &size);

    QWidget *widget() override { return this; }

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_closeBtnInGXCheckDlg_clicked();

private:
    std::unique_ptr<Ui::RkCheckDialog> ui;
};
