#pragma once

// The message boxes of the trading pages: modal, centred on the screen of
// the calling window, titled by kind.

#include <TradeKit/tradekit_global.h>

#include <QString>

class QWidget;

class TRADEKIT_EXPORT TradeKit
{
public:
    static void ShowErrorMsgBox(const QString &text, QWidget *parent = nullptr);
    static void ShowWarningMsgBox(const QString &text, QWidget *parent = nullptr);
    static void ShowTipMsgBox(const QString &text, QWidget *parent = nullptr);
    // 1 when the user chose OK, 0 otherwise. defaultButton 2 puts the focus on Cancel.
    static int ShowQuestionMsgBox(const QString &text, QWidget *parent = nullptr, int defaultButton = 0);
};
