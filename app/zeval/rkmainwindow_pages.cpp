// How an address becomes a page of the main window: address kinds, the
// built-in "nd:" commands, tabs and dialogs, search, history and hot keys.

#include "rkmainwindow.h"

#include "widgets/plugindialog.h"
#include "widgets/rkbottombarwidget.h"
#include "widgets/rknavgationbar.h"
#include "widgets/rktabstackedwidget.h"

#include <bookmarks/rkbookmarksmanager.h>
#include <downloadwindow/rkdownloadmananger.h>
#include <history/rkhistorymanager.h>
#include <rkcore/rkbasedlg.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rktabbar.h>
#include <vxappfolder/appfolder.h>
#include <webapiclient/rklogtracking.h>
#include <webpane/rkprotocol.h>
#include <webpane/rkwebpane.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedPointer>
#include <QSettings>
#include <QStyle>
#include <QUrlQuery>
#include <QWebEngineDownloadItem>

#include <exception>

namespace {

// Only the first seven individual-detail pages survive the opening of
// another one.
const int kMaxIndividualDetails = 7;

void report(RkLogTracking::Behavior behavior, const QString &page, const QString &data = QString())
{
    RkLogTracking::instance()->saveUserBehavior(behavior, page, data, QString());
}

bool hasSignal(const QString &signature)
{
    return !signature.isEmpty();
}

} // namespace

QString RkMainWindow::defaultSearchEngine()
{
    return QStringLiteral("https://www.bing.com/search?q=");
}

void RkMainWindow::openStringUrl(const QString &stringurl)
{
    open(QUrl(stringurl, QUrl::TolerantMode));
}

void RkMainWindow::open(const QUrl &address)
{
    qDebug() << "open" << address;
    if (address.toString().simplified().compare(QLatin1String("open pd"), Qt::CaseInsensitive) == 0) {
        PluginDialog dialog(nullptr);
        dialog.exec();
        return;
    }
    if (!address.isValid())
        qWarning() << "invalid url:" << address.toString();

    const bool toDialog = address.query().contains(QLatin1String("target=_dialog"), Qt::CaseInsensitive);
    if (m_tabStack->setCurrentPageByUrl(address))
        return;

    QUrl url = address;
    if (url.fileName().endsWith(QLatin1String(".pdf"))) {
        // The document's address travels percent-encoded, so that its own
        // query cannot add items to the viewer's.
        url = QUrl(QStringLiteral("view://pdfviewer?targetUrl=")
                   + QString::fromLatin1(QUrl::toPercentEncoding(address.toString())));
    }
    if (url.toString().startsWith(QLatin1String("view://individualdetail")) && m_tabStack->count() > 0)
        closeSurplusIndividualDetails();

    IRkAbstractPage *page = createPage(url);
    if (!page) {
        if (url.scheme() != QLatin1String("nd"))
            qWarning() << "open page failed:" << url;
        return;
    }
    if (auto *audio = qobject_cast<IRkAudioMuted *>(page->widget())) {
        if (m_bottomBar)
            audio->setAudioMuted(m_bottomBar->isMuted());
    }
    if (!toDialog)
        addPage(page, true);

    QUrl plain = url;
    const QVariant data = RkProtocol::takeInnerData(plain);
    page->init(plain, data);

    const QString text = url.toString();
    const QString dataText = data.isValid()
        ? QString::fromUtf8(QJsonDocument::fromVariant(data).toJson(QJsonDocument::Compact))
        : QString();
    report(RkLogTracking::Open, text, dataText);
    if (QWidget *widget = page->widget()) {
        connect(widget, &QObject::destroyed, this,
                [text, dataText] { report(RkLogTracking::Close, text, dataText); });
    }
    if (m_navBar)
        m_navBar->slotUpdateUrl(plain);
    if (toDialog)
        execDlgWithContent(page->widget(), plain);
}

void RkMainWindow::closeSurplusIndividualDetails()
{
    QList<RkTabButton *> surplus;
    int found = 0;
    for (int i = 0; i < m_tabStack->count(); ++i) {
        QWidget *widget = m_tabStack->widget(i);
        if (!widget || !QString::fromLatin1(widget->metaObject()->className()).contains(QLatin1String("IndividualDetail")))
            continue;
        if (found >= kMaxIndividualDetails) {
            if (RkTabButton *button = m_tabBar->tabButton(widget))
                surplus.append(button);
        }
        ++found;
    }
    // Closing changes the indexes, so the tabs are collected first.
    for (RkTabButton *button : surplus)
        emit button->signalCloseBtnClicked();
}

IRkAbstractPage *RkMainWindow::createPage(const QUrl &url)
{
    if (!url.isValid())
        return nullptr;
    const QString key = RkProtocol::module(url);
    switch (RkProtocol::protocolType(url)) {
    case RkProtocol::View: {
        qDebug() << "create view page:" << key;
        RkCore *core = RkCore::instance();
        if (!core->hasType(key)) {
            qWarning() << "failed:not found this module:" << key;
            return nullptr;
        }
        QObject *object = core->createCustomObject(key);
        auto *page = qobject_cast<IRkAbstractPage *>(object);
        if (!page) {
            qWarning() << "failed:not imp IRkAbstractPage";
            delete object;
        }
        return page;
    }
    case RkProtocol::Nd: {
        qDebug() << "create nd:" << key;
        if (key == QLatin1String("history")) {
            showHistory();
        } else if (key == QLatin1String("bookmark")) {
            showBookmark();
        } else if (key == QLatin1String("download")) {
            showDownload();
        } else if (key == QLatin1String("addfav")) {
            showAddFav();
        } else if (key == QLatin1String("exit")) {
            close();
        } else if (key == QLatin1String("changepwd")) {
            showChangePwd();
        } else if (key == QLatin1String("featuremenu")) {
            showFeatureMenu();
        } else if (key == QLatin1String("about")) {
            showAbout();
        } else if (key.toLower() == QLatin1String("noright")) {
            showNoRightTips();
        } else if (key == QLatin1String("transWeb")) {
            // Reserved: nothing to do.
        } else if (key == QLatin1String("bindAccount")) {
            showBindAccount();
        } else if (key == QLatin1String("cancelAccount")) {
            showCancelAccount();
        } else {
            break;
        }
        return nullptr;
    }
    case RkProtocol::Cmd:
        qDebug() << "create CMD:" << key;
        return nullptr;
    case RkProtocol::Invalid:
        return nullptr;
    case RkProtocol::Other:
        break;
    }
    try {
        return new RkWebPane;
    } catch (const std::exception &) {
        qDebug() << "catch RkWebPane excption";
        return nullptr;
    }
}

void RkMainWindow::addPage(IRkAbstractPage *page, bool makeCurrent)
{
    QWidget *widget = page ? page->widget() : nullptr;
    if (!widget) {
        qWarning() << "this page isn't instance of QWidget";
        return;
    }
    if (hasSignal(page->signalUrlChanged()))
        connect(widget, page->signalUrlChanged().toLatin1().constData(), this, SLOT(slotUrlChanged(QUrl)));
    if (hasSignal(page->signalLoadProgressChanged()) && m_navBar)
        connect(widget, page->signalLoadProgressChanged().toLatin1().constData(), m_navBar,
                SLOT(slotLoadProgress(int)));
    if (hasSignal(page->signalOpenNewUrl()))
        connect(widget, page->signalOpenNewUrl().toLatin1().constData(), this,
                SLOT(slotOpenUrlInCurrentPage(QUrl)));
    if (auto *navigation = qobject_cast<IRkNavigation *>(widget)) {
        if (hasSignal(navigation->signalNavIconEnabledChanged()) && m_navBar)
            connect(widget, navigation->signalNavIconEnabledChanged().toLatin1().constData(), m_navBar,
                    SLOT(slotNavIconEnabled(IRkNavigation::NavAction,bool)));
    }
    if (auto *zoom = qobject_cast<IRkZoom *>(widget)) {
        QScopedPointer<QSettings> settings(RkCfg::instance()->settings(QStringLiteral("user.ini")));
        zoom->setZoomFactor(settings ? settings->value(QStringLiteral("scale/value"), 1).toDouble() : 1.0);
    }
    m_tabStack->addPage(page, QStringLiteral("正在加载"), false, makeCurrent);
    if (makeCurrent)
        m_tabStack->setCurrentWidget(widget);
}

void RkMainWindow::execDlgWithContent(QWidget *content, const QUrl &url)
{
    RkBaseDlg dialog(RkTitleBarButtonBox::ShowStyle(28), true, this, Qt::WindowFlags());
    dialog.setCenterWidget(content);
    dialog.setWidgetMovable(true, 0);
    dialog.setWidgetResizable(true);
    int width = 800;
    int height = 600;
    if (url.hasQuery()) {
        const QUrlQuery query(url);
        if (query.hasQueryItem(QStringLiteral("width")))
            width = query.queryItemValue(QStringLiteral("width")).toInt();
        if (query.hasQueryItem(QStringLiteral("height")))
            height = query.queryItemValue(QStringLiteral("height")).toInt();
        if (query.hasQueryItem(QStringLiteral("title")))
            dialog.setWindowTitle(query.queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded));
    }
    dialog.resize(width, height);
    dialog.exec();
}

void RkMainWindow::openInCurrentPage(const QUrl &url)
{
    qWarning() << "openInCurrentPage:" << url << url.isValid();
    slotOpenUrlInCurrentPage(url);
}

void RkMainWindow::slotOpenUrlInCurrentPage(const QUrl &url)
{
    if (url.isEmpty())
        return;
    IRkAbstractPage *page = currentPage();
    const QUrl current = page ? QUrl::fromUserInput(page->pageUrl()) : QUrl();
    if (page && RkProtocol::isWebType(current) && RkProtocol::isWebType(url)) {
        page->setPageUrl(url.toString());
    } else if (page && RkProtocol::isViewType(current) && RkProtocol::isViewType(url)) {
        page->init(url, QVariant());
    } else {
        open(url);
    }
}

QUrl RkMainWindow::getCanVisiteUrl(const QString &stringurl, const QString &defulatSearchEngine)
{
    QString engine = defulatSearchEngine;
    if (engine.isEmpty())
        engine = RkCore::instance()->value(QStringLiteral("searchEngine.ini:SE_0/url"), QString()).toString();
    QUrl url(stringurl, QUrl::TolerantMode);
    if (!url.scheme().isEmpty())
        return url;
    if (stringurl.split(QLatin1Char('.')).size() > 1) {
        QUrl web(QStringLiteral("http://") + stringurl, QUrl::TolerantMode);
        if (web.isValid())
            return web;
    }
    return QUrl(engine + stringurl, QUrl::TolerantMode);
}

void RkMainWindow::search(const QString &key, const QString &defulatSearchEngine)
{
    open(getCanVisiteUrl(key, defulatSearchEngine));
}

void RkMainWindow::setHomePage(const QString &url)
{
    qDebug() << "HomePage Url:--->" << url;
    open(QUrl::fromUserInput(url.isEmpty() ? QStringLiteral("nd:home") : url));
    RkTabButton *first = m_tabBar ? m_tabBar->tabAt(0) : nullptr;
    if (!first)
        return;
    QLabel *icon = first->iconLabel();
    icon->setObjectName(QStringLiteral("firstTabLabel"));
    style()->unpolish(icon);
    icon->setProperty("checked", true);
    style()->polish(icon);
    // Pinned and without a close button: the home tab stays.
    first->setPin(true, false);
}

void RkMainWindow::slotUrlChanged(const QUrl &url)
{
    qDebug() << "current url changed:" << url;
    if (m_navBar)
        m_navBar->slotUpdateUrl(url);
    if (!url.isEmpty() && url.scheme() != QLatin1String("view-source") && url.scheme() != QLatin1String("view"))
        RkHistoryManager::globalHistoryManager()->addHistoryEntry(url.toString());
}

void RkMainWindow::slotQuickMacroSelected(const QString &strUrl, int nType)
{
    if (nType != 0)
        return;
    setFocus(Qt::OtherFocusReason);
    qDebug() << "quick macro:" << strUrl;
    openStringUrl(strUrl);
}

bool RkMainWindow::checkBookMarksExsit(const QUrl &url)
{
    return RkBookmarksManager::globalBookmarksManager()->hasThisUrl(url.toString()).id > 0;
}

void RkMainWindow::readHotKeys()
{
    const QString path = AppFolder::path() + QStringLiteral("/config/hotkey.ini");
    qDebug() << path;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QStringList parts = QString::fromUtf8(file.readLine()).split(QLatin1Char('='));
    if (parts.size() != 2)
        return;
    m_hotkeys.insert(parts.at(0), parts.at(1));
    qDebug() << m_hotkeys.value(parts.at(0));
}

bool RkMainWindow::handleHotkey(const QString &keys)
{
    qDebug() << " keys:" << keys;
    if (!m_hotkeys.contains(keys))
        return false;
    const QString url = m_hotkeys.value(keys).trimmed();
    qDebug() << "mHotkeys.contains(keys), url=" << url;
    if (url.isEmpty())
        return false;
    openStringUrl(url);
    return true;
}

void RkMainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F6) {
        open(QUrl(QStringLiteral("view://marketboard?pageId=1&code=&type=&blockid=&filtertype=3&title=")
                  + QStringLiteral("自选股")));
    }
    RkBaseWinidow::keyPressEvent(event);
}

void RkMainWindow::onDownloadRequested(QWebEngineDownloadItem *download)
{
    const QUrl url = download->url();
    if (!url.isValid()) {
        qWarning() << "download:" << url.toString() << "mime type: " << download->mimeType();
        return;
    }
    if (url.isEmpty())
        return;
    const QString folder = RkCfg::instance()->stdPath(QStringLiteral("rkdata")) + QStringLiteral("/download");
    QDir().mkpath(folder);
    // Only the last component of the proposed name, inside the folder.
    const QString name = QFileInfo(download->downloadFileName()).fileName();
    download->setDownloadDirectory(folder);
    download->setDownloadFileName(name);
    download->cancel();
    // A page cannot download behind the user's back: the user agrees first.
    if (!askUser(QStringLiteral("下载"), name + QLatin1Char('\n') + url.toString()))
        return;
    RkDownloadMananger::instance()->download(url, name, false);
}
