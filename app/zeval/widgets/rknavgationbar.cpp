#include "rknavgationbar.h"

#include "rklineedit.h"
#include "rknavnofocusdelegate.h"
#include "rksearchlineedit.h"
#include "rkzevaltables.h"

#include <bookmarks/rkbookmarksmanager.h>
#include <history/rkhistorymanager.h>
#include <rkcore/invokerbase.h>
#include <rkcore/irkabstractpage.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkpic.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListView>
#include <QStringListModel>
#include <QTimer>

namespace {

QVariant setting(const QString &key, const QVariant &defaultValue)
{
    return RkCore::instance()->value(key, defaultValue);
}

bool containsNoCase(const QStringList &list, const QString &text)
{
    return list.contains(text, Qt::CaseInsensitive);
}

// The platform's bindings of a standard key without any that starts with
// Backspace, then once more its primary sequence.
QList<QKeySequence> navigationKeys(QKeySequence::StandardKey key)
{
    QList<QKeySequence> keys;
    for (const QKeySequence &sequence : QKeySequence::keyBindings(key))
        if (sequence.isEmpty() || sequence[0] != Qt::Key_Backspace)
            keys << sequence;
    keys << QKeySequence(key);
    return keys;
}

} // namespace

// The search-suggestion address: read at start-up, not used by the bar.
static QString gSearchCompanyUrl;

RkNavgationBar::RkNavgationBar(const QString &title, QWidget *parent)
    : QToolBar(title, parent)
{
    init();
}

RkNavgationBar::~RkNavgationBar()
{
    delete m_container;
}

void RkNavgationBar::init()
{
    gFilterHosts = setting(QStringLiteral("servercfg.ini:Fliter/hosts"), QString())
                       .toString()
                       .split(QLatin1Char('|'));
    gFilterProtocols = setting(QStringLiteral("servercfg.ini:Fliter/protocol"),
                               QStringLiteral("view|command"))
                           .toString()
                           .split(QLatin1Char('|'));
    gSearchCompanyUrl = setting(QStringLiteral("servercfg.ini:SearchCompany/url"), QString()).toString();

    setMovable(false);
    setFloatable(false);

    m_back = addAction(QStringLiteral("后退"));
    m_forward = addAction(QStringLiteral("前进"));
    m_reload = addAction(QStringLiteral("重新加载此页面"));
    connect(m_back, &QAction::triggered, this, [this] { emit signalActionTriggered(AT_BackAction); });
    connect(m_forward, &QAction::triggered, this,
            [this] { emit signalActionTriggered(AT_ForwardAction); });
    connect(m_reload, &QAction::triggered, this, [this] { emit signalActionTriggered(AT_StopAction); });
    m_back->setVisible(false);
    m_forward->setVisible(false);
    m_reload->setVisible(false);

    m_address = new RkLineEdit;
    m_address->setObjectName(QStringLiteral("leUrl"));
    m_address->setPlaceholderText(QStringLiteral("请输入一个网址"));
    m_address->setFixedHeight(30);
    m_favorite = new QAction(m_address);
    m_address->addAction(m_favorite, QLineEdit::TrailingPosition);
    m_searchAction = new QAction(this);

    m_search = new RkSearchLineEdit;
    m_search->hide();
    m_search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_search->setMinimumWidth(200);
    m_search->setMaximumWidth(260);
    m_search->setFixedHeight(30);

    m_container = new QWidget;
    m_container->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QHBoxLayout(m_container);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(8);
    layout->addWidget(m_address, 3);
    layout->addWidget(m_search, 1);

    QTimer::singleShot(1000, this, [this] {
        auto *completer = new QCompleter(RkHistoryManager::globalHistoryManager()->completionModel(),
                                         this);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        if (auto *list = qobject_cast<QListView *>(completer->popup()))
            list->setUniformItemSizes(true);
        m_address->setCompleter(completer);
    });

    m_searchModel = new QStringListModel(this);
    m_searchCompleter = new QCompleter(m_searchModel, this);
    m_searchCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_searchCompleter->setCompletionMode(QCompleter::PopupCompletion);
    m_searchCompleter->setFilterMode(Qt::MatchContains);
    m_searchCompleter->setMaxVisibleItems(11);
    m_searchCompleter->popup()->setItemDelegate(new RkNavNoFocusDelegate(m_searchCompleter->popup()));
    m_search->setCompleter(m_searchCompleter);
    m_search->setFocus(Qt::OtherFocusReason);
    m_search->hide();

    if (setting(QStringLiteral("searchEngine.ini:Info/display"), 0).toInt() == 0)
        m_search->hide();

    m_back->setShortcuts(navigationKeys(QKeySequence::Back));
    m_forward->setShortcuts(navigationKeys(QKeySequence::Forward));
    m_back->setIconVisibleInMenu(false);
    m_forward->setIconVisibleInMenu(false);

    refreshIcons();
    const int side = qMax(29, m_address->sizeHint().height());
    setIconSize(QSize(side, side));

    createConnects();

    const QString useGlobalSearch = setting(QStringLiteral("app.ini:useGlobalSearch"), QString()).toString();
    qDebug() << "useGlobalSearch" << useGlobalSearch;
    if (useGlobalSearch.toLower() == QLatin1String("false"))
        m_search->hide();
}

void RkNavgationBar::refreshIcons()
{
    m_back->setIcon(RkPic::icon(QStringLiteral("back"), QStringLiteral("png")));
    m_forward->setIcon(RkPic::icon(QStringLiteral("right"), QStringLiteral("png")));
    m_reload->setIcon(RkPic::icon(QStringLiteral("refresh"), QStringLiteral("png")));
    m_address->leadingAction()->setIcon(RkPic::icon(QStringLiteral("info"), QStringLiteral("svg")));
    m_favorite->setIcon(RkPic::icon(QStringLiteral("infavoriten"), QStringLiteral("png")));
    m_searchAction->setIcon(RkPic::icon(QStringLiteral("search"), QStringLiteral("svg")));
    m_address->clear();
}

void RkNavgationBar::createConnects()
{
    connect(m_address->leadingAction(), &QAction::triggered, this,
            [this] { emit signalActionTriggered(AT_LE_LeadingAction); });
    connect(m_address, &QLineEdit::returnPressed, this, [this] {
        m_address->setCursorPosition(0);
        InvokerBase invoker;
        invoker.addArg("QString", m_address->text());
        invoker.invoke(RkCore::instance()->mainWindow(), "openStringUrl");
    });
    connect(m_favorite, &QAction::triggered, this,
            [this] { emit signalActionTriggered(AT_LE_TrailAction); });
    RkBookmarksManager *store = RkBookmarksManager::globalBookmarksManager();
    connect(store, &RkBookmarksManager::entryAdded, this, &RkNavgationBar::slotentryAdded);
    connect(store, &RkBookmarksManager::entryRemoved, this, &RkNavgationBar::slotentryRemoved);
    connect(store, &RkBookmarksManager::entryChanged, this, &RkNavgationBar::slotentryChanged);
    connect(store, &RkBookmarksManager::signalAddByOthers, this, &RkNavgationBar::slotAddByOthers);
    connect(this, &RkNavgationBar::signalActionTriggered, this, &RkNavgationBar::handleAction);
    connect(m_search, &QLineEdit::textEdited, this, &RkNavgationBar::slotUpdateSearchCompleter);
}

void RkNavgationBar::handleAction(ActionType type)
{
    QWidget *window = RkCore::instance()->mainWindow();
    auto *nav = window ? qobject_cast<IRkNavigation *>(window) : nullptr;
    if (!nav) {
        qDebug() << "page not implement nav interface";
        return;
    }
    switch (type) {
    case AT_BackAction:
        nav->goBack();
        break;
    case AT_ForwardAction:
        nav->goForward();
        break;
    case AT_StopAction:
        if (m_reload->data().toInt() == 1)
            nav->stop();
        else
            nav->refresh(QUrl(), QVariant());
        break;
    case AT_HomeAction:
        nav->goHome();
        break;
    case AT_LE_TrailAction: {
        InvokerBase invoker;
        invoker.invoke(window, "showAddFav");
        break;
    }
    case AT_SearchAction:
        qDebug() << "search action clicked";
        break;
    case AT_ACCOUNT:
    case AT_LE_LeadingAction:
        break;
    }
}

void RkNavgationBar::slotLoadProgress(int progress)
{
    m_address->slotPageProgressChanged(progress);
    if (progress >= 1 && progress <= 99) {
        m_reload->setEnabled(true);
        m_reload->setIcon(RkPic::icon(QStringLiteral("refresh_close"), QStringLiteral("png")));
        m_reload->setToolTip(QStringLiteral("停止加载此页面"));
        m_reload->setData(1);
        m_address->leadingAction()->setIcon(RkPic::icon(QStringLiteral("info"), QStringLiteral("svg")));
    } else {
        m_reload->setIcon(RkPic::icon(QStringLiteral("refresh"), QStringLiteral("png")));
        m_reload->setToolTip(QStringLiteral("重新加载此页面"));
        m_reload->setData(QVariant());
    }
}

void RkNavgationBar::slotNavIconEnabled(IRkNavigation::NavAction navAction, bool enable)
{
    if (navAction == IRkNavigation::Forward)
        m_forward->setEnabled(enable);
    else if (navAction == IRkNavigation::Back)
        m_back->setEnabled(enable);
}

void RkNavgationBar::slotUpdateNavIcon(IRkNavigation *currentNavPage)
{
    m_back->setEnabled(currentNavPage && currentNavPage->hasBack());
    m_forward->setEnabled(currentNavPage && currentNavPage->hasForward());
}

void RkNavgationBar::setCurrentNavPage(IRkNavigation *page)
{
    refreshIcons();
    if (!page)
        return;
    m_back->setEnabled(page->hasBack());
    m_forward->setEnabled(page->hasForward());
    QWidget *w = page->widget();
    auto *abstractPage = w ? qobject_cast<IRkAbstractPage *>(w) : nullptr;
    const QString address = abstractPage ? abstractPage->pageUrl() : QStringLiteral("aboult:blank");
    slotUpdateUrl(QUrl::fromUserInput(address));
    slotLoadProgress(0);
}

bool RkNavgationBar::isFiltered(const QUrl &url)
{
    return containsNoCase(gFilterHosts, url.host(QUrl::FullyDecoded))
        || containsNoCase(gFilterProtocols, url.scheme())
        || containsNoCase(gMenuUrls, url.toString());
}

void RkNavgationBar::setStar(bool bookmarked)
{
    m_favorite->setIcon(RkPic::icon(bookmarked ? QStringLiteral("favorite")
                                               : QStringLiteral("infavoriten"),
                                    QStringLiteral("png")));
}

void RkNavgationBar::slotUpdateUrl(const QUrl &url)
{
    qDebug() << "RkNavgationBar::slotUpdateUrl" << url << " gMenuUrls: " << gMenuUrls;
    setStar(!url.isEmpty()
            && RkBookmarksManager::globalBookmarksManager()->hasThisUrl(url.toString()).id > 0);
    if (isFiltered(url))
        m_address->clear();
    else
        m_address->setText(url.toDisplayString());
}

void RkNavgationBar::followBookmark(RkBookmarkNode *item)
{
    if (item && item->url == m_address->text())
        slotUpdateUrl(QUrl(item->url));
}

void RkNavgationBar::slotentryAdded(RkBookmarkNode *item)
{
    if (!item || item->type() == RkBookmarkNode::Folder)
        return;
    followBookmark(item);
}

void RkNavgationBar::slotentryRemoved(RkBookmarkNode *parent, int row, RkBookmarkNode *item)
{
    Q_UNUSED(parent)
    Q_UNUSED(row)
    if (item && item->url == m_address->text())
        slotUpdateUrl(QUrl(item->url));
    else
        setStar(false);
}

void RkNavgationBar::slotentryChanged(RkBookmarkNode *item)
{
    followBookmark(item);
}

void RkNavgationBar::slotAddByOthers(RkBookmarkNode *item)
{
    followBookmark(item);
}

void RkNavgationBar::slotUpdateSearchCompleter(const QString &cmp)
{
    Q_UNUSED(cmp)
}
