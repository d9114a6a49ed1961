#include "docktitletabbutton.h"

#include <vxcore/hcore.h>
#include <vxutils/vxcommonutils.h>
#include <vxwidget/vxlabel.h>

#include <QCursor>
#include <QDebug>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {
QString skinPath(const QString &name)
{
    return QStringLiteral("VXSkin:%1").arg(HCore::instance()->getCurrentSkinId()) + QLatin1Char('/') + name;
}
} // namespace

DockTitleTabButton::DockTitleTabButton(QWidget *parent)
    : QFrame(parent)
{
    m_label = new VxLabel(this);
    m_label->setObjectName(QStringLiteral("TitleBarTextLabel"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("TitleBarCloseBtn"));
    m_close->setFixedSize(20, 20);
    m_icon = new QToolButton(this);
    m_icon->setObjectName(QStringLiteral("TitleBarIcon"));
    m_icon->setFixedSize(16, 16);
    m_icon->hide();
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(5);
    layout->addWidget(m_icon);
    layout->addWidget(m_label);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    layout->addWidget(m_close);
    if (!m_menu)
        m_menu = new QMenu(this);
    m_menu->clear();
    QAction *close = m_menu->addAction(QStringLiteral("关闭"));
    connect(close, &QAction::triggered, this, &DockTitleTabButton::slotCloseDockTitleBar);
    m_label->installEventFilter(this);
    m_close->installEventFilter(this);
    installEventFilter(this);
    connect(m_close, &QPushButton::clicked, this, &DockTitleTabButton::slotCloseBtnClicked);
}

DockTitleTabButton::~DockTitleTabButton() = default;

int DockTitleTabButton::spacing() const
{
    return layout() ? layout()->spacing() : 0;
}

void DockTitleTabButton::setText(const QString &title)
{
    const QFontMetrics fm(m_label->font());
    setMinimumWidth(m_close->width() + m_icon->width() + fm.horizontalAdvance(title) + 2 * spacing());
    if (title.isEmpty())
        m_label->setFixedWidth(0);
    m_label->setText(fm.elidedText(title, Qt::ElideRight, m_label->width(), Qt::TextShowMnemonic));
    m_label->setToolTip(title);
    m_title = title;
}

void DockTitleTabButton::setIconName(const QString &name)
{
    m_iconName = name;
    const QString path = skinPath(name);
    m_icon->setIcon(QIcon(path));
    if (iconFound()) {
        m_icon->show();
        m_icon->setFixedSize(16, 16);
    } else {
        m_icon->hide();
        m_icon->setFixedWidth(0);
    }
    const QFontMetrics fm(m_label->font());
    setMinimumWidth(fm.horizontalAdvance(m_title) + m_close->width() + m_icon->width() + 2 * spacing());
}

QIcon DockTitleTabButton::icon() const
{
    return m_icon->icon();
}

bool DockTitleTabButton::iconFound() const
{
    return !m_iconName.isEmpty() && VxCommonUtils::isFileExist(skinPath(m_iconName));
}

void DockTitleTabButton::setCloseButtonVisible(bool visible)
{
    m_close->setVisible(visible);
}

bool DockTitleTabButton::isCloseButtonVisible() const
{
    return !m_close->isHidden();
}

void DockTitleTabButton::refreshFlag()
{
    if (m_baseFlag.isEmpty())
        m_effectiveFlag = m_checked ? QStringLiteral("checked") : QString();
    else
        m_effectiveFlag = m_checked ? m_baseFlag + QStringLiteral("_checked") : m_baseFlag;
    style()->unpolish(this);
    style()->polish(this);
}

void DockTitleTabButton::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    m_label->setChecked(checked);
    refreshFlag();
}

void DockTitleTabButton::setBackgroundColorFlag(const QString &flag)
{
    if (flag == m_baseFlag)
        return;
    m_baseFlag = flag;
    refreshFlag();
}

void DockTitleTabButton::setTextColorFlag(const QString &flag)
{
    qDebug() << "DockTitleTabButton::setTextColorFlag" << flag;
    m_label->setTextColorFlag(flag);
}

void DockTitleTabButton::slotCloseBtnClicked()
{
    emit signalClosePluginWidget(pluginInstanceID);
}

void DockTitleTabButton::slotCloseDockTitleBar()
{
    emit signalClosePluginWidget(pluginInstanceID);
}

bool DockTitleTabButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        emit clicked();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        emit clicked();
        auto *me = static_cast<QMouseEvent *>(event);
        if (isCloseButtonVisible() && me->button() == Qt::RightButton) {
            m_menu->move(QCursor::pos());
            m_menu->show();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void DockTitleTabButton::mousePressEvent(QMouseEvent *event)
{
    emit clicked();
    if (dragEnabled && event->button() == Qt::LeftButton) {
        m_pressPos = event->globalPos();
        m_pressed = true;
    }
    QFrame::mousePressEvent(event);
}

void DockTitleTabButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && !m_dragging) {
        const QPoint d = event->globalPos() - m_pressPos;
        if (qAbs(d.x()) > 10 || qAbs(d.y()) > 10) {
            m_dragging = true;
            emit signalPluginDragOut(pluginInstanceID);
        }
    }
    QFrame::mouseMoveEvent(event);
}

void DockTitleTabButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
}

void DockTitleTabButton::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int s = spacing();
    m_label->setFixedWidth(qMax(0, width() - 2 * s - m_close->width() - m_icon->width()));
    const QFontMetrics fm(m_label->font());
    m_label->setText(fm.elidedText(m_title, Qt::ElideRight, m_label->width(), Qt::TextShowMnemonic));
    m_label->setToolTip(m_title);
}
