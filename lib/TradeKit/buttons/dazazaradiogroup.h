#pragma once

// Small fixed choices of the order forms: a group of radio buttons carrying
// data, and a group of exclusive text buttons carrying data. Each holds a
// hidden extra button that is checked to mean that nothing is chosen.

#include <TradeKit/idazazashortcut.h>
#include <TradeKit/tradekit_global.h>

#include <QMap>
#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QRadioButton;
class DazazaPushButton;

class TRADEKIT_EXPORT DazazaRadioGroup : public QWidget, public IDazazaShortCut
{
    Q_OBJECT
    Q_INTERFACES(IDazazaShortCut)
public:
    explicit DazazaRadioGroup(QWidget *parent = nullptr);
    ~DazazaRadioGroup() override;

    void SetItems(const QMap<QString, QString> &items);
    void SetItems(const QStringList &texts, const QList<QVariant> &data);
    void SetColNum(int columns);
    void SetWidgetMargin(int margin);
    void SetWidgetMargin(int left, int top, int right, int bottom);
    void SetWidgetSpacing(int spacing);
    QVariant CurrentData() const;
    QString CurrentText() const;
    void SetCurrentData(const QVariant &data);
    void SetCurrentText(const QString &text);
    void SetCurrentIndexChecked(int index);
    void ClearAll();
    QList<QRadioButton *> buttons() const { return m_buttons; }
    QGridLayout *gridLayout() const { return m_grid; }

    QList<QWidget *> GetInnerWidgetList() override;

signals:
    void signalCurrentTextChanged(const QString &text, const QString &formalText);
    void signalCurrentDataChanged(const QVariant &data, const QVariant &formalData);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private slots:
    void slotRadioBtnClicked();

private:
    void relayout();
    void clickButton(QRadioButton *button);
    void replaceButtons(const QStringList &texts, const QList<QVariant> &data);

    QList<QRadioButton *> m_buttons;
    QRadioButton *m_current = nullptr;
    QRadioButton *m_none = nullptr;
    QWidget *m_back = nullptr;
    int m_columns = 0;
    QGridLayout *m_grid = nullptr;
};

class TRADEKIT_EXPORT DazazaButtonGroup : public QWidget
{
    Q_OBJECT
public:
    explicit DazazaButtonGroup(QWidget *parent = nullptr);

    void SetButtonList(const QStringList &texts, const QList<QVariant> &data = {},
                       const QStringList &objectNames = {});
    void SetCheckable(bool checkable);
    bool IsCheckable() const { return m_checkable; }
    bool IsEmpty() const { return m_buttons.isEmpty(); }
    void SetColumnNum(int columns);
    void SetSpacing(int horizontal, int vertical = -1);
    void SetStyleType(const QString &type);
    void SetEmptyBtnDisable(bool on);
    void ClearCheckStatus();
    int GetCurrentCheckedIndex(bool *ok = nullptr) const;
    QString GetCurrentCheckedText(bool *ok = nullptr) const;
    QVariant GetCurrentCheckedData(bool *ok = nullptr) const;
    void SetCurrentCheckedIndex(int index);
    void SetCurrentCheckedText(const QString &text);
    void SetCurrentCheckedData(const QVariant &data);
    QList<DazazaPushButton *> buttons() const { return m_buttons; }

signals:
    void signalButtonClicked(const QVariant &data);
    void signalButtonTextClicked(const QString &text);

private slots:
    void slotBtnClicked(QAbstractButton *btn);

private:
    void relayout();
    void updateEnabled();
    int checkedIndex() const;

    QList<DazazaPushButton *> m_buttons;
    DazazaPushButton *m_none = nullptr;
    QButtonGroup *m_group = nullptr;
    bool m_hasData = false;
    bool m_checkable = true;
    QString m_styleType = QStringLiteral("text");
    QGridLayout *m_grid = nullptr;
    int m_columns = 0;
    bool m_emptyDisable = false;
};
