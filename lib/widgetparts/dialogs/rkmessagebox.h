#pragma once

#include "../widgetparts_global.h"

#include <rkcore/irkskin.h>

#include <QDialog>
#include <QDialogButtonBox>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QHBoxLayout;

// The terminal's skinned message box: frameless, draggable, modal, with a
// shadow band, a title with a close button, a centred message, standard
// buttons with the terminal's texts and an optional check box.
class WIDGETPARTS_EXPORT RkMessageBox : public QDialog, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)
    Q_PROPERTY(bool checkBoxVisible READ checkBoxVisible WRITE setCheckBoxVisible NOTIFY sigCheckBoxVisibleChanged)

public:
    RkMessageBox(const QString &title, const QString &text,
                 QDialogButtonBox::StandardButtons buttons, QWidget *parent = nullptr);
    explicit RkMessageBox(QWidget *parent = nullptr);
    ~RkMessageBox() override;

    QWidget *widget() override { return this; }
    void loadSkin(const QVariant &style) override;

    void initView();
    static int information(const QString &title, const QString &text,
                           QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok);
    static int warning(const QString &title, const QString &text,
                       QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok);
    static int question(const QString &title, const QString &text,
                        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Yes | QDialogButtonBox::No);
    static int critical(const QString &title, const QString &text,
                        QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok);

    Q_INVOKABLE int exec() override;
    QPushButton *addButton(QDialogButtonBox::StandardButton button);
    QDialogButtonBox::StandardButton standardButton(QAbstractButton *button) const;
    QAbstractButton *clickedButton() const { return m_clicked; }
    void setTitle(const QString &title);
    void setText(const QString &text);
    void setTextStytle(const QString &objectName);
    void setHLineVisible(bool visible);
    void setCheckBoxText(const QString &text);
    void setCheckBoxVisible(bool visible);
    bool checkBoxVisible() const { return m_checkBoxVisible; }
    bool checkBoxChecked() const;

    QDialogButtonBox *buttonBox() const { return m_buttonBox; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentsLabel() const { return m_contentsLabel; }

signals:
    void sigCheckBoxVisibleChanged(bool visible);

private slots:
    void slotButtonClicked(QAbstractButton *button);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
    void applyTexts(QAbstractButton *button);
    void makeButtonBox(QDialogButtonBox::StandardButtons buttons);
    int execReturnCode(QAbstractButton *button) const;

    QFrame *m_baseFrame = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QLabel *m_hLine = nullptr;
    QLabel *m_contentsLabel = nullptr;
    QHBoxLayout *m_btnLayout = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QAbstractButton *m_clicked = nullptr;
    bool m_checkBoxVisible = false;
    const int m_shadowWidth = 4;
};
