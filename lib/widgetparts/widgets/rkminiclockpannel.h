#pragma once

#include "../widgetparts_global.h"

#include <rkcore/irkmemory.h>
#include <rkcore/irkskin.h>

#include <QDateTime>
#include <QFrame>
#include <QMap>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// A small world clock: the time and date of one zone out of a table of
// zones given as whole hours from UTC, chosen in a menu and remembered.
// The labels show UTC plus the zone's hours, whatever zone the machine's
// own clock runs in.
class WIDGETPARTS_EXPORT RkMiniClockPannel : public QFrame, public IRkSkin, public IRkMemory
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin IRkMemory)

public:
    explicit RkMiniClockPannel(QWidget *parent = nullptr);
    ~RkMiniClockPannel() override;

    QWidget *widget() override { return this; }
    void save(QVariantMap &state) override;
    void restore(const QVariantMap &state) override;

    void setTimeZoneMap(const QMap<int, QString> &zones);
    void setBaseZone(int zone) { m_baseZone = zone; }
    int currentZone() const { return m_zone; }
    QMenu *zoneMenu() const;
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *dateLabel() const { return m_dateLabel; }
    QPushButton *closeButton() const { return m_closeButton; }

public slots:
    void slotUpdateDt();
    void on_closeBushButton_clicked();
    void updateMenusUiData();

private:
    void setupUi();
    void createMenu();
    void createActions(QMenu *menu);
    void updateActionsCheckedByZone(int zone);
    void updateActionsExcurise(QAction *action);
    void updateTime(int offset);
    void updateDate(int offset);
    void chooseZone(QAction *action);
    void showZone();
    // The moment of a zone: UTC plus the zone's hours.
    static QDateTime zoneTime(int zone);
    QString actionText(int zone) const;

    QMap<int, QString> m_zones;
    int m_zone = 8;
    int m_offset = 0;
    int m_baseZone = 8;
    QTimer *m_timer;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_settingButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
};
