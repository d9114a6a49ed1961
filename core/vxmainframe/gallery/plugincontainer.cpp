#include "plugincontainer.h"

#include "../container/clientcontainer.h"

#include <vxcore/hcore.h>
#include <vxdefine/pluginid.h>

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

PluginContainerTitle::PluginContainerTitle(QWidget *parent)
    : QFrame(parent)
{
}

PluginContainerTitle::~PluginContainerTitle()
{
    qDebug() << "~PluginContainerTitle";
}

void PluginContainerTitle::mouseReleaseEvent(QMouseEvent *event)
{
    emit expandStateChange();
    QFrame::mouseReleaseEvent(event);
}

PluginButton::PluginButton(QWidget *parent)
    : QToolButton(parent)
{
}

void PluginButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPointer<QWidget> &draggedNewDock = ClientContainer::placingPluginDock;
    draggedNewDock = nullptr;
    QToolButton::mouseReleaseEvent(event);
}

PluginContainer::PluginContainer(QWidget *parent)
    : QFrame(parent)
{
    setMinimumHeight(30);
    initUi();
    connect(m_expandBtn, &QPushButton::clicked, this, &PluginContainer::slotExpandBtnClicked);
    connect(m_icon, &QToolButton::clicked, this, &PluginContainer::slotExpandStateChange);
    connect(m_backBtn, &QPushButton::clicked, this, &PluginContainer::slotbackBtnClicked);
    connect(m_title, &PluginContainerTitle::expandStateChange, this, &PluginContainer::slotExpandStateChange);
}

PluginContainer::~PluginContainer()
{
    qDebug() << "~PluginContainer";
}

void PluginContainer::initUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new PluginContainerTitle(this);
    m_title->setObjectName(QStringLiteral("title_bar"));
    m_title->setFrameShape(QFrame::StyledPanel);
    m_title->setFrameShadow(QFrame::Raised);
    m_title->setAttribute(Qt::WA_DeleteOnClose);
    m_title->setFixedHeight(m_titleHeight);
    auto *titleLayout = new QHBoxLayout(m_title);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setContentsMargins(6, 0, 6, 0);
    m_backBtn = new QPushButton(m_title);
    m_backBtn->setObjectName(QStringLiteral("pushButton_back"));
    m_backBtn->setFixedSize(18, 18);
    m_backBtn->hide();
    m_icon = new QToolButton(m_title);
    m_icon->setObjectName(QStringLiteral("icon_title"));
    m_icon->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_label = new QLabel(m_title);
    m_label->setObjectName(QStringLiteral("label_title"));
    m_expandBtn = new QPushButton(m_title);
    m_expandBtn->setObjectName(QStringLiteral("pushButton_expend"));
    m_expandBtn->setFixedSize(18, 18);
    m_expandBtn->setCheckable(true);
    m_expandBtn->setChecked(false);
    titleLayout->addWidget(m_backBtn);
    titleLayout->addWidget(m_icon);
    titleLayout->addWidget(m_label);
    titleLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Minimum));
    titleLayout->addWidget(m_expandBtn);
    m_list = new QFrame(this);
    m_list->setObjectName(QStringLiteral("pluginlist"));
    m_list->setFrameShape(QFrame::StyledPanel);
    m_list->setFrameShadow(QFrame::Raised);
    layout->addWidget(m_title);
    layout->addWidget(m_list);
    layout->addItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    m_expanded = false;
    setFixedHeight(m_titleHeight);
    m_list->hide();
    emit signalPluginContainerHeightChanged();
    m_title->show();
    auto *grid = new QGridLayout(m_list);
    grid->setSpacing(6);
}

void PluginContainer::setTitle(const QString &title)
{
    m_label->setToolTip(title);
    m_label->setText(m_label->fontMetrics().elidedText(title, Qt::ElideRight, m_label->width(), Qt::TextShowMnemonic));
}

void PluginContainer::setIcon(const QString &path)
{
    m_icon->setIcon(QIcon(path));
}

void PluginContainer::setPluginList(const QVariantList &list)
{
    pluginList = list;
    refreshPluginButtons();
}

void PluginContainer::refreshPluginButtons()
{
    for (PluginButton *button : findChildren<PluginButton *>())
        button->close();
    auto *grid = static_cast<QGridLayout *>(m_list->layout());
    const QString skin = QStringLiteral("VXSkin:%1").arg(HCore::instance()->getCurrentSkinId());
    for (int i = 0; i < pluginList.size(); ++i) {
        const QVariantMap record = pluginList.at(i).toMap();
        auto *button = new PluginButton(this);
        button->setProperty(PluginPropety::PLUGIN_ID.toLatin1(), record.value(PluginPropety::PLUGIN_ID).toString());
        button->setAttribute(Qt::WA_DeleteOnClose);
        button->setFixedSize(m_btnWidth, m_btnHeight);
        const QString name = record.value(PluginPropety::NAME).toString();
        button->setText(button->fontMetrics().elidedText(name, Qt::ElideRight, button->width(), Qt::TextShowMnemonic));
        button->setToolTip(name);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(skin + record.value(PluginPropety::PLUGINTEMPLETE_ICONPATH).toString()));
        button->setIconSize(QSize(m_iconWidth, m_iconHeight));
        button->setProperty(PluginPropety::PLUGIN_CUSTOMPROP.toLatin1(), record.value(PluginPropety::PLUGIN_CUSTOMPROP).toMap());
        connect(button, &QToolButton::pressed, this, &PluginContainer::slotPluginContainerClicked);
        connect(button, &PluginButton::signalDockWidgetMoved, this, &PluginContainer::signalDockWidgetMoved);
        grid->addWidget(button, i / 2, i % 2, 1, 1);
    }
    const int n = pluginList.size();
    const int rows = n % 2 ? n / 2 + 1 : n / 2;
    m_listHeight = rows * (m_btnHeight * 3 / 2);
    m_list->setFixedHeight(m_listHeight);
}

void PluginContainer::setExpand(bool expand)
{
    m_expanded = expand;
    m_expandBtn->setChecked(expand);
    if (expand) {
        setFixedHeight(m_titleHeight + m_listHeight);
        m_list->show();
    } else {
        setFixedHeight(m_titleHeight);
        m_list->hide();
    }
    emit signalPluginContainerHeightChanged();
}

void PluginContainer::setBackMode()
{
    m_expandBtn->hide();
    m_backBtn->show();
    disconnect(m_title, &PluginContainerTitle::expandStateChange, this, &PluginContainer::slotExpandStateChange);
}

void PluginContainer::slotExpandBtnClicked(bool expand)
{
    setExpand(expand);
}

void PluginContainer::slotbackBtnClicked()
{
    emit signalBackToPluginTemplete();
}

void PluginContainer::slotPluginContainerClicked()
{
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    emit addNewPluginInstance(button->property(PluginPropety::PLUGIN_ID.toLatin1()).toString(), button->toolTip(),
                              button->property(PluginPropety::PLUGIN_CUSTOMPROP.toLatin1()).toMap());
}

void PluginContainer::slotExpandStateChange()
{
    setExpand(!m_expanded);
}

void PluginContainer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_label->setText(m_label->fontMetrics().elidedText(m_label->toolTip(), Qt::ElideRight, m_label->width(),
                                                       Qt::TextShowMnemonic));
}

void PluginContainer::applyIconSize()
{
    for (PluginButton *button : findChildren<PluginButton *>())
        button->setIconSize(QSize(m_iconWidth, m_iconHeight));
}

void PluginContainer::setIconwidth(int v)
{
    m_iconWidth = v;
    applyIconSize();
}

void PluginContainer::setIconheight(int v)
{
    m_iconHeight = v;
    applyIconSize();
}

void PluginContainer::setBtnwidth(int v)
{
    if (v == m_btnWidth)
        return;
    m_btnWidth = v;
    refreshPluginButtons();
}

void PluginContainer::setBtnheight(int v)
{
    if (v == m_btnHeight)
        return;
    m_btnHeight = v;
    refreshPluginButtons();
}
