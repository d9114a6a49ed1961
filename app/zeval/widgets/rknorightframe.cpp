#include "rknorightframe.h"

#include <QLabel>
#include <QVBoxLayout>

RkNoRightFrame::RkNoRightFrame(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkNoRightFrame"));
    resize(354, 175);
    setLineWidth(0);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *content = new QFrame(this);
    content->setObjectName(QStringLiteral("fmContent"));
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    content->setFrameShape(QFrame::StyledPanel);
    content->setFrameShadow(QFrame::Raised);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    int left, top, right, bottom;
    contentLayout->getContentsMargins(&left, &top, &right, &bottom);
    contentLayout->setContentsMargins(15, top, 15, 25);

    m_content = new QLabel(QStringLiteral("您没有开通本内容的浏览权限，暂时无法操作！"), content);
    m_content->setObjectName(QStringLiteral("lbContent"));
    m_content->setAlignment(Qt::AlignCenter);
    contentLayout->addWidget(m_content);

    auto *lines = new QVBoxLayout;
    lines->setObjectName(QStringLiteral("verticalLayout_2"));
    lines->setSpacing(6);
    m_custName = new QLabel(content);
    m_custName->setObjectName(QStringLiteral("lbCustName"));
    m_contact = new QLabel(content);
    m_contact->setObjectName(QStringLiteral("lbContact"));
    for (QLabel *label : {m_custName, m_contact}) {
        label->setMinimumHeight(20);
        label->setAlignment(Qt::AlignCenter);
        lines->addWidget(label);
    }
    contentLayout->addLayout(lines);
    layout->addWidget(content);

    setWindowTitle(QStringLiteral("温馨提示"));
}

RkNoRightFrame::~RkNoRightFrame() = default;

void RkNoRightFrame::setInfo(const QString &name, const QString &contact)
{
    // The name and number come from the server: shown as text, never as markup.
    const QString shownName = name.isEmpty() ? QStringLiteral("---") : name.toHtmlEscaped();
    m_custName->setText(QStringLiteral("客户经理 <font color=\"#4381E6\"> ") + shownName
                        + QStringLiteral("</font>为您服务"));
    m_contact->setTextFormat(Qt::PlainText);
    m_contact->setText(QStringLiteral("联系电话:")
                       + (contact.isEmpty() ? QStringLiteral("-----------") : contact));
}
