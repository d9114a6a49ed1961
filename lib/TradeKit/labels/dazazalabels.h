#pragma once

// The labels of the trading pages: colour labels (market colours, explicit
// colours, click signals) with four presets, hint and tip labels, a label
// that elides, a label that rolls a long content, and a number label.

#include <TradeKit/tradekit_global.h>

#include <TradeUtils/tradeutilsdefine.h>
#include <vxskin/ihskin.h>

#include <QColor>
#include <QLabel>
#include <QMap>

class QTimer;

class TRADEKIT_EXPORT DazazaColorLabel : public QLabel, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit DazazaColorLabel(QWidget *parent = nullptr);
    explicit DazazaColorLabel(const QString &text, QWidget *parent = nullptr);

    void SetColorMode(int mode);
    int colorMode() const { return m_mode; }
    void SetColor(const QColor &colour);
    void SetColorMap(const QMap<int, QColor> &map) { m_colours = map; }
    void ClearColorMap() { m_colours.clear(); }
    void loadSkin(const QVariant &skinData) override;

signals:
    void signalLabelPressed();
    void signalLabelClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void init();
    void applyModeColour();
    QMap<int, QColor> m_colours;
    int m_mode = -99;
};

class TRADEKIT_EXPORT DazazaAlgoStateColorLabel : public DazazaColorLabel
{
public:
    explicit DazazaAlgoStateColorLabel(QWidget *parent = nullptr);
    explicit DazazaAlgoStateColorLabel(const QString &text, QWidget *parent = nullptr);
    void SetAlgoState(const QString &state);
};

class TRADEKIT_EXPORT DazazaErrorLabel : public DazazaColorLabel
{
    Q_OBJECT
public:
    explicit DazazaErrorLabel(QWidget *parent = nullptr);
    explicit DazazaErrorLabel(const QString &text, QWidget *parent = nullptr);
};

class TRADEKIT_EXPORT DazazaWarningLabel : public DazazaColorLabel
{
    Q_OBJECT
public:
    explicit DazazaWarningLabel(QWidget *parent = nullptr);
    explicit DazazaWarningLabel(const QString &text, QWidget *parent = nullptr);
};

class TRADEKIT_EXPORT DazazaInfoLabel : public DazazaColorLabel
{
    Q_OBJECT
public:
    explicit DazazaInfoLabel(QWidget *parent = nullptr);
    explicit DazazaInfoLabel(const QString &text, QWidget *parent = nullptr);
};

// A label that takes its whole style sheet from the skin.
class TRADEKIT_EXPORT DazazaSkinnedLabel : public QLabel, public IHSkin
{
public:
    DazazaSkinnedLabel(const QString &text, QWidget *parent, const QString &styleFile);
    void loadSkin(const QVariant &skinData) override;
};

class TRADEKIT_EXPORT DazazaHintLabel : public DazazaSkinnedLabel
{
public:
    explicit DazazaHintLabel(QWidget *parent = nullptr);
    explicit DazazaHintLabel(const QString &text, QWidget *parent = nullptr);
};

class TRADEKIT_EXPORT DazazaHintLabelBig : public DazazaSkinnedLabel
{
public:
    explicit DazazaHintLabelBig(QWidget *parent = nullptr);
    explicit DazazaHintLabelBig(const QString &text, QWidget *parent = nullptr);
};

class TRADEKIT_EXPORT DazazaTipLabel : public DazazaSkinnedLabel
{
public:
    explicit DazazaTipLabel(QWidget *parent = nullptr);
};

class TRADEKIT_EXPORT DazazaElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DazazaElidedLabel(QWidget *parent = nullptr);
    explicit DazazaElidedLabel(const QString &text, QWidget *parent = nullptr);
    void SetContent(const QString &content);
    QString GetContent() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void normalizeContent(int width);
    QString m_content;
};

class TRADEKIT_EXPORT DazazaRollLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DazazaRollLabel(QWidget *parent = nullptr, const QString &text = QString());
    void SetContent(const QString &content);
    QString GetContent() const { return m_content; }
    void SetRollInterval(int ms);
    void SetRollStep(int characters);
    void SetRollTimes(int passes) { m_passes = passes; }
    bool isRolling() const;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slotRollingText();

private:
    int m_interval = 1000;
    int m_step = 2;
    int m_passes = 1;
    QTimer *m_timer = nullptr;
    QString m_content;
    int m_offset = 0;
    int m_maxOffset = 0;
    int m_done = 0;
};

class TRADEKIT_EXPORT DazazaNumLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DazazaNumLabel(QWidget *parent = nullptr);
    void SetValue(double value);
    double GetValue(bool *reset = nullptr) const;
    bool IsReset() const;
    void Reset();
    void SetResetText(const QString &text) { m_resetText = text; }
    void SetDecimal(int decimals);
    void SetShowType(ShowType type);
    void SetUnit(const QString &unit);
    void SetTealDataDispType(TealDataShowType type) { m_tealType = type; }

private:
    void updateContent();
    QString getValueText() const;
    ShowType m_showType = GroupByThree;
    double m_value = 0;
    int m_decimals = 2;
    QString m_resetText = QStringLiteral("—");
    QString m_unit;
    int m_tealType = TealDataGrouped;
};
