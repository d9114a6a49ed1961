#pragma once

// The face through which a control takes part in a page's keyboard chain
// (DazazaShortCutAssist).

#include <TradeKit/tradekit_global.h>

#include <QList>
#include <QObject>

class QKeyEvent;
class QWidget;

class TRADEKIT_EXPORT IDazazaShortCut
{
public:
    // true: the control keeps the key; the focus does not move.
    virtual bool ProcessShortCutKey(QKeyEvent *event);
    // true: the key is offered to the control's buddy.
    virtual bool AcceptBuddy(QKeyEvent *event);
    // The child widgets that receive the control's key events.
    virtual QList<QWidget *> GetInnerWidgetList();

protected:
    // Not virtual on purpose: controls are never deleted through this face.
    ~IDazazaShortCut() = default;
};

Q_DECLARE_INTERFACE(IDazazaShortCut, "IDazazaShortCut")
