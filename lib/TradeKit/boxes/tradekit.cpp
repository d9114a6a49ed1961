#include "tradekit.h"

#include <TradeUtils/tradeutils.h>
#include <vxwidget/vxmessagebox.h>

namespace {
int showBox(const QString &title, const QString &text, int buttons, QWidget *parent, int defaultButton)
{
    VxMessageBox box(title, text, buttons, parent, 2);
    if (defaultButton == 1 || defaultButton == 2)
        box.setDefaultFocusButton(defaultButton);
    box.move(TradeUtils::GetWidgetPos(&box, PosCenter));
    return box.exec();
}
} // namespace

void TradeKit::ShowErrorMsgBox(const QString &text, QWidget *parent)
{
    showBox(QStringLiteral("错误"), text, 1, parent, 0);
}

void TradeKit::ShowWarningMsgBox(const QString &text, QWidget *parent)
{
    showBox(QStringLiteral("警告"), text, 1, parent, 0);
}

void TradeKit::ShowTipMsgBox(const QString &text, QWidget *parent)
{
    showBox(QStringLiteral("提示"), text, 1, parent, 0);
}

int TradeKit::ShowQuestionMsgBox(const QString &text, QWidget *parent, int defaultButton)
{
    return showBox(QStringLiteral("询问"), text, 3, parent, defaultButton) == 1 ? 1 : 0;
}
