#pragma once

#include "../appcore_global.h"
#include "netstatusdetector.h"

#include <vxskin/ihskin.h>
#include <vxwidget/itemviews/vxitemmodeldeletage.h>

#include <QColor>
#include <QWidget>

class DazazaColorLabel;
class DazazaPushButton;
class DazazaTableView;
class QCheckBox;
class QLabel;
class QTextEdit;

// Paints the "连接" button of the connect column and reports its clicks.
class APPCORE_EXPORT NetStatusMonitorDelegate : public VxItemModelDeletage
{
    Q_OBJECT
public:
    explicit NetStatusMonitorDelegate(QObject *parent = nullptr);
    ~NetStatusMonitorDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    // Where the button sits in a cell.
    static QRect buttonRect(const QRect &cell);

signals:
    void signalConnectClicked(const QModelIndex &index);

private:
    DazazaPushButton *m_template;
};

// The client status window: every gateway site with its delay and gate
// states, the market-data discovery state, the MAC addresses and the
// terminal facts. All site data comes from the network status detector.
class APPCORE_EXPORT ClientStatusMonitorWidget : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(QColor ConnectedColor READ connectedColor WRITE setConnectedColor)
    Q_PROPERTY(QColor DisconnectColor READ disconnectColor WRITE setDisconnectColor)
    Q_PROPERTY(QColor ErrorColor READ errorColor WRITE setErrorColor)
public:
    explicit ClientStatusMonitorWidget(QWidget *parent = nullptr, NetStatusDetector *detector = nullptr);
    ~ClientStatusMonitorWidget() override;

    void loadSkin(const QVariant &skinData) override;

    QColor connectedColor() const { return m_connected; }
    void setConnectedColor(const QColor &c) { m_connected = c; }
    QColor disconnectColor() const { return m_disconnect; }
    void setDisconnectColor(const QColor &c) { m_disconnect = c; }
    QColor errorColor() const { return m_error; }
    void setErrorColor(const QColor &c) { m_error = c; }

    // The text and colour of a gate code.
    QString statusText(int code, QColor *colour = nullptr) const;
    QMap<int, QVariantMap> buildSiteRow(const NetStatusInfoSt &site) const;
    static QString preferredLabel(const QStringList &preferredKinds, const QString &remark);
    // The whole report as copied to the clipboard.
    QString reportText() const;

signals:
    void signalSwitchTolvarNetAddr(const QString &strIpPort);
    void signalNetAutoSelectChanged();
    void signalInitData();

public slots:
    void slotCopy2ClipboradBtnClicked();
    void slotRefreshBtnClicked();
    void slotRefreshDataResponse();
    void slotSpeedDetectClicked();
    void slotSpeedDetectResponse();
    void slotIpDelayDetected(const QString &ip, int delay);
    void slotNetStatusChanged(const QString &ip);
    void slotConnectClicked(const QModelIndex &index);
    void slotAutoSelectChkChanged();
    void slotCopyMacBtnClicked();

private:
    void buildForm();
    void initConnections();
    static QString delayText(int delay);

    NetStatusDetector *m_detector;
    QColor m_connected{0x2e, 0xb8, 0x5c};
    QColor m_disconnect{0x99, 0x99, 0x99};
    QColor m_error{0xe0, 0x40, 0x40};
    NetStatusMonitorDelegate *m_delegate = nullptr;
    DazazaTableView *m_table = nullptr;
    DazazaPushButton *m_copy = nullptr;
    DazazaPushButton *m_refresh = nullptr;
    DazazaPushButton *m_speed = nullptr;
    DazazaPushButton *m_copyMac = nullptr;
    QCheckBox *m_autoSelect = nullptr;
    DazazaColorLabel *m_mdcStatus = nullptr;
    QLabel *m_nonVirMac = nullptr;
    QLabel *m_virMac = nullptr;
    DazazaColorLabel *m_virtualRes = nullptr;
    QTextEdit *m_terminalInfo = nullptr;
};
