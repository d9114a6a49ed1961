#pragma once

// Small widgets of the login part: the frameless message dialog of the
// registration and password-recovery steps, the page of the login screen's
// sliding banner, and the system settings panel offered before login.

#include "../appcore_global.h"

#include <TradeKit/boxes/dazazaexecwidget.h>
#include <vxskin/ihskin.h>

#include <QDialog>
#include <QLabel>
#include <QPoint>

class QPushButton;
class DazazaRadioGroup;
class DazazaSubTitleWidget;

// The trading widget library exports a warning dialog of the same name with
// its own layout and style sheet; this one lives in its own namespace.
namespace LoginUi {

class APPCORE_EXPORT warningDialog : public QDialog, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit warningDialog(QWidget *parent = nullptr);

    void setWarningText(const QString &text);
    void setButtonText(const QString &text);
    void loadSkin(const QVariant &skinData) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *m_text = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_ensure = nullptr;
    bool m_dragging = false;
    QPoint m_pressPos;
    QPoint m_windowPos;
};

} // namespace LoginUi

// A banner page: a picture file stretched over the whole label, or (kind 1)
// one line of red text elided to the label's width.
class APPCORE_EXPORT AnimationLabel : public QLabel
{
    Q_OBJECT
public:
    AnimationLabel(const QString &text, int kind, QWidget *parent = nullptr);

    int kind() const { return m_kind; }

signals:
    void signalAnimationFinished();

public slots:
    void slotAnimationFinshed();
    void setNetworkPic(const QString &szUrl);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_picture;
    QString m_fullText;
    int m_kind = 0;
};

// The "系统设置" panel: a font-size choice that needs a restart to apply.
class APPCORE_EXPORT LoginSystemSettingPanel : public DazazaExecWidget
{
    Q_OBJECT
public:
    explicit LoginSystemSettingPanel(QWidget *parent = nullptr);
    ~LoginSystemSettingPanel() override;

    DazazaRadioGroup *fontSizeGroup() const { return m_fontSize; }

protected:
    QSize fixedSize() override;
    QString title() override;

private slots:
    void slotFontSizeChanged(const QVariant &data, const QVariant &formalData);

private:
    DazazaSubTitleWidget *m_subTitle = nullptr;
    DazazaRadioGroup *m_fontSize = nullptr;
};
