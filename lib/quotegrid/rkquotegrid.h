#pragma once

// The quote table component of the data pages: the securities of one block
// or of a user's watch list, one row each, sorted on the quote server,
// paged by the table widget, refreshed every two minutes and updated by
// pushes for the rows in view. Hosts make it by class name through the
// widget factory ("RkQuoteGrid") and keep its state through IRkMemory.
//
// Rows are built on three row-builder threads: the whole block list (list
// mode), the first snapshot of a page (map mode) and later pushes (queue
// mode). The threads work on copies of the data center's records; a new
// input replaces the old one without waiting, and a completion built from
// an input that has since been replaced is dropped (the thread runs again).

#include "quotegrid_global.h"

#include <finance/rkfinancedefs.h>
#include <marketstore/rkmarketdefs.h>
#include <marketstore/rkmarketrecords.h>
#include <marketstore/rkquotelisttypes.h>
#include <rkcore/irkmemory.h>
#include <rkcore/irkskin.h>
#include <webapiclient/rkfilter_p.h>
#include <widgetparts/rktabledata.h>
#include <widgetparts/rktableheaderdata.h>

#include <QDialog>
#include <QFrame>
#include <QMap>
#include <QModelIndex>
#include <QUrl>
#include <QVariantMap>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTableWidgetItem;
class QTimer;
class QVBoxLayout;
class RkCustomTableWidget;
class RkQuoteComponentThread;
class RkQuoteGridConfigDialog;
template<typename T>
class RkAdWidget;

namespace Ui {
// The component's child widgets.
struct RkQuoteGrid
{
    QVBoxLayout *verticalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *lbTitle = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *btnConfig = nullptr;
    QFrame *hline = nullptr;
    RkCustomTableWidget *quoteGrid = nullptr;

    void setupUi(QFrame *form);
};
} // namespace Ui

class QUOTEGRID_EXPORT RkQuoteGrid : public QFrame, public IRkSkin, public IRkMemory
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin IRkMemory)

public:
    using Record = RkMarketStore::TAB_RKZXGRT;

    explicit RkQuoteGrid(QWidget *parent = nullptr);
    ~RkQuoteGrid() override;

    Q_INVOKABLE int requsetAllCodeBySort(EFinanceFieldIndex byIndex, ESortMode sort);
    Q_INVOKABLE void clearTable();
    void setSettingBtnVisible(bool visible);

    // IRkSkin
    QWidget *widget() override { return this; }
    void loadSkin(const QVariant &style) override;
    // IRkMemory
    void save(QVariantMap &map) override;
    void restore(const QVariantMap &map) override;

    // For tests and hosts that look inside.
    RkCustomTableWidget *tableWidget() const { return ui->quoteGrid; }
    RkQuoteGridConfigDialog *configDialog() const { return m_pConfigDialog; }
    QDialog *configWindow() const;
    QTimer *refreshTimer() const { return m_pTimer; }
    qint64 blockId() const { return m_blockId; }
    QString rootBlockId() const { return m_rootBlockId; }
    int sortFieldIndex() const { return m_sortFeildIndex; }
    int sortMode() const { return m_sortMode; }
    int pendingRequestId() const { return mRequestCodeId; }
    QList<Record> watchList() const { return m_zxgList; }
    QString boundArgument() const;

    // The column template of a root block, and the sort-order translations.
    static QString templateFileOf(const QString &rootBlockId);
    static RkHeaderSort headerSortOf(int sortMode);
    static ESortMode sortModeOf(int headerSort);
    static ESortMode sortModeOfDirection(int sortDirection);
    // The market page address of a security.
    static QUrl marketPageUrl(const QString &code, int market, const QString &name);

    // The watch list as JSON and back.
    static QList<Record> jsonToZxgList(const QByteArray &json);
    static QByteArray zxgListToJson(const QList<Record> &list);

signals:
    void sigTableViewClicked(const QString &sKey, const QString &sId);

private slots:
    void slotGetZxgDetails(const QList<QString> &codeList);
    void slotDisposeBankRes(int requestId, const QStringList &listId);
    void slotSubPages(const SubPageData &pPageData);
    void slotSubPages(const QStringList &lstCodes);
    void slotSortTableData(const SubPageData &pageData);
    void slotTableViewClicked(const TableData &oData, const QModelIndex &paIndex);
    void slotTableViewDoubleClicked(const TableData &oData, const QModelIndex &paIndex);
    void slotBtnConfigClicked();
    void slotShowTitle(bool bShow);
    void slotBlockIdChanged(qint64 id, const QString &blockName, const QString &sRootBlockId);
    void slotHeaderChanged(const QList<TableHHeaderData> &lstHeaders);
    void slotTimeOut();

public slots:
    void slotArgsChanged(const QVariantMap &argsMap);
    void slotNetConnectState(EConnectState state);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initFrame();
    void initAction();
    void connectSignals();
    void connectToServer();
    void disconnectToServer();
    void dealCurrentTableData();
    void createTableHHeader(const QString &rootBlockId);

    void cancelPending();
    void readBlockNode(qint64 id);
    void startReqAll(const QList<Record> &records);
    void onReqAllFinished();
    void onSubPagesFinished();
    void onUpdateRow(const TableData &row);
    void onZxgChanged(const QList<QTableWidgetItem *> &items, const QString &blockName,
                      const QString &rootBlockId);
    void onAddZxg(const QStringList &idLst, const QString &rootBlockId);
    void onDeleteZxg(const QString &tradeNo);
    void onBindArgument();
    QList<int> columnFields(int skip) const;
    static int fieldIndexOf(const QString &name);
    static QString fieldNameOf(int index);

    Ui::RkQuoteGrid *ui;
    QList<Record> m_zxgList;
    bool m_bReqAll = false;
    int mRequestCodeId = -1;
    qint64 m_blockId = -1;
    QString m_rootBlockId = QStringLiteral("10");
    RkQuoteGridConfigDialog *m_pConfigDialog = nullptr;
    RkAdWidget<QDialog> *m_pConfigWindow = nullptr;
    QObject *m_pCompositeboardObj = nullptr;
    QMap<QString, QString> m_argsMap;
    bool m_bConnected = false;
    QMap<QString, QList<TableHHeaderData>> m_blockTableHeaders;
    QTimer *m_pTimer = nullptr;
    int m_sortFeildIndex = FIELD_DIFFERRANGE;
    int m_sortMode = SORT_MODE_DESC;
    NAMESPACE_RK_FILTER::TAG_FILTER_DATA m_filterData;
    bool m_bFirstPage = true;
    bool m_bTimerRefresh = false;
    RkQuoteComponentThread *m_pReqAllThread = nullptr;
    RkQuoteComponentThread *m_pUpdateRowThread = nullptr;
    RkQuoteComponentThread *m_pSubPagesThread = nullptr;
    bool m_bReqAllActive = false;
    bool m_bReqAllQuit = false;
    bool m_bSubPagesQuit = false;
};
