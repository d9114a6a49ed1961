#include "vxpluginbasewidget.h"

#include "vxpluginbasewidget_p.h"
#include "vxpresenterclass.h"

#include <vxwidget/vxlinkagecombox.h>
#include <vxwidget/vxloadingframe.h>
#include <vxwidget/vxtableview.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcm/id.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_values.h>
#include <vxplugin/pluginmanager.h>

#include <QDebug>
#include <QDynamicPropertyChangeEvent>
#include <QIcon>
#include <QResizeEvent>

namespace {

bool isAdministrator()
{
    return CBusinessDataBase::GetInstance()->GetLoginAccountType() == Quorix_Values::UserType::sysAdmin;
}

} // namespace

VxPluginBaseWidget::VxPluginBaseWidget(QWidget *parent)
    : QWidget(parent)
    , IHSkin()
    , d(new VxPluginBaseWidgetPrivate(this))
{
    setProperty(PluginPropety::PLUGIN_TITLE_HAS_ACCOUNT_WIDGET.toLatin1().constData(), 0);
    emit d->signalPluginPropetyChanged(PluginPropety::PLUGIN_TITLE_HAS_ACCOUNT_WIDGET);
    setProperty(PluginPropety::PLUGIN_WIDGET_FRESHABLE.toLatin1().constData(), false);
    emit d->signalPluginPropetyChanged(PluginPropety::PLUGIN_WIDGET_FRESHABLE);

    d->m_loadingFrame = new VxLoadingFrame(this);
    d->m_loadingFrame->hide();

    d->m_linkageColors << QColor(255, 127, 39, 150) << QColor(255, 242, 0, 150) << QColor(0, 162, 232, 150)
                       << QColor(63, 72, 204, 150) << QColor(163, 73, 164, 150);

    for (const QString &key : {PluginPropety::PLUGIN_WIDGET_COPYBUTTONVISIABLE,
                               PluginPropety::PLUGIN_WIDGET_SETTINGBUTTONVISIABLE,
                               PluginPropety::PLUGIN_WIDGET_CLOSEBUTTONVISIABLE,
                               PluginPropety::PLUGIN_WIDGET_TABBARVISIABLE})
        setProperty(key.toLatin1().constData(), true);
}

VxPluginBaseWidget::VxPluginBaseWidget(const VxPluginBaseWidget &other)
    : QWidget(nullptr)
    , IHSkin(other)
{
}

VxPluginBaseWidget::~VxPluginBaseWidget()
{
    delete d;
    d = nullptr;
    qDebug() << "VxPluginBaseWidget::~VxPluginBaseWidget" << pluginInstanceID();
}

VxPluginBaseWidget *VxPluginBaseWidget::createPluginWidgetByPluginID(const QString &pluginID,
                                                                     const QString &menuID)
{
    const Id id = Id::fromSetting(QVariant(pluginID));
    if (!id.isValid())
        return nullptr;
    QObject *object = HCore::instance()->createCustomObject(id);
    if (!object)
        return nullptr;
    auto *page = qobject_cast<VxPluginBaseWidget *>(object);
    if (!page) {
        // Registered under a page's id but not a page: nobody else holds it.
        delete object;
        return nullptr;
    }
    const int index = PluginManager::getCurrentInstanceIDIndexByPluginID(pluginID);
    const QString instanceID = getMenuIDByPluginInstanceID(menuID) + QStringLiteral("#") + pluginID
                               + QStringLiteral("#_") + QString::number(index);
    page->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, instanceID);
    page->initialize();
    HCore::instance()->newPluginCreated(page->pluginInstanceID());
    return page;
}

QString VxPluginBaseWidget::getMenuIDByPluginInstanceID(const QString &instanceID)
{
    return instanceID.section(QLatin1Char('#'), 0, 0);
}

void VxPluginBaseWidget::refresh() {}

void VxPluginBaseWidget::setBaseData(const QString &name, const QVariant &value)
{
    Q_UNUSED(name)
    Q_UNUSED(value)
}

int VxPluginBaseWidget::isCloseable(QString &reason)
{
    Q_UNUSED(reason)
    return 0;
}

void VxPluginBaseWidget::doBeforeClose() {}

void VxPluginBaseWidget::pluginSelectStateChanged(bool selected)
{
    Q_UNUSED(selected)
}

void VxPluginBaseWidget::setPluginData(QVariant &data)
{
    Q_UNUSED(data)
}

QVariant VxPluginBaseWidget::getPluginData()
{
    return QVariant();
}

void VxPluginBaseWidget::pressConfigurationButton() {}

QMap<QString, QWidget *> VxPluginBaseWidget::getPluginLayoutPropertiesSetWidgets()
{
    return {};
}

QVariant VxPluginBaseWidget::getPluginLayoutPropertiesByWidgetName(QString name)
{
    Q_UNUSED(name)
    return QVariant();
}

void VxPluginBaseWidget::setPluginLayoutPropertiesByWidgetName(QString name, const QVariant &value)
{
    Q_UNUSED(name)
    Q_UNUSED(value)
}

void VxPluginBaseWidget::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}

QString VxPluginBaseWidget::pluginInstanceID()
{
    return property(PluginPropety::PLUGININSTANCE_ID.toLatin1().constData()).toString();
}

QVariant VxPluginBaseWidget::getPluginWidgetPropety(const QString &key)
{
    return property(key.toLatin1().constData());
}

void VxPluginBaseWidget::setPluginWidgetPropety(const QString &key, const QVariant &value)
{
    setProperty(key.toLatin1().constData(), value);
    emit d->signalPluginPropetyChanged(key);
}

void VxPluginBaseWidget::setPluginWidgetTitle(const QString &title)
{
    setPluginWidgetPropety(PluginPropety::PLUGINWIDGET_TITLETEXT, title);
}

void VxPluginBaseWidget::setPluginTitleAccountShowType(int type)
{
    setPluginWidgetPropety(PluginPropety::PLUGIN_TITLE_HAS_ACCOUNT_WIDGET, type);
}

void VxPluginBaseWidget::setPluginRefreshable(bool on)
{
    setPluginWidgetPropety(PluginPropety::PLUGIN_WIDGET_FRESHABLE, on);
}

void VxPluginBaseWidget::setPluginSystemButtonVisiable(QString button, bool visible)
{
    if (button == Constants::PLUGIN_SYSTEMBUTTON_REFRESH) {
        setPluginWidgetPropety(PluginPropety::PLUGIN_WIDGET_FRESHABLE, visible);
        return;
    }
    static const QMap<QString, QString> adminKept{
        {Constants::PLUGIN_SYSTEMBUTTON_COPY, PluginPropety::PLUGIN_WIDGET_COPYBUTTONVISIABLE},
        {Constants::PLUGIN_SYSTEMBUTTON_SETTING, PluginPropety::PLUGIN_WIDGET_SETTINGBUTTONVISIABLE},
        {Constants::PLUGIN_SYSTEMBUTTON_CLOSE, PluginPropety::PLUGIN_WIDGET_CLOSEBUTTONVISIABLE},
        {Constants::PLUGIN_SYSTEMTBABAR, PluginPropety::PLUGIN_WIDGET_TABBARVISIABLE}};
    const auto it = adminKept.constFind(button);
    if (it != adminKept.constEnd() && !isAdministrator()) {
        setPluginWidgetPropety(it.value(), visible);
        return;
    }
    d->setPluginSystemButtonVisiable(button, visible);
}

VxPluginBaseWidgetPrivate *VxPluginBaseWidget::getPrivate()
{
    return d;
}

void VxPluginBaseWidget::setPluginPresenter(VxPresenterClass *presenter)
{
    if (presenter && presenter != d->m_presenter)
        d->m_presenter = presenter;
}

VxPresenterClass *VxPluginBaseWidget::getPluginPresenter()
{
    return d->m_presenter;
}

void VxPluginBaseWidget::setCurrentAccount(const QMap<QString, QVariant> &account)
{
    emit d->signalSetCurrentAccount(pluginInstanceID(), account);
}

void VxPluginBaseWidget::setLoadingState(int state)
{
    d->m_loadingFrame->setState(state);
    d->m_loadingFrame->raise();
}

void VxPluginBaseWidget::slotPluginDataLoadFinished()
{
    setLoadingState(2);
}

void VxPluginBaseWidget::slotDataLoading()
{
    setLoadingState(1);
}

void VxPluginBaseWidget::slotDataLoadTimeout()
{
    setLoadingState(3);
}

void VxPluginBaseWidget::addPluginCustomWidget(QWidget *widget, CustomWidgetOper oper,
                                               CustomWidgetPosition position)
{
    auto &widgets = d->m_customTitleWidgets;
    if (oper == AddCustomWidget) {
        if (!widget || widgets.contains(widget))
            return;
        widgets.append(widget);
        emit d->signalAddPluginCustomWidget(pluginInstanceID(), widget, position == RightPosition);
        return;
    }
    if (widget) {
        if (!widgets.contains(widget))
            return;
        widget->hide();
        emit d->signalDeletePluginCustomWidget(pluginInstanceID(), widget);
        widgets.removeAll(widget);
        return;
    }
    const QList<QPointer<QWidget>> all = widgets;
    widgets.clear();
    for (const QPointer<QWidget> &each : all) {
        if (!each) // deleted by its owner meanwhile
            continue;
        each->hide();
        emit d->signalDeletePluginCustomWidget(pluginInstanceID(), each);
    }
}

void VxPluginBaseWidget::addPluginDialogTitleWidget(QWidget *widget)
{
    emit signalAddPluginDialogTitleWidget(widget);
}

void VxPluginBaseWidget::exportViewData(VxTableView *view)
{
    d->exportViewData(view);
}

void VxPluginBaseWidget::subPluginLinkage(int linkageType, bool visible, LinkageGroupID group)
{
    if (!d->m_presenter || d->m_linkageTypes.contains(linkageType))
        return;
    if (!d->m_linkageCombox) {
        auto *selector = new VxLinkageCombox(this);
        selector->setAttribute(Qt::WA_DeleteOnClose);
        const QString name = CDataBase::GetInstance()->GetStaticCfgValue(Constants::LinkageType,
                                                                         QString::number(linkageType));
        for (int i = 0; i < d->m_linkageColors.size(); ++i) {
            const QColor &colour = d->m_linkageColors.at(i);
            selector->insertItem(i, QIcon(), name, VxPluginBaseWidgetPrivate::rgbaText(colour));
            selector->setItemData(i, colour, Qt::BackgroundRole);
        }
        addPluginCustomWidget(selector, AddCustomWidget, RightPosition);
        d->m_linkageCombox = selector;
        connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), d,
                &VxPluginBaseWidgetPrivate::slotLinkConmboxCurrentChanged);
    }
    VxLinkageCombox *selector = d->m_linkageCombox;
    d->m_linkageTypes.append(linkageType);
    d->m_groupIndex = group;
    selector->setCurrentIndex(group);
    if (!visible || d->m_groupIndex < 0) {
        selector->hide();
        // A page joining hidden with a valid group still joins through the selector.
        emit selector->currentIndexChanged(selector->currentIndex());
    } else {
        d->setRelation(linkageType, d->m_groupIndex, 1);
    }
    selector->setBackgroundRgba(selector->currentData(Qt::UserRole).toString());
}

void VxPluginBaseWidget::unSubPluginLinkage(int linkageType)
{
    if (!d->m_presenter || d->m_linkageTypes.isEmpty())
        return;
    const int colour = d->m_linkageCombox ? d->m_linkageCombox->currentIndex() : d->m_groupIndex;
    if (linkageType == 0) {
        if (d->m_groupIndex >= 0) {
            for (int type : qAsConst(d->m_linkageTypes))
                d->setRelation(type, colour, 2);
        }
        d->m_linkageTypes.clear();
        if (d->m_linkageCombox)
            d->m_linkageCombox->hide();
        return;
    }
    if (!d->m_linkageTypes.contains(linkageType))
        return;
    d->m_linkageTypes.removeAll(linkageType);
    if (d->m_groupIndex >= 0)
        d->setRelation(linkageType, colour, 2);
    if (d->m_linkageTypes.isEmpty() && d->m_linkageCombox)
        d->m_linkageCombox->hide();
}

void VxPluginBaseWidget::setPluginLinkageState(bool visible, int group)
{
    if (!d->m_presenter || !d->m_linkageCombox)
        return;
    VxLinkageCombox *selector = d->m_linkageCombox;
    selector->setVisible(visible);
    if (group >= 0) {
        if (selector->currentIndex() == group)
            // Selecting the current item again announces nothing; rejoin anyway,
            // so that switching linkage back on after leaving joins again.
            emit selector->currentIndexChanged(group);
        else
            selector->setCurrentIndex(group);
        d->m_groupIndex = group;
    } else if (group == LinkageGroup_None) {
        selector->hide();
        if (d->m_groupIndex >= 0) {
            for (int type : qAsConst(d->m_linkageTypes))
                d->setRelation(type, selector->currentIndex(), 2);
        }
        d->m_groupIndex = -1;
    }
}

int VxPluginBaseWidget::getPluginLinkageGroup()
{
    return d->m_groupIndex;
}

bool VxPluginBaseWidget::isPluginLinkageVisiable()
{
    return d->m_linkageCombox && !d->m_linkageCombox->isHidden();
}

void VxPluginBaseWidget::addSkinFile(const QString &folder, const QString &file, const QString &iconFile)
{
    d->addSkinFile(folder, file);
    if (!iconFile.isEmpty())
        setProperty(PluginPropety::PLUGINWIDGET_TITLEICON.toLatin1().constData(),
                    folder + QStringLiteral("/") + iconFile);
}

bool VxPluginBaseWidget::event(QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName();
        setBaseData(QString::fromLatin1(name), property(name.constData()));
    }
    return QWidget::event(event);
}

void VxPluginBaseWidget::resizeEvent(QResizeEvent *event)
{
    if (d && d->m_loadingFrame)
        d->m_loadingFrame->resize(width(), height());
    QWidget::resizeEvent(event);
}
