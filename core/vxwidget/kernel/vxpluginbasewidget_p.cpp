#include "vxpluginbasewidget_p.h"

#include "vxpluginbasewidget.h"
#include "vxpresenterclass.h"

#include <vxwidget/exportviewdata.h>
#include <vxwidget/usercustomviewhidesetdialog.h>
#include <vxwidget/vxdialog.h>
#include <vxwidget/vxlinkagecombox.h>
#include <vxwidget/vxmenu.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxsavefiledialog.h>
#include <vxwidget/vxtableview.h>
#include <vxwidget/vxtableview_p.h>
#include <vxwidget/vxtreeview.h>
#include <vxwidget/vxtreeview_p.h>

#include <vxbase/messagecenter.h>
#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_values.h>
#include <vxutils/vxcommonutils.h>

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QTabWidget>

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
    m_tableViews.removeAll(view);
    m_treeViews.removeAll(view);
}

namespace {

QString captionOf(QWidget *view)
{
    if (auto *table = qobject_cast<VxTableView *>(view))
        return table->getTableViewCaption();
    if (auto *tree = qobject_cast<VxTreeView *>(view))
        return tree->getTreeViewCaption();
    return QString();
}

void applyHiddenColumns(QWidget *view, const QList<int> &columns)
{
    if (auto *table = qobject_cast<VxTableView *>(view))
        table->getPrivate()->setHiddenColumns(columns);
    else if (auto *tree = qobject_cast<VxTreeView *>(view))
        tree->getPrivate()->setHiddenColumns(columns);
}

void applyHeadOrder(QWidget *view, const QList<int> &order)
{
    if (auto *table = qobject_cast<VxTableView *>(view))
        table->getPrivate()->setHeadIndexOrder(order);
    else if (auto *tree = qobject_cast<VxTreeView *>(view))
        tree->getPrivate()->setHeadIndexOrder(order);
}

QList<int> currentHeadOrder(QWidget *view)
{
    if (auto *table = qobject_cast<VxTableView *>(view))
        return table->getPrivate()->getHeadLogicIndexList();
    if (auto *tree = qobject_cast<VxTreeView *>(view))
        return tree->getPrivate()->getHeadLogicIndexList();
    return {};
}

void showColumn(QWidget *view, int column, bool shown)
{
    if (auto *table = qobject_cast<VxTableView *>(view))
        table->setColumnShow(column, shown);
    else if (auto *tree = qobject_cast<VxTreeView *>(view))
        tree->setColumnShow(column, shown);
}

} // namespace

void VxPluginBaseWidgetPrivate::addPluginView(QWidget *view)
{
    QList<QWidget *> *list = nullptr;
    if (qobject_cast<VxTableView *>(view))
        list = &m_tableViews;
    else if (qobject_cast<VxTreeView *>(view))
        list = &m_treeViews;
    if (!list || list->contains(view))
        return;
    list->append(view);
    if (!m_pluginViews.contains(view))
        m_pluginViews.append(view);
    const QString caption = captionOf(view);
    if (m_hiddenColumns.contains(caption))
        applyHiddenColumns(view, m_hiddenColumns.value(caption));
}

QMap<QString, QList<int>> VxPluginBaseWidgetPrivate::getPluginViewColumnVisiableProperity() const
{
    return m_hiddenColumns;
}

void VxPluginBaseWidgetPrivate::setPluginViewColumnVisiableProperity(const QMap<QString, QList<int>> &map)
{
    m_hiddenColumns = map;
    for (QWidget *view : m_tableViews + m_treeViews) {
        const QString caption = captionOf(view);
        if (m_hiddenColumns.contains(caption))
            applyHiddenColumns(view, m_hiddenColumns.value(caption));
    }
    qDebug() << "setPluginViewColumnVisiableProperity" << map;
}

QMap<QString, QList<int>> VxPluginBaseWidgetPrivate::getPluginViewHeadIndexOrderPropertity(bool stored)
{
    if (stored)
        return m_headOrders;
    QMap<QString, QList<int>> orders;
    for (QWidget *view : m_tableViews + m_treeViews) {
        const QString caption = captionOf(view);
        if (!caption.isEmpty())
            orders.insert(caption, currentHeadOrder(view));
    }
    return orders;
}

void VxPluginBaseWidgetPrivate::setPluginViewHeadIndexOrderPropertity(const QMap<QString, QList<int>> &map)
{
    m_headOrders = map;
    for (QWidget *view : m_tableViews + m_treeViews) {
        const QString caption = captionOf(view);
        if (m_headOrders.contains(caption))
            applyHeadOrder(view, m_headOrders.value(caption));
    }
    qDebug() << "setPluginViewHeadIndexOrderPropertity" << map;
}

void VxPluginBaseWidgetPrivate::setPluginViewCustomHideStyleListString(const QString &text)
{
    QJsonDocument doc;
    if (VxCommonUtils::canCreateJsonDocu(doc, text)) {
        const QVariantMap captions = doc.object().toVariantMap();
        for (auto c = captions.cbegin(); c != captions.cend(); ++c) {
            const QVariantMap styles = c.value().toMap();
            for (auto s = styles.cbegin(); s != styles.cend(); ++s) {
                QList<int> &columns = m_hideStyles[c.key()][s.key()];
                for (const QVariant &v : s.value().toList())
                    columns.append(v.toString().toInt());
            }
        }
    }
    const QString current = HCore::instance()
                                ->settings(pluginInstanceID(), Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE,
                                           QString(), QSettings::UserScope)
                                .toString();
    QJsonDocument currentDoc;
    if (!current.isEmpty() && VxCommonUtils::canCreateJsonDocu(currentDoc, current)) {
        const QJsonObject object = currentDoc.object();
        for (auto it = object.begin(); it != object.end(); ++it)
            m_currentStyles.insert(it.key(), it.value().toVariant().toString());
    }
}

void VxPluginBaseWidgetPrivate::resetPluginViewCurrentHideStyle(QWidget *view)
{
    if (!m_tableViews.contains(view) && !m_treeViews.contains(view))
        return;
    const QString caption = captionOf(view);
    if (!m_currentStyles.contains(caption))
        return;
    const QList<int> columns = m_hideStyles.value(caption).value(m_currentStyles.value(caption));
    for (int column : columns)
        showColumn(view, column, false);
}

void VxPluginBaseWidgetPrivate::setPluginCustomProperity(const QMap<QString, QVariant> &map)
{
    m_customProperties = map;
    if (!m_owner)
        return;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        m_owner->setPluginLayoutPropertiesByWidgetName(it.key(), it.value());
}

void VxPluginBaseWidgetPrivate::saveCurrentHideStyles()
{
    QJsonObject object;
    for (auto it = m_currentStyles.cbegin(); it != m_currentStyles.cend(); ++it)
        object.insert(it.key(), it.value());
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    HCore::instance()->saveSetting(pluginInstanceID(), text, Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE,
                                   QString(), QSettings::UserScope);
}

void VxPluginBaseWidgetPrivate::saveHideStyles()
{
    QJsonObject object;
    for (auto c = m_hideStyles.cbegin(); c != m_hideStyles.cend(); ++c) {
        QJsonObject styles;
        for (auto s = c.value().cbegin(); s != c.value().cend(); ++s) {
            QJsonArray columns;
            for (int column : s.value())
                columns.append(QString::number(column));
            styles.insert(s.key(), columns);
        }
        object.insert(c.key(), styles);
    }
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    HCore::instance()->saveSetting(pluginInstanceID(), text, Constants::PLUGIN_VIEWCUSTOMHIDESTYLE,
                                   QString(), QSettings::UserScope);
}

void VxPluginBaseWidgetPrivate::slotPluginSettingBtnClicked()
{
    VxMenu *menu = buildSettingsMenu();
    if (!menu)
        return;
    menu->move(QCursor::pos());
    QAction *chosen = menu->exec();
    actOnSettingsAction(chosen);
    menu->deleteLater();
}

namespace {

const char kActionKind[] = "vxSettingsKind";
const char kActionView[] = "vxSettingsView";
const QString kEditStyles = QStringLiteral("添加或修改样式");
const QString kExport = QStringLiteral("表格导出");

QIcon checkedIcon()
{
    return QIcon(QStringLiteral("VXSkin:%1/images/dockwidget/checked.png").arg(HCore::instance()->getCurrentSkinId()));
}

} // namespace

VxMenu *VxPluginBaseWidgetPrivate::buildSettingsMenu()
{
    auto *menu = new VxMenu(m_owner);
    auto *hideMenu = new VxMenu(QStringLiteral("表格列显隐"), menu);
    auto *linkMenu = new VxMenu(QStringLiteral("组件联动 "), menu);
    VxMenu *customMenu = nullptr;
    if (m_systemButtons.value(QStringLiteral("plugin_systembutton_custom"), true))
        customMenu = new VxMenu(QStringLiteral("自定义 "), menu);

    const auto fillStyles = [this](VxMenu *target, QWidget *view) {
        const QString caption = captionOf(view);
        const QStringList names = m_hideStyles.value(caption).keys();
        for (const QString &name : names) {
            QAction *action = target->addAction(name);
            if (m_currentStyles.contains(caption) && m_currentStyles.value(caption) == name)
                action->setIcon(checkedIcon());
            action->setProperty(kActionKind, QStringLiteral("style"));
            action->setProperty(kActionView, QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(view)));
        }
        QAction *edit = target->addAction(kEditStyles);
        edit->setProperty(kActionKind, QStringLiteral("editStyles"));
        edit->setProperty(kActionView, QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(view)));
    };

    if (CBusinessDataBase::GetInstance()->GetLoginAccountType() == Quorix_Values::UserType::sysAdmin) {
        QAction *action = menu->addAction(QStringLiteral("组件布局属性"));
        action->setProperty(kActionKind, QStringLiteral("layout"));
    }

    bool offered = false;
    const QList<QWidget *> views = m_tableViews + m_treeViews;
    if (views.size() == 1) {
        fillStyles(hideMenu, views.first());
    } else {
        for (QWidget *view : views) {
            const QString caption = captionOf(view);
            if (caption.isEmpty())
                continue;
            auto *viewMenu = new VxMenu(caption, hideMenu);
            viewMenu->setData(Qt::UserRole, QVariant::fromValue<qint64>(static_cast<qint64>(reinterpret_cast<quintptr>(view))));
            fillStyles(viewMenu, view);
            hideMenu->addMenu(viewMenu);
        }
    }
    if (!views.isEmpty()) {
        menu->addMenu(hideMenu);
        offered = true;
    }

    if (m_systemButtons.value(QStringLiteral("plugin_systembutton_viewexport"), true)) {
        const auto carry = [](QAction *action, QWidget *view) {
            action->setProperty(kActionKind, QStringLiteral("export"));
            action->setProperty(kActionView, QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(view)));
        };
        if (views.size() == 1) {
            carry(menu->addAction(kExport), views.first());
        } else if (views.size() > 1) {
            QList<QWidget *> captioned;
            for (QWidget *view : views) {
                if (!captionOf(view).isEmpty())
                    captioned.append(view);
            }
            if (captioned.size() == 1) {
                carry(menu->addAction(kExport), captioned.first());
            } else if (captioned.size() > 1) {
                auto *exportMenu = new VxMenu(kExport + QLatin1Char(' '), menu);
                for (QWidget *view : qAsConst(captioned))
                    carry(exportMenu->addAction(captionOf(view)), view);
                menu->addMenu(exportMenu);
            }
        }
    }

    if (!m_linkageTypes.isEmpty()) {
        QAction *action = nullptr;
        if (m_groupIndex < 0) {
            action = linkMenu->addAction(QStringLiteral("开启联动"));
            action->setData(false);
        } else {
            action = linkMenu->addAction(QStringLiteral("关闭联动"));
            action->setData(true);
            action->setIcon(checkedIcon());
        }
        action->setProperty(kActionKind, QStringLiteral("linkage"));
        menu->addMenu(linkMenu);
        offered = true;
    }

    if (customMenu) {
        QAction *action = customMenu->addAction(QStringLiteral("设置"));
        action->setProperty(kActionKind, QStringLiteral("custom"));
        menu->addMenu(customMenu);
        offered = true;
    }

    if (!offered) {
        menu->close();
        delete menu;
        return nullptr;
    }
    return menu;
}

void VxPluginBaseWidgetPrivate::actOnSettingsAction(QAction *action)
{
    if (!action)
        return;
    const QString kind = action->property(kActionKind).toString();
    if (kind == QLatin1String("layout")) {
        openPluginLayoutPropertiesSetDialog();
        return;
    }
    if (kind == QLatin1String("custom")) {
        if (m_owner)
            m_owner->pressConfigurationButton();
        return;
    }
    if (kind == QLatin1String("linkage")) {
        VxLinkageCombox *selector = m_linkageCombox;
        if (m_groupIndex >= 0) {
            if (selector)
                selector->hide();
            m_groupIndex = -1;
            const int index = selector ? selector->currentIndex() : -1;
            for (int type : qAsConst(m_linkageTypes))
                setRelation(type, index, 2);
        } else if (selector) {
            selector->show();
            m_groupIndex = selector->currentIndex();
            if (m_groupIndex < 0) {
                selector->setCurrentIndex(0);
                m_groupIndex = 0;
            } else {
                for (int type : qAsConst(m_linkageTypes))
                    setRelation(type, m_groupIndex, 1);
            }
        }
        return;
    }
    if (kind != QLatin1String("style") && kind != QLatin1String("editStyles") && kind != QLatin1String("export"))
        return;
    auto *view = reinterpret_cast<QWidget *>(static_cast<quintptr>(action->property(kActionView).toULongLong()));
    if (!m_tableViews.contains(view) && !m_treeViews.contains(view))
        return;
    if (kind == QLatin1String("export")) {
        exportViewData(view);
        return;
    }
    const QString caption = captionOf(view);
    if (kind == QLatin1String("editStyles")) {
        openUserCustomViewHideSetDialog(view, m_hideStyles.value(caption));
        return;
    }
    const QString style = action->text();
    if (!m_hideStyles.value(caption).contains(style))
        return;
    const QList<int> columns = m_hideStyles.value(caption).value(style);
    if (m_currentStyles.value(caption) == style && m_currentStyles.contains(caption)) {
        m_currentStyles.remove(caption);
        saveCurrentHideStyles();
        for (int column : columns)
            showColumn(view, column, true);
        return;
    }
    QList<QVariantMap> heads;
    if (auto *table = qobject_cast<VxTableView *>(view))
        heads = table->getHeadList();
    else if (auto *tree = qobject_cast<VxTreeView *>(view))
        heads = tree->getHeadList();
    for (int p = 0; p < heads.size(); ++p)
        showColumn(view, p, true);
    m_currentStyles.insert(caption, style);
    saveCurrentHideStyles();
    for (int column : columns)
        showColumn(view, column, false);
}

void VxPluginBaseWidgetPrivate::exportViewData(QWidget *view)
{
    QList<QVariantMap> heads;
    QList<QMap<int, QVariantMap>> rows;
    if (auto *table = qobject_cast<VxTableView *>(view)) {
        heads = table->getHeadList();
        rows = table->getViewCurrentDisplayData();
    } else if (auto *tree = qobject_cast<VxTreeView *>(view)) {
        heads = tree->getHeadList();
        rows = tree->getViewCurrentDisplayData();
    }
    QWidget *mainWindow = HCore::instance()->mainWindow();
    if (rows.isEmpty()) {
        VxMessageBox box(QStringLiteral("提醒"), QStringLiteral("文件导出失败！表格当前无数据。\r\n"), 1, mainWindow, 2);
        box.exec();
        return;
    }
    const QString gap(67, QLatin1Char(' '));
    const QString filter = QStringLiteral("Excel文件 (*.xlsx);;") + gap + QStringLiteral("文本文件 (*.txt);;") + gap
        + QStringLiteral("CSV(逗号分隔) (*.csv)");
    const QString fileName = VxSaveFileDialog::getSaveFileName(mainWindow, QStringLiteral("导出表格"), QString(), filter);
    if (fileName.isEmpty())
        return;
    auto *exporter = new ExportViewData(mainWindow);
    connect(exporter, &ExportViewData::exportFileFinished, this, &VxPluginBaseWidgetPrivate::slotExportFileFinished);
    emit exporter->signalSetViewHeadAndData(fileName, heads, rows);
}

void VxPluginBaseWidgetPrivate::slotExportFileFinished(bool result, const QString &fileName, const QString &info)
{
    const QString text = result ? fileName + QStringLiteral("文件导出成功")
                                : fileName + QStringLiteral("文件导出失败！") + QStringLiteral("\r\n") + info;
    VxMessageBox box(QStringLiteral("提醒"), text, 1, HCore::instance()->mainWindow(), 2);
    box.exec();
}

namespace {

// A list of a view's columns with a check box each, all ticked except the
// given hidden ones.
VxTableView *columnCheckTable(VxTableView *source, const QList<int> &hidden, QWidget *parent)
{
    auto *table = new VxTableView(parent);
    table->setCheckBoxShow(true);
    table->setHorizontalHeaderHide(true);
    QList<QVariantMap> heads{QVariantMap()};
    table->setHeadList(heads);
    table->setColumnDefaultTextAlignment(129);
    table->setColumnDefaultXMargin(10);
    table->setKeyColumn({0});
    const QList<QVariantMap> sourceHeads = source->getHeadList();
    for (const QVariantMap &head : sourceHeads) {
        QMap<int, QVariantMap> record;
        record[0] = QVariantMap{{QStringLiteral("0"), head.value(QStringLiteral("Head_DisplayRole"))},
                                {QStringLiteral("256"), head.value(QStringLiteral("Head_ColumnIndex"))}};
        table->addRecordData(record);
    }
    for (int row = 0; row < sourceHeads.size(); ++row)
        table->setCheckStatusByRow(row, true);
    for (int column : hidden)
        table->setCheckStatusByKey(QString::number(column), false);
    return table;
}

} // namespace

void VxPluginBaseWidgetPrivate::openPluginLayoutPropertiesSetDialog()
{
    VxDialog dialog(QStringLiteral("组件布局属性设置"), true, m_owner, 3, true, true, 0);
    auto *content = new QWidget;
    auto *layout = new QHBoxLayout(content);
    auto *tabs = new QTabWidget(content);
    layout->addWidget(tabs);
    dialog.addWidget(content);

    QList<VxTableView *> captioned;
    for (QWidget *view : qAsConst(m_tableViews)) {
        auto *table = qobject_cast<VxTableView *>(view);
        if (table && !table->getTableViewCaption().isEmpty())
            captioned.append(table);
    }
    QMap<QString, VxTableView *> checkTables;
    if (m_tableViews.size() == 1 && captioned.size() == 1) {
        const QString caption = captioned.first()->getTableViewCaption();
        VxTableView *check = columnCheckTable(captioned.first(), m_hiddenColumns.value(caption), tabs);
        qDebug() << "setCheckStatusByKey" << m_hiddenColumns.value(caption);
        tabs->addTab(check, QStringLiteral("表头设置"));
        checkTables.insert(caption, check);
    } else if (m_tableViews.size() >= 2 && !captioned.isEmpty()) {
        auto *inner = new QTabWidget(tabs);
        for (VxTableView *view : qAsConst(captioned)) {
            const QString caption = view->getTableViewCaption();
            VxTableView *check = columnCheckTable(view, m_hiddenColumns.value(caption), inner);
            inner->addTab(check, caption);
            checkTables.insert(caption, check);
        }
        tabs->addTab(inner, QStringLiteral("表头设置"));
    }

    QMap<QString, QWidget *> pageWidgets;
    if (m_owner)
        pageWidgets = m_owner->getPluginLayoutPropertiesSetWidgets();
    for (auto it = pageWidgets.cbegin(); it != pageWidgets.cend(); ++it) {
        if (it.value())
            tabs->addTab(it.value(), it.key());
    }

    dialog.resize(500, 400);
    if (dialog.exec() == 1) {
        for (auto it = checkTables.cbegin(); it != checkTables.cend(); ++it)
            m_hiddenColumns.insert(it.key(), it.value()->getRowsByCheckStatus(false));
        m_customProperties.clear();
        for (auto it = pageWidgets.cbegin(); it != pageWidgets.cend(); ++it) {
            if (it.value() && m_owner)
                m_customProperties.insert(it.key(), m_owner->getPluginLayoutPropertiesByWidgetName(it.key()));
        }
        emit signalPluginViewColumnVisiableProperityChanged();
    }
    for (QWidget *view : qAsConst(m_tableViews)) {
        const QString caption = captionOf(view);
        if (m_hiddenColumns.contains(caption))
            applyHiddenColumns(view, m_hiddenColumns.value(caption));
    }
    for (QWidget *widget : qAsConst(pageWidgets)) {
        if (widget)
            widget->setParent(nullptr);
    }
}

void VxPluginBaseWidgetPrivate::openUserCustomViewHideSetDialog(QWidget *view, const QMap<QString, QList<int>> &styles)
{
    if (!view)
        return;
    const QString caption = captionOf(view);
    UserCustomViewHideSetDialog dialog(caption + QStringLiteral("表格列显隐样式设置"), true, m_owner, 3, true, true, 0);
    if (auto *table = qobject_cast<VxTableView *>(view))
        dialog.setTableView(table, styles);
    else if (auto *tree = qobject_cast<VxTreeView *>(view))
        dialog.setTreeView(tree, styles);
    dialog.resize(500, 400);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QMap<QString, QList<int>> result;
    dialog.getHideColumns(result);
    auto *table = qobject_cast<VxTableView *>(view);
    const bool hasCurrent = m_currentStyles.contains(caption);
    if (hasCurrent && table) {
        const int columns = table->getHeadList().size();
        for (int p = 0; p < columns; ++p)
            table->setColumnShow(p, true);
    }
    if (!result.isEmpty()) {
        m_hideStyles.insert(caption, result);
        if (hasCurrent && table && result.contains(m_currentStyles.value(caption))) {
            for (int column : result.value(m_currentStyles.value(caption)))
                table->setColumnShow(column, false);
        }
    } else {
        m_hideStyles.remove(caption);
    }
    saveHideStyles();
}
