#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QColor>
#include <QPushButton>

// Skinned push button. Hover and focus make it checked, so the style sheet's
// checked look is its hover and focus look.
class VXWIDGET_EXPORT VxPushButton : public QPushButton, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    Q_PROPERTY(int raduis READ raduis WRITE setRaduis)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
public:
    explicit VxPushButton(QWidget *parent = nullptr);
    explicit VxPushButton(const QString &text, QWidget *parent = nullptr);

    void loadSkin(const QVariant &skinData) override;

    int margin() const { return m_margin; }
    int raduis() const { return m_raduis; }
    QColor bgColor() const { return m_bgColor; }
    QColor borderColor() const { return m_borderColor; }

    void setMargin(int margin);
    void setRaduis(int raduis);
    void setBgColor(const QColor &color);
    void setBorderColor(const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void init();

    int m_margin = 5;
    int m_raduis = 6;
    QColor m_bgColor;
    QColor m_borderColor = QColor(QStringLiteral("#4fb7ff"));
};
