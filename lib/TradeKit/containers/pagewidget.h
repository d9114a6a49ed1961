#pragma once

// Paging bars under the record tables: a page navigator, and a bar for
// loading records slice by slice. Neither holds records; both tell their
// owner by signal which slice to fetch.

#include <TradeKit/tradekit_global.h>

#include <vxskin/ihskin.h>

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class DazazaComboBox;
class DazazaPushButton;

class TRADEKIT_EXPORT PageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PageWidget(QWidget *parent = nullptr, const QList<int> &pageSizes = {});

    void setPageSizeList(const QList<int> &sizes, int current);
    void setTotalSize(int total);
    int getCurPage() const;
    int getCurPageSize() const;
    int getTotalSize() const { return m_total; }
    int pageCount() const;

signals:
    void signalCurPageChanged(int nCurPage);
    void signalPageSizeChanged(int nPageSize);

private slots:
    void slotCurPageTextEdit(const QString &strCurPage);
    void slotPageSizeChanged(const QString &strPageSize);
    void slotPrePageBtnClicked();
    void slotNextPageBtnClicked();
    void slotFirstPageBtnClicked();
    void slotLastPageBtnClicked();

private:
    static int pagesFor(int total, int size);
    void refreshButtons();
    void goTo(int page);

    DazazaPushButton *m_first = nullptr;
    DazazaPushButton *m_prev = nullptr;
    DazazaComboBox *m_sizes = nullptr;
    QLineEdit *m_page = nullptr;
    QLabel *m_totalPages = nullptr;
    DazazaPushButton *m_next = nullptr;
    DazazaPushButton *m_last = nullptr;
    int m_total = 0;
    int m_rememberedSize = 0;
};

class TRADEKIT_EXPORT DazazaSinglePageWidget : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit DazazaSinglePageWidget(QWidget *parent = nullptr);

    void SetPageSizeList(const QList<int> &sizes);
    int GetCurPageSize() const;
    void SetCurSize(int count);
    int GetCurSize() const { return m_loaded; }
    void SetMaxSize(int count);
    int GetMaxSize() const { return m_max; }
    void SetTotalSize(int count);
    int GetTotalSize() const { return m_total; }
    void SetTotalTip(bool exact);
    void SetTotalHidden(bool hidden);
    void SetShowAllDisabled(bool disabled);
    void loadSkin(const QVariant &skinData) override;

signals:
    void signalCurSizeNeeded(int nStartNo, int nLength);
    void signalQueryAllData();

private slots:
    void slotNextPageBtnClicked();
    void slotPageSizeCmbChanged();

private:
    QComboBox *m_sizes = nullptr;
    DazazaPushButton *m_more = nullptr;
    QLabel *m_loadedLabel = nullptr;
    QWidget *m_totalWidget = nullptr;
    QLabel *m_totalTip = nullptr;
    QLabel *m_totalLabel = nullptr;
    int m_loaded = 0;
    int m_total = 0;
    int m_max = 20000;
};
