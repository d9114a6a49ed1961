#include "vxpluginbasewidget_p.h"

#include "vxlinkagecombox.h"
#include "vxmessagebox.h"
#include "vxpluginbasewidget.h"
#include "vxpresenterclass.h"

#include <vxbase/messagecenter.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QFileInfo>
#include <QSettings>

VxPluginBaseWidgetPrivate::VxPluginBaseWidgetPrivate(VxPluginBaseWidget *owner)
    : QObject(nullptr)
    , m_owner(owner)
{
}

VxPluginBaseWidgetPrivate::~VxPluginBaseWidgetPrivate() = default;

QString VxPluginBaseWidgetPrivate::pluginInstanceID()
{
    return m_owner ? m_owner->pluginInstanceID() : QString();
}

QVariant VxPluginBaseWidgetPrivate::getPluginWidgetPropety(const QString &key)
{
    return m_owner ? m_owner->getPluginWidgetPropety(key) : QVariant();
}

void VxPluginBaseWidgetPrivate::addSkinFile(const QString &folder, const QString &file)
{
    HCore::instance()->addStyle2View(m_owner, folder + QStringLiteral("/") + file);
    m_skinFolder = folder;
    readWidgetSizeFile();
    connect(HCore::instance(), &HCore::signalSkinChanged, this, &VxPluginBaseWidgetPrivate::slotSkinChanged,
            Qt::UniqueConnection);
}

void VxPluginBaseWidgetPrivate::readWidgetSizeFile()
{
    const QString path = QStringLiteral("VXSkin:%1/%2")
                             .arg(HCore::instance()->getCurrentSkinId(),
                                  m_skinFolder + QStringLiteral("/") + QStringLiteral("basesetting.ini"));
    // QSettings does not resolve search-path prefixes itself.
    const QFileInfo info(path);
    if (info.isFile()) {
        QSettings sizes(info.absoluteFilePath(), QSettings::IniFormat);
        sizes.setIniCodec("UTF-8");
        const QStringList keys = sizes.allKeys();
        for (const QString &key : keys) {
            QString name = key;
            name.remove(QLatin1Char('/'));
            m_owner->setProperty(name.toLatin1().constData(), sizes.value(key).toString());
        }
    }
    emit signalPluginPropetyChanged(QString());
}

void VxPluginBaseWidgetPrivate::slotSkinChanged(const QString &skinId)
{
    Q_UNUSED(skinId)
    readWidgetSizeFile();
}

void VxPluginBaseWidgetPrivate::setPluginSystemButtonVisiable(QString key, bool visible)
{
    m_systemButtons.insert(key, visible);
}

void VxPluginBaseWidgetPrivate::slotPluginCurrentAccountChanged(const QMap<QString, QVariant> &account)
{
    if (m_owner)
        m_owner->setBaseData(Constants::USER_ACCOUNT, QVariant(QVariantMap(account)));
}

QString VxPluginBaseWidgetPrivate::rgbaText(const QColor &colour)
{
    return QStringLiteral("%1,%2,%3,%4").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}

void VxPluginBaseWidgetPrivate::setRelation(int linkageType, int colour, int mode)
{
    if (!m_presenter)
        return;
    const QString name = m_presenter->pluginPid();
    m_presenter->setRelation(VxPluginBaseWidget::getMenuIDByPluginInstanceID(name), name, linkageType,
                             RelationColor_t(colour), mode);
}

void VxPluginBaseWidgetPrivate::slotLinkConmboxCurrentChanged(int index)
{
    auto *selector = qobject_cast<VxLinkageCombox *>(sender());
    if (index < 0 || !selector)
        return;
    if (m_presenter) {
        for (int type : qAsConst(m_linkageTypes))
            setRelation(type, index, 1);
    }
    selector->setBackgroundRgba(selector->currentData(Qt::UserRole).toString());
    m_groupIndex = selector->currentIndex();
}

void VxPluginBaseWidgetPrivate::removePluginView(QWidget *view)
{
    m_pluginViews.removeAll(view);
}

void VxPluginBaseWidgetPrivate::slotPluginSettingBtnClicked()
{
    // The menu offers the properties of the page's registered views; it is
    // filled once views can register here.
}

void VxPluginBaseWidgetPrivate::slotExportFileFinished(bool result, const QString &fileName, const QString &info)
{
    const QString text = result ? fileName + QStringLiteral("文件导出成功")
                                : fileName + QStringLiteral("文件导出失败！") + QStringLiteral("\r\n") + info;
    VxMessageBox box(QStringLiteral("提醒"), text, 1, HCore::instance()->mainWindow(), 2);
    box.exec();
}
