#include "dazazatabwidget.h"

#include <TradeUtils/tradeutils.h>
#include <vxcore/hcore.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>

const QString DazazaTabBar::TabStyleType::Normal = QStringLiteral("normal");
const QString DazazaTabBar::TabStyleType::Order = QStringLiteral("order");
const QString DazazaTabBar::TabStyleType::Transparent = QStringLiteral("transparent");

namespace {
const QString kTabSheet = QStringLiteral("TradeKit/DazazaTabWidget.css");
} // namespace

DazazaTabBar::DazazaTabBar(QWidget *parent) : QTabBar(parent), m_metrics(font())
{
    HCore::instance()->addStyle2View(this, kTabSheet);
}

void DazazaTabBar::SetTabSize(const QSize &size)
{
    m_tabSize = size;
    qDebug() << "DazazaTabBar::SetTabSize" << size;
}

void DazazaTabBar::SetTabSizePolicy(int policy)
{
    m_policy = policy;
    updateWidth();
}

void DazazaTabBar::updateWidth()
{
    setFixedWidth(calcTotalWidth());
    update();
}

void DazazaTabBar::setStyleType(const QString &type)
{
    if (type == m_styleType)
        return;
    m_styleType = type;
    style()->unpolish(this);
    style()->polish(this);
}

void DazazaTabBar::loadSkin(const QVariant &skinData)
{
    if (skinData.isNull())
        return;
    setStyleSheet(skinData.toString());
    m_metrics = QFontMetrics(font());
}

QSize DazazaTabBar::tabSizeHint(int index) const
{
    qDebug() << "DazazaTabBar::tabSizeHint" << m_tabSize;
    const bool empty = m_tabSize.width() < 1 || m_tabSize.height() < 1;
    const QSize s = empty ? m_defaultSize : m_tabSize;
    const int t = m_metrics.horizontalAdvance(tabText(index)) + 4;
    switch (m_policy) {
    case FixedTabSize:
        return s;
    case ShareParentWidth:
        if (!parentWidget() || count() == 0)
            return m_defaultSize;
        return QSize(parentWidget()->width() / count(), s.height());
    case GrowWithText:
        return empty ? m_defaultSize : QSize(t >= s.width() ? t : s.width(), s.height());
    case ShrinkToText:
        return empty ? m_defaultSize : QSize(t <= s.width() ? t : s.width(), s.height());
    case FitText:
        return QSize(t, s.height());
    default:
        return m_defaultSize;
    }
}

QSize DazazaTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

int DazazaTabBar::calcTotalWidth() const
{
    const int parentWidth = parentWidget() ? parentWidget()->width() : 0;
    if (m_policy < FixedTabSize || m_policy > FitText || m_policy == ShareParentWidth)
        return parentWidth;
    int total = 0;
    for (int i = 0; i < count(); ++i)
        total += tabSizeHint(i).width();
    return parentWidget() ? qMin(total, parentWidth) : total;
}

void DazazaTabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    updateWidth();
}

void DazazaTabBar::mousePressEvent(QMouseEvent *event)
{
    emit signalTabClicked();
    QTabBar::mousePressEvent(event);
}

DazazaTabWidget::DazazaTabWidget(QWidget *parent) : QTabWidget(parent)
{
    auto *bar = new DazazaTabBar(this);
    setTabBar(bar);
    HCore::instance()->addStyle2View(this, kTabSheet);
    connect(this, &DazazaTabWidget::signalSizeChanged, bar, &DazazaTabBar::updateWidth);
}

DazazaTabBar *DazazaTabWidget::getTabBar() const
{
    return qobject_cast<DazazaTabBar *>(tabBar());
}

void DazazaTabWidget::setDazazaTabBar(QTabBar *bar)
{
    setTabBar(bar);
}

void DazazaTabWidget::SetTabStyleType(const QString &type)
{
    if (DazazaTabBar *bar = getTabBar())
        bar->setStyleType(type);
}

void DazazaTabWidget::SetTabSize(const QSize &size)
{
    if (DazazaTabBar *bar = getTabBar())
        bar->SetTabSize(size);
}

void DazazaTabWidget::SetTabSizePolicy(int policy)
{
    if (DazazaTabBar *bar = getTabBar())
        bar->SetTabSizePolicy(policy);
}

void DazazaTabWidget::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    emit signalSizeChanged(event->size());
}

void DazazaTabWidget::loadSkin(const QVariant &skinData)
{
    if (!skinData.isNull())
        setStyleSheet(skinData.toString());
}

DazazaFramedFrame::DazazaFramedFrame(QWidget *parent)
    : QFrame(parent), m_borderColour(TradeUtils::GetFrameBorderColor())
{
    connect(HCore::instance(), &HCore::signalSkinChanged, this, [this]() { loadSkin(QString()); });
}

void DazazaFramedFrame::SetFrameSide(int sides)
{
    if (sides == m_sides)
        return;
    m_sides = sides;
    rebuildStyleSheet();
}

void DazazaFramedFrame::loadSkin(const QVariant &)
{
    m_borderColour = TradeUtils::GetFrameBorderColor();
    rebuildStyleSheet();
}

void DazazaFramedFrame::rebuildStyleSheet()
{
    QString body = QStringLiteral("border: none");
    if (m_borderSize != 0 && m_borderColour.isValid() && m_sides != 0) {
        const QString line = QStringLiteral("%1px solid %2;").arg(m_borderSize).arg(m_borderColour.name());
        if (m_sides == 15) {
            body = QStringLiteral("border:") + line;
        } else {
            body.clear();
            const QList<QPair<int, QString>> order{
                {1, QStringLiteral("border-left:")}, {4, QStringLiteral("border-right:")},
                {2, QStringLiteral("border-top:")}, {8, QStringLiteral("border-bottom:")}};
            for (const auto &side : order) {
                if (m_sides & side.first)
                    body += side.second + line;
            }
        }
    }
    setStyleSheet(QStringLiteral("DazazaFramedFrame{%1}").arg(body));
    style()->unpolish(this);
    style()->polish(this);
}

DazazaSubTitleWidget::DazazaSubTitleWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    auto *block = new QWidget(this);
    block->setObjectName(QStringLiteral("frontColorBlock"));
    block->setAttribute(Qt::WA_StyledBackground);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_subTitle = new QLabel(this);
    m_subTitle->setObjectName(QStringLiteral("subTitleLabel"));
    layout->addWidget(block);
    layout->addSpacing(10);
    layout->addWidget(m_title);
    layout->addWidget(m_subTitle);
    layout->addStretch();
    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/DazazaSubTitleWidget.css"));
}

void DazazaSubTitleWidget::SetTitle(const QString &title)
{
    m_title->setText(title);
}

void DazazaSubTitleWidget::SetSubTitle(const QString &subTitle)
{
    m_subTitle->setText(QStringLiteral("|") + subTitle);
}

QString DazazaSubTitleWidget::GetSubTitle() const
{
    return m_subTitle->text().mid(1);
}

void DazazaSubTitleWidget::loadSkin(const QVariant &skinData)
{
    if (!skinData.isNull())
        setStyleSheet(skinData.toString());
}
