#pragma once

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QStackedWidget>
#include <QUrl>

class IRkAbstractPage;
class RkGraphicsView;
class RkTabBar;
class RkTabButton;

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restoreFromWindow(QWidget *standIn, QWidget *window);
    void onTabClosed(QWidget *page);
    void onNewTab();
    void onCurrentChanged(int index);
    bool isHomeTab(QWidget *page) const;
    void releasePage(QWidget *page);
    RkGraphicsView *projectIntoScene(int index, QWidget *asWidget, bool isCurrent);
    void projectWebView(int index, QWidget *asWidget, const QRect &screenRect, bool isCurrent);
    void followPage(QWidget *page, QWidget *window, RkTabButton *button);

    QPointer<RkTabBar> m_tabBar;
    // In-tab views of projected tabs, and the page each shows.
    QHash<RkGraphicsView *, QPointer<QWidget>> m_sceneViews;
    // Stand-ins of web pages shown in a projection window, and that window.
    QHash<QWidget *, QPointer<QWidget>> m_standIns;
};
