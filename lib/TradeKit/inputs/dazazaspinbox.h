#pragma once

// Numeric inputs of the trading pages: integer and decimal spin boxes and
// their line-edit variants (no arrows, wheel or step keys). They show the
// user's digit grouping, may show a blank at the minimum, take part in the
// keyboard chain and carry an input status look.

#include <TradeKit/idazazashortcut.h>
#include <TradeKit/inputstatusstyle.h>
#include <TradeKit/tradekit_global.h>

#include <TradeUtils/tradeutilsdefine.h>
#include <vxskin/ihskin.h>

#include <QDoubleSpinBox>
#include <QSpinBox>

class TRADEKIT_EXPORT DazazaSpinBox : public QSpinBox, public IHSkin, public IDazazaShortCut, public InputStatusStyle
{
    Q_OBJECT
    Q_INTERFACES(IHSkin IDazazaShortCut)
public:
    enum EmptyMode { MinAsEmpty = 0, MinAsNumber = 1 };

    explicit DazazaSpinBox(QWidget *parent = nullptr, int singleStep = 1, int maximum = 100000000,
                           int minimum = 0);
    ~DazazaSpinBox() override;

    void SetShowType(ShowType type);
    ShowType GetShowType() const { return m_showType; }
    QString GetStrValue() const;
    void setEmptyMode(EmptyMode mode);
    void setEmptyValue(int value);
    void setMinimum(int minimum);
    void showSpTextAtAnyMin(bool on) { m_blankAtAnyMin = on; }
    void SetSideSwitchOpen(bool on) { m_sideSwitch = on; }

    void loadSkin(const QVariant &skinData) override;
    bool ProcessShortCutKey(QKeyEvent *event) override;
    bool AcceptBuddy(QKeyEvent *event) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

signals:
    void signalValueChanged(int value);
    void signalEditFinished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;
    void resetEmptyMode();

private slots:
    void slotTextChanged(const QString &text);

private:
    QString stripAffixes(QString text) const;
    ShowType m_showType = GroupByThree;
    bool m_sideSwitch = false;
    EmptyMode m_emptyMode = MinAsEmpty;
    bool m_hasEmptyValue = false;
    int m_emptyValue = 0;
    bool m_blankAtAnyMin = false;
};

class TRADEKIT_EXPORT DazazaNumLineEdit : public DazazaSpinBox
{
    Q_OBJECT
public:
    explicit DazazaNumLineEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

class TRADEKIT_EXPORT DazazaDoubleSpinBox : public QDoubleSpinBox,
                                            public IHSkin,
                                            public IDazazaShortCut,
                                            public InputStatusStyle
{
    Q_OBJECT
    Q_INTERFACES(IHSkin IDazazaShortCut)
public:
    enum EmptyMode { MinAsEmpty = 0, MinAsNumber = 1 };

    explicit DazazaDoubleSpinBox(QWidget *parent = nullptr, double singleStep = 0.01, double minimum = 0,
                                 double maximum = 1e13, int decimals = 2);
    ~DazazaDoubleSpinBox() override;

    void SetShowType(ShowType type);
    ShowType GetShowType() const { return m_showType; }
    QString GetStrValue() const;
    void setEmptyMode(EmptyMode mode);
    void setEmptyValue(double value);
    void setMinimum(double minimum);
    void showSpTextAtAnyMin(bool on) { m_blankAtAnyMin = on; }
    void SetSideSwitchOpen(bool on) { m_sideSwitch = on; }

    void loadSkin(const QVariant &skinData) override;
    bool ProcessShortCutKey(QKeyEvent *event) override;
    bool AcceptBuddy(QKeyEvent *event) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

signals:
    void signalValueChanged(double value);
    void signalEditFinished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

private slots:
    void slotTextChanged(const QString &text);
    void resetEmptyMode();

private:
    QString stripAffixes(QString text) const;
    ShowType m_showType = GroupByThree;
    bool m_sideSwitch = false;
    EmptyMode m_emptyMode = MinAsEmpty;
    bool m_hasEmptyValue = false;
    double m_emptyValue = 0;
    bool m_blankAtAnyMin = false;
};

class TRADEKIT_EXPORT DazazaDecimalLineEdit : public DazazaDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DazazaDecimalLineEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
