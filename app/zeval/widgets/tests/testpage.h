#pragma once

#include <rkcore/irkabstractpage.h>
#include <rkcore/irknavigation.h>

#include <QIcon>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

// A page of the tab stack: a plain widget with the page and navigation
// interfaces, its own title, icon, progress and navigation signals, and a
// record of the navigation calls it received.
class TestPage : public QWidget, public IRkAbstractPage, public IRkNavigation
{
    Q_OBJECT
    Q_INTERFACES(IRkAbstractPage IRkNavigation)

public:
    explicit TestPage(const QString &url = QString(), QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setPageUrl(url);
    }

    QWidget *widget() override { return this; }

    QString signalTitleChanged() override { return QStringLiteral("2titleChanged(QString)"); }
    QString signalIconChanged() override { return QStringLiteral("2iconChanged(QIcon)"); }
    QString signalLoadProgressChanged() override { return QStringLiteral("2loadProgress(int)"); }
    QString signalNavIconEnabledChanged() override
    {
        return QStringLiteral("2navEnabled(IRkNavigation::NavAction,bool)");
    }

    // Sets the title and announces it, as a web page does when it loads.
    void announceTitle(const QString &title)
    {
        setTitle(title);
        emit titleChanged(title);
    }

    bool hasBack() override { return back; }
    bool hasForward() override { return forward; }
    void goBack() override { calls << QStringLiteral("back"); }
    void goForward() override { calls << QStringLiteral("forward"); }
    void goHome() override { calls << QStringLiteral("home"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void refresh(const QUrl &url, const QVariant &data) override
    {
        calls << QStringLiteral("refresh:") + url.toString() + (data.isValid() ? "+data" : "");
    }

    bool back = false;
    bool forward = false;
    QStringList calls;

signals:
    void titleChanged(const QString &title);
    void iconChanged(const QIcon &icon);
    void loadProgress(int progress);
    void navEnabled(IRkNavigation::NavAction action, bool enabled);
};

// Stands in for the data-terminal main window: records what the widgets
// invoke on it by name and passes navigation to its page.
class TestMainWindow : public QWidget, public IRkNavigation
{
    Q_OBJECT
    Q_INTERFACES(IRkNavigation)

public:
    QWidget *widget() override { return this; }

    bool hasBack() override { return page && page->hasBack(); }
    bool hasForward() override { return page && page->hasForward(); }
    void goBack() override { if (page) page->goBack(); }
    void goForward() override { if (page) page->goForward(); }
    void goHome() override { if (page) page->goHome(); }
    void stop() override { if (page) page->stop(); }
    void refresh(const QUrl &url, const QVariant &data) override
    {
        if (page)
            page->refresh(url, data);
    }

    TestPage *page = nullptr;
    QList<QUrl> opened;
    QStringList openedStrings;
    int addFavCalls = 0;

public slots:
    void open(const QUrl &url) { opened << url; }
    void openStringUrl(const QString &url) { openedStrings << url; }
    void showAddFav() { ++addFavCalls; }
};

// A main window without navigation.
class PlainMainWindow : public QWidget
{
    Q_OBJECT
};
