#pragma once

// Tabs and frames of the trading pages: a tab bar with five size policies
// and style types, its tab widget, a frame with a one-colour border on
// chosen sides, and a section heading.

#include <TradeKit/tradekit_global.h>

#include <vxskin/ihskin.h>

#include <QColor>
#include <QFontMetrics>
#include <QFrame>
#include <QTabBar>
#include <QTabWidget>

class QLabel;

class TRADEKIT_EXPORT DazazaTabBar : public QTabBar, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(QString styleType READ styleType WRITE setStyleType)
public:
    class TRADEKIT_EXPORT TabStyleType
    {
    public:
        static const QString Normal;
        static const QString Order;
        static const QString Transparent;
    };
    enum TabResizePolicy { FixedTabSize = 0, ShareParentWidth = 1, GrowWithText = 2, ShrinkToText = 3, FitText = 4 };

    explicit DazazaTabBar(QWidget *parent = nullptr);

    void SetTabSize(const QSize &size);
    void SetTabSizePolicy(int policy);
    QString styleType() const { return m_styleType; }
    void setStyleType(const QString &type);
    void loadSkin(const QVariant &skinData) override;
    int totalWidth() const { return calcTotalWidth(); }

public slots:
    void updateWidth();

signals:
    void signalTabClicked();

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void tabInserted(int index) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int calcTotalWidth() const;

    int m_policy = FixedTabSize;
    QSize m_tabSize;
    QSize m_defaultSize = QSize(80, 20);
    QFontMetrics m_metrics;
    QString m_styleType = QStringLiteral("normal");
};

class TRADEKIT_EXPORT DazazaTabWidget : public QTabWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit DazazaTabWidget(QWidget *parent = nullptr);

    void SetTabStyleType(const QString &type);
    void SetTabSize(const QSize &size);
    void SetTabSizePolicy(int policy);
    DazazaTabBar *getTabBar() const;
    void setDazazaTabBar(QTabBar *bar);
    void loadSkin(const QVariant &skinData) override;

signals:
    void signalSizeChanged(const QSize &size);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

class TRADEKIT_EXPORT DazazaFramedFrame : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(int borderSize READ borderSize WRITE setBorderSize)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
public:
    explicit DazazaFramedFrame(QWidget *parent = nullptr);

    void SetFrameSide(int sides);
    void setBorderSize(int size) { m_borderSize = size; }
    int borderSize() const { return m_borderSize; }
    void setBorderColor(const QColor &colour) { m_borderColour = colour; }
    QColor borderColor() const { return m_borderColour; }
    void loadSkin(const QVariant &skinData) override;

private:
    void rebuildStyleSheet();
    int m_borderSize = 1;
    QColor m_borderColour;
    int m_sides = 0;
};

class TRADEKIT_EXPORT DazazaSubTitleWidget : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit DazazaSubTitleWidget(QWidget *parent = nullptr);

    void SetTitle(const QString &title);
    void SetSubTitle(const QString &subTitle);
    QString GetSubTitle() const;
    void loadSkin(const QVariant &skinData) override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_subTitle = nullptr;
};
