#pragma once

// The status look of an input control: a status number selects a style
// fragment of the static dictionary section "InputStatusStyle" that is
// appended to the control's own style sheet.

#include <TradeKit/tradekit_global.h>

#include <QMap>
#include <QSharedPointer>
#include <QString>

class QWidget;

class TRADEKIT_EXPORT InputStatusStyle
{
public:
    enum InputStatus { Normal = 0, CheckFailed = 3 };

    InputStatusStyle();
    InputStatusStyle(const InputStatusStyle &other);
    InputStatusStyle(InputStatusStyle &&other) noexcept;
    InputStatusStyle &operator=(const InputStatusStyle &other);
    InputStatusStyle &operator=(InputStatusStyle &&other) noexcept;

    void SetInputStatus(int status);
    void ResetInputStatus();
    virtual QString ClassName() const;
    int currentInputStatus() const { return m_status; }

protected:
    // Not virtual on purpose: controls are never deleted through this base.
    ~InputStatusStyle();
    QString getStyleSheetByStatus(int status) const;
    void setWidget(QWidget *widget);

private:
    QSharedPointer<const QMap<int, QString>> m_styles;
    int m_status = Normal;
    QWidget *m_widget = nullptr;
};
