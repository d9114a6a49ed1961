#pragma once

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QStackedWidget>
#include <QUrl>

class IRkAbstractPage;
class RkTabBar;

// The pages of the data-terminal window, one per tab of its RkTabBar, in the
// tab bar's order. Tabs follow their page's title and icon; closing a tab
// releases its page. The tab stack never makes pages itself.
class RkTabStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit RkTabStackedWidget(QWidget *parent = nullptr);
    ~RkTabStackedWidget() override;

    // Binds the tab bar once, before the first page is added.
    void setTabBar(RkTabBar *tabBar);
    RkTabBar *tabBar() const;

    // Adds the page's widget and its tab; pinned and checked go to
    // RkTabBar::addTab as they are.
    void addPage(IRkAbstractPage *page, const QString &text, bool pinned, bool checked);
    // Makes the first page with this address current; false when none has it.
    bool setCurrentPageByUrl(const QUrl &url);
    // The current widget as a page, or null.
    IRkAbstractPage *currentPage() const;

    // The address of the futures quote page whose tabs are named "行情详情"
    // ("servercfg.ini:FuturesQuote/url", empty: no such page).
    static QString futuresQuoteUrl();

public slots:
    void slotProjectionScreen(int index, QWidget *asWidget, const QRect &screenRect,
                              bool isCurrent);
    void handleIconChanged(const QIcon &icon);
    void handleTitleChanged(const QString &title);

private:
    void onTabClosed(QWidget *page);
    void onNewTab();
    void onCurrentChanged(int index);
    bool isHomeTab(QWidget *page) const;

    QPointer<RkTabBar> m_tabBar;
};
