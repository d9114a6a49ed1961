#pragma once

#include "../kernel/rkdsquery.h"
#include "../quotegrid_global.h"

#include <finance/rkdictstore.h>
#include <marketstore/rkmarketrecords.h>
#include <rkcore/irkskin.h>
#include <widgetparts/rktableheaderdata.h>

#include <QDialog>
#include <QSharedPointer>
#include <QTableWidgetItem>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class RkBlockWidget;
class RkNewSearchLineEdit;
class RkSettingDialog;

// The watch list reported by OK travels in signal arguments.
Q_DECLARE_METATYPE(QTableWidgetItem *)

// The quote table's settings: the block, a watch list of one kind of
// instruments, and the columns. Every change is reported at once; OK
// reports the whole watch list.
class QUOTEGRID_EXPORT RkQuoteGridConfigDialog : public QDialog, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    // Item data of both instrument tables.
    static constexpr int SecuIdRole = Qt::UserRole + 11;
    static constexpr int TradeNoRole = Qt::UserRole + 13;
    static constexpr int ShortNameRole = Qt::UserRole + 15;

    explicit RkQuoteGridConfigDialog(QWidget *parent = nullptr);
    ~RkQuoteGridConfigDialog() override;

    void setSearchDictionary(const QVector<RkMarketStore::TAG_DICT_VER_DATA *> &entries);
    void setHeaderItems(const QList<_TableHHeaderData> &items);
    QList<_TableHHeaderData> getAllItems() const;
    void setTitleChecked(bool checked);
    bool isTitleChecked() const;
    void setSelectedList(const QList<RkMarketStore::TAB_RKZXGRT *> &records);

    QWidget *widget() override { return this; }
    void loadSkin(const QVariant &style) override;

    // The watch-list kind of a dictionary entry ("" when it has none), and
    // whether two kinds may share one watch list.
    static QString kindOf(int financeType, int market);
    static bool compatibleKinds(const QString &a, const QString &b);
    // The market page address a search result opens.
    static QString pageUrl(const RkMarketStore::TAG_DICT_VER_DATA &entry);

signals:
    void sigZxgChanged(QList<QTableWidgetItem *> selectIemLst, QString strRootBlockId, QString strBlockName);
    void sigBlockIdChanged(qlonglong id, QString blockname, QString sRootBlockId);
    void sigShowTitle(bool bShow);
    void sigHeaderItemChanged(QList<_TableHHeaderData> lstHeaders);
    void sigBtnCompositeboardBlockIdClicked();
    void sigAddZxg(QStringList idLst, QString strRootBlockId);
    void sigDeleteZxg(QString strTradeNo);

public slots:
    void slotHeaderItemChanged();
    void slotBtnCloseClicked();
    void on_OkBtn_clicked();
    void on_CancelBtn_clicked();
    void on_selectAllBtn_clicked();
    void on_deleteAllBtn_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
    void onBlockChosen(qlonglong id, const QString &strBoarID, const QString &blockname,
                       const QString &sRootBlockId);
    void onCandidatesReply(quint64 request, bool isOk, const QByteArray &data);
    void onCandidateDoubleClicked(int row, int column);
    void onSearchTextChanged(const QString &text);
    void onSelectedDoubleClicked(int row, int column);
    void onTitleCheckChanged();
    // False, after telling the user, when the kind may not join the list.
    bool acceptKind(const QString &kind, bool fix);
    void appendSelected(const QString &code, const QString &name, const QString &secuId);
    void closeWindow();

    QSharedPointer<RkUc::RkServiceContext> m_context;
    QString m_blockName;
    QString m_rootBlockId;
    QString m_listKind;
    quint64 m_candidateRequest = 0; // only the reply for the block chosen last is used

    RkBlockWidget *m_blockWidget = nullptr;
    RkSettingDialog *m_settings = nullptr;
    QTableWidget *m_candidates = nullptr;
    QTableWidget *m_selected = nullptr;
    RkNewSearchLineEdit *m_search = nullptr;
    QCheckBox *m_titleCheck = nullptr;
    QLabel *m_tips = nullptr;
    QPushButton *m_compositeBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QFrame *m_headFrame = nullptr;
};
