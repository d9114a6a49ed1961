#pragma once

// The push buttons of the trading pages. Their look comes from the style
// sheet "TradeKit/DazazaPushButton.css", which selects on class, object name
// and the string properties below; the classes draw nothing themselves.

#include <TradeKit/idazazashortcut.h>
#include <TradeKit/tradekit_global.h>

#include <vxskin/ihskin.h>

#include <QPixmap>
#include <QPushButton>

class TRADEKIT_EXPORT DazazaPushButton : public QPushButton, public IHSkin, public IDazazaShortCut
{
    Q_OBJECT
    Q_INTERFACES(IHSkin IDazazaShortCut)
    Q_PROPERTY(QString styleType READ styleType WRITE setStyleType)
    Q_PROPERTY(QPixmap iconUrl READ iconUrl WRITE setIconUrl)
public:
    class TRADEKIT_EXPORT BtnStyleType
    {
    public:
        static const QString Buy;
        static const QString Dock;
        static const QString Framed;
        static const QString Highlight;
        static const QString Icon;
        static const QString LeftTab;
        static const QString Lock;
        static const QString Normal;
        static const QString Order;
        static const QString OrderTab;
        static const QString Question;
        static const QString Sell;
        static const QString Tab;
        static const QString Text;
        static const QString TransTab;
        static const QString Underlined;
        static const QString close;
    };
    enum DelayMode { IgnoreRepeat = 0, DisableUntilReset = 1, DisableUntilTimeOut = 2 };
    enum DockType { DockExport = 0, DockRefresh = 1, DockCopy = 2, DockHelp = 3 };

    explicit DazazaPushButton(QWidget *parent = nullptr);
    explicit DazazaPushButton(const QString &text, QWidget *parent = nullptr);
    ~DazazaPushButton() override;

    void setStyleType(const QString &type);
    QString styleType() const { return m_styleType; }
    void setIconUrl(const QPixmap &icon);
    QPixmap iconUrl() const { return m_icon; }
    void setTextCompact(bool compact);
    void setEnterClickOpen(bool on) { m_enterClick = on; }
    bool enterClickOPen() const { return m_enterClick; }
    void SetMode(DelayMode mode) { m_delayMode = mode; }
    void SetDelayInterval(int ms) { m_delayInterval = ms; }
    void SetTimeOut(int ms) { m_timeOut = ms; }
    void Reset();
    static DazazaPushButton *GetDockPushButton(DockType type);

    void loadSkin(const QVariant &skinData) override;
    bool ProcessShortCutKey(QKeyEvent *event) override;

protected:
    // Stores text and re-polishes when it differs from stored.
    void repolishProperty(QString &stored, const QString &value);

private slots:
    void slotClicked();

private:
    void init();
    QString m_styleType;
    QPixmap m_icon;
    bool m_enterClick = false;
    DelayMode m_delayMode = IgnoreRepeat;
    int m_delayInterval = 200;
    int m_timeOut = 10000;
    bool m_compact = false;
};

class TRADEKIT_EXPORT DazazaIconButton : public DazazaPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString iconStyleType READ iconStyleType WRITE setIconStyleType)
public:
    class TRADEKIT_EXPORT IconBtnStyleType
    {
    public:
        static const QString Add;
        static const QString Batch;
        static const QString Copy;
        static const QString Delete;
        static const QString Download;
        static const QString Export;
        static const QString Help;
        static const QString Import;
        static const QString Refresh;
        static const QString Search;
        static const QString SelectDate;
        static const QString Setting;
        static const QString ToLeft;
        static const QString ToRight;
        static const QString Update;
    };
    explicit DazazaIconButton(QWidget *parent = nullptr);
    explicit DazazaIconButton(const QString &text, QWidget *parent = nullptr);
    void setIconStyleType(const QString &type);
    QString iconStyleType() const { return m_iconStyleType; }

private:
    QString m_iconStyleType;
};

class TRADEKIT_EXPORT DazazaIconTextButton : public DazazaPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString iconTextStyleType READ iconTextStyleType WRITE setIconTextStyleType)
public:
    explicit DazazaIconTextButton(QWidget *parent = nullptr);
    explicit DazazaIconTextButton(const QString &text, QWidget *parent = nullptr);
    void setIconTextStyleType(const QString &type) { m_iconTextStyleType = type; }
    QString iconTextStyleType() const { return m_iconTextStyleType; }

private:
    QString m_iconTextStyleType;
};

class TRADEKIT_EXPORT DazazaCountDownButton : public DazazaPushButton
{
public:
    explicit DazazaCountDownButton(QWidget *parent = nullptr);
    explicit DazazaCountDownButton(const QString &viewText, QWidget *parent = nullptr);
    // Seconds; a length below 1 counts as 1.
    void SetCountDown(int seconds);
    void SetCountShown(bool shown);
    void SetViewText(const QString &text);
    void Start();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void refreshCaption();
    int m_timerId = 0;
    int m_length = 10;
    int m_remaining = 10;
    bool m_countShown = true;
    QString m_viewText;
};

class TRADEKIT_EXPORT DazazaAlgoOperateButton : public DazazaIconButton
{
    Q_OBJECT
    Q_PROPERTY(QString algoOperate READ algoOperate WRITE setAlgoOperate)
public:
    class TRADEKIT_EXPORT AlgoOperStyleType
    {
    public:
        static const QString Pause;
        static const QString Resume;
        static const QString Stop;
    };
    explicit DazazaAlgoOperateButton(QWidget *parent = nullptr);
    void setAlgoOperate(const QString &operate);
    QString algoOperate() const { return m_algoOperate; }

private:
    QString m_algoOperate;
};
