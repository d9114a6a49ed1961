#include "leftbarcontainer.h"

#include "mainmenucontainer.h"

#include "../frame/presenterclass.h"
#include "../layout/clientmenulayout.h"

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_values.h>

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSpacerItem>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void freeLayouts(QMap<QString, ClientMenuLayoutClass *> &table)
{
    qDeleteAll(table);
    table.clear();
}

void freeMenus(QMap<QString, ClientMenuClass *> &table)
{
    qDeleteAll(table);
    table.clear();
}

void appendMenuItems(const ClientMenuClass *menu, QVariantList &list)
{
    list.append(QVariantMap{{PluginPropety::MENUID, menu->menuId},
                            {PluginPropety::NAME, menu->menuCaption},
                            {PluginPropety::MENUHINT, menu->menuHint},
                            {PluginPropety::MENUSITE, menu->menuSite},
                            {PluginPropety::PLUGINTEMPLETE_ICONPATH, menu->iconName},
                            {PluginPropety::MENUVERSION, menu->menuVersion},
                            {QStringLiteral("GlobalMenu"), menu->isGlobalMenu ? QStringLiteral("1") : QStringLiteral("0")}});
    for (const ClientMenuClass *child : menu->childMenuMap)
        if (child && child->isCollect)
            appendMenuItems(child, list);
}

} // namespace

LeftBarContainer::LeftBarContainer(QWidget *parent)
    : QFrame(parent)
{
    resize(245, 547);
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_container = new QFrame(this);
    m_container->setObjectName(QStringLiteral("frame_container"));
    m_container->setFrameShape(QFrame::StyledPanel);
    m_container->setFrameShadow(QFrame::Raised);
    layout->addWidget(m_container);

    m_folder = AppFolder::path() + QStringLiteral("/work/") + CBusinessDataBase::GetInstance()->GetLoginAccount()
               + QLatin1Char('/');
    qInfo() << "LeftBarContainer::LeftBarContainer" << "init menu cfg root path: " << m_folder;
    setObjectName(QStringLiteral("leftBar"));
    extractCustomMenuInfo(readAll(m_folder + QStringLiteral("custommenu.json")));
    extractCustomMenuLayoutInfo(readAll(m_folder + QStringLiteral("custommenu_layout.json")));

    // The style sheet comes before the menu groups, so that each group is
    // styled once as it is made.
    HCore::instance()->addStyle2View(this, QStringLiteral("left.css"));
    m_mainMenu = new MainMenuContainer(m_container);
    connect(this, &LeftBarContainer::signalRefreshCollectLayoutList, m_mainMenu,
            &MainMenuContainer::slotRefreshCollectLayoutList);
    auto *inner = new QVBoxLayout(m_container);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(m_mainMenu);
    connect(this, &LeftBarContainer::signalChangeHorizontalExpandStatus, m_mainMenu,
            &MainMenuContainer::slotChangeHorizontalExpandStatus);
    setFixedWidth(m_maxWidth);
}

LeftBarContainer::~LeftBarContainer()
{
    qDebug() << "~LeftBar";
    freeMenus(sysMenuMap);
    freeLayouts(sysMenuLayoutMap);
    clearCustomTables();
}

void LeftBarContainer::clearCustomTables()
{
    freeMenus(customMenuMap);
    freeLayouts(customMenuLayoutMap);
}

void LeftBarContainer::setMaxWidth(int width)
{
    m_maxWidth = width;
    if (m_expanded)
        setFixedWidth(width);
}

void LeftBarContainer::hideContent()
{
    setWindowOpacity(0);
    m_container->hide();
}

void LeftBarContainer::showContent()
{
    setWindowOpacity(1);
    m_container->show();
}

void LeftBarContainer::applyExpanded()
{
    emit signalChangeHorizontalExpandStatus(m_expanded);
    setFixedWidth(m_expanded ? m_maxWidth : m_collapsedWidth);
    emit signalSizeChanged(m_expanded);
}

void LeftBarContainer::onTitleExpandBtnClicked(bool expand)
{
    m_expanded = expand;
    applyExpanded();
}

void LeftBarContainer::restore()
{
    qDebug() << "LeftBar-----restore----";
    const QVariant stored = HCore::instance()->settings(QStringLiteral("expandflag"), QStringLiteral("leftBar"));
    if (!stored.toString().isEmpty())
        m_expanded = stored.toBool();
    applyExpanded();
}

void LeftBarContainer::save()
{
    saveUserCustomMenuDetails();
}

void LeftBarContainer::saveUserCustomMenuDetails()
{
    HCore::instance()->saveSetting(QStringLiteral("expandflag"), m_expanded, QStringLiteral("leftBar"));
    qDebug() << "LeftBarContainer::saveUserCustomMenuDetails" << "save custom menu";
    writeall(m_folder + QStringLiteral("custommenu.json"), customMenuJson());
    writeall(m_folder + QStringLiteral("custommenu_layout.json"), customMenuLayoutJson());
}

void LeftBarContainer::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

QString LeftBarContainer::readAll(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "LeftBarContainer::readAll" << "read file error " << file.errorString() << path;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

bool LeftBarContainer::writeall(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "LeftBarContainer::writeall" << "write file error " << file.errorString() << path;
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("utf-8");
    stream << text << "\r\n";
    stream.flush();
    if (!file.commit()) {
        qWarning() << "LeftBarContainer::writeall" << "write file error " << file.errorString() << path;
        return false;
    }
    return true;
}

bool LeftBarContainer::canCreateJsonDocu(QJsonDocument &doc, const QString &text)
{
    QJsonParseError error;
    doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "jsonError:" << error.errorString();
        return false;
    }
    return true;
}

void LeftBarContainer::extractCustomMenuInfo(const QString &text)
{
    QJsonDocument doc;
    if (text.isEmpty() || !canCreateJsonDocu(doc, text))
        return;
    for (const QVariant &element : doc.toVariant().toList()) {
        const QVariantMap map = element.toMap();
        qDebug() << "LeftBarContainer::extractCustomMenuInfo" << map << "pMenu";
        auto *menu = new ClientMenuClass(true);
        menu->menuId = map.value(PluginPropety::MENUID).toString();
        menu->menuSite = map.value(PluginPropety::MENUSITE).toString();
        menu->menuCaption = map.value(PluginPropety::NAME).toString();
        menu->menuHint = map.value(PluginPropety::MENUHINT).toString();
        menu->menuVersion = map.value(PluginPropety::MENUVERSION).toString();
        menu->iconName = map.value(PluginPropety::PLUGINTEMPLETE_ICONPATH).toString();
        menu->actionId = map.value(PluginPropety::ACTIONID).toString();
        menu->isGlobalMenu = map.value(QStringLiteral("GlobalMenu")).toString() == QLatin1String("1");
        delete customMenuMap.value(menu->menuId);
        customMenuMap.insert(menu->menuId, menu);
    }
}

void LeftBarContainer::extractCustomMenuLayoutInfo(const QString &text)
{
    PresenterClass::readLayoutItems(text, customMenuLayoutMap, false, "LeftBarContainer::extractCustomMenuLayoutInfo");
}

QString LeftBarContainer::customMenuJson()
{
    QVariantList list;
    for (const ClientMenuClass *menu : qAsConst(customMenuMap))
        if (menu && menu->isCollect)
            appendMenuItems(menu, list);
    return QString::fromUtf8(QJsonDocument::fromVariant(list).toJson(QJsonDocument::Compact));
}

QString LeftBarContainer::customMenuLayoutJson()
{
    QVariantList list;
    for (const ClientMenuClass *menu : qAsConst(customMenuMap))
        if (menu && menu->isCollect)
            if (ClientMenuLayoutClass *layout = customMenuLayoutMap.value(menu->menuId))
                layout->assembleLayout(list);
    return QString::fromUtf8(QJsonDocument::fromVariant(list).toJson(QJsonDocument::Compact));
}

void LeftBarContainer::resetUserCustomLayout(const QString &menuDetail, const QString &menuLayoutDetail)
{
    if (menuDetail.isEmpty())
        return;
    QJsonDocument doc;
    if (canCreateJsonDocu(doc, menuDetail) && !doc.toVariant().toList().isEmpty()) {
        clearCustomTables();
        extractCustomMenuInfo(menuDetail);
        extractCustomMenuLayoutInfo(menuLayoutDetail);
        writeall(m_folder + QStringLiteral("custommenu.json"), menuDetail);
        writeall(m_folder + QStringLiteral("custommenu_layout.json"), menuLayoutDetail);
    }
    m_mainMenu->refreshCollectList();
}

// ------------------------------------------------------------ top strip

bool LeftTopBarContainer::retainFlag()
{
    return CDataBase::GetInstance()
               ->GetStaticCfgValue(QStringLiteral("retain_PluginMgrToolBarOrLeftTopButton"),
                                   QStringLiteral("retain_LeftTopButton"))
               .toInt()
           != 0;
}

LeftTopBarContainer::LeftTopBarContainer(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("LeftTopBarContainer"));
    auto makeButton = [this](const char *name) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        return b;
    };
    m_shrinkFrame = new QFrame(this);
    m_shrinkFrame->setObjectName(QStringLiteral("shrinkFrame"));
    auto *shrinkLayout = new QHBoxLayout(m_shrinkFrame);
    shrinkLayout->setContentsMargins(0, 0, 0, 0);
    m_shrinkButton = new QToolButton(m_shrinkFrame);
    m_shrinkButton->setObjectName(QStringLiteral("shrinkButton"));
    m_shrinkButton->setCheckable(true);
    shrinkLayout->addWidget(m_shrinkButton);
    m_collectButton = makeButton("collectButton");
    m_lockButton = makeButton("lockButton");
    m_lockButton->setChecked(false);
    m_revertButton = makeButton("revertButton");
    m_saveLayoutButton = makeButton("saveLayoutButton");

    auto *main = new QHBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    auto *spacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_retain = retainFlag();
    if (m_retain) {
        main->addWidget(m_shrinkFrame);
        m_buttonsLayout = new QHBoxLayout;
        m_buttonsLayout->setSpacing(17);
        m_buttonsLayout->setContentsMargins(17, 0, 0, 0);
        m_buttonsLayout->addWidget(m_collectButton);
        m_buttonsLayout->addWidget(m_lockButton);
        m_buttonsLayout->addWidget(m_revertButton);
        m_buttonsLayout->addWidget(m_saveLayoutButton);
        m_buttonsLayout->addItem(spacer);
        main->addLayout(m_buttonsLayout);
    } else {
        main->addItem(spacer);
        main->addWidget(m_shrinkFrame);
        m_collectButton->hide();
        m_lockButton->hide();
        m_revertButton->hide();
        m_saveLayoutButton->hide();
    }
    m_saveLayoutButton->hide();
    if (m_retain && CBusinessDataBase::GetInstance()->GetLoginAccountType() == Quorix_Values::UserType::sysAdmin) {
        m_saveLayoutButton->show();
        m_buttonsLayout->setSpacing(9);
        m_buttonsLayout->setContentsMargins(9, 0, 0, 0);
    }
    connect(m_shrinkButton, &QToolButton::clicked, this, &LeftTopBarContainer::shrinkClicked);
    connect(m_shrinkButton, &QToolButton::clicked, this, &LeftTopBarContainer::slotshrinkClicked);
    connect(m_lockButton, &QToolButton::clicked, this, &LeftTopBarContainer::lockClicked);
    connect(m_collectButton, &QToolButton::clicked, this, &LeftTopBarContainer::slotleftTopCollectClicked);
    connect(m_revertButton, &QToolButton::clicked, this, &LeftTopBarContainer::signalleftTopRevertClicked);
    connect(m_saveLayoutButton, &QToolButton::clicked, this, &LeftTopBarContainer::saveLayoutClicked);
    HCore::instance()->addStyle2View(this, QStringLiteral("lefttop.css"));
    setFixedWidth(180);
    slotshrinkClicked(m_shrinkButton->isChecked());
}

void LeftTopBarContainer::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void LeftTopBarContainer::setExpandStatus(bool bExpand)
{
    slotshrinkClicked(bExpand);
    m_shrinkButton->setChecked(bExpand);
}

void LeftTopBarContainer::slotChangeLockStatus(bool isMutable)
{
    m_lockButton->setChecked(isMutable);
}

void LeftTopBarContainer::slotleftTopCollectClicked(bool)
{
    emit signalLeftTopCollect();
}

void LeftTopBarContainer::slotChangeCollectStatus(bool isCollect)
{
    m_collectButton->setChecked(isCollect);
}

void LeftTopBarContainer::slotRevertStatus(bool isCollectable)
{
    m_revertButton->setEnabled(!isCollectable);
    if (m_buttonsLayout) {
        m_buttonsLayout->setSpacing(17);
        m_buttonsLayout->setContentsMargins(17, 0, 0, 0);
    }
    if (isCollectable) {
        m_saveLayoutButton->hide();
    } else if (m_retain
               && CBusinessDataBase::GetInstance()->GetLoginAccountType() == Quorix_Values::UserType::sysAdmin) {
        m_saveLayoutButton->show();
        m_buttonsLayout->setSpacing(9);
        m_buttonsLayout->setContentsMargins(9, 0, 0, 0);
    }
    repaint();
    qDebug() << "LeftTopBarContainer::slotRevertStatus" << isCollectable << "" << "revertState";
}

void LeftTopBarContainer::slotshrinkClicked(bool bExpand)
{
    if (!retainFlag())
        setFixedWidth(bExpand ? 180 : 40);
}
