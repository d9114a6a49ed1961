#pragma once

#include "../vxmainframe_global.h"

#include <QFrame>
#include <QVariantMap>

class QProgressBar;
class QPushButton;

// Upload and download of the user's settings and custom layouts.
class VXMAINFRAME_EXPORT UserDataUpDown : public QFrame
{
    Q_OBJECT
public:
    explicit UserDataUpDown(QWidget *parent = nullptr);
    ~UserDataUpDown() override;

    // Replaces the local settings with downloaded ones (profile key ->
    // value, each value kept with its type).
    static void replaceSettings(const QVariantMap &userSettings);

signals:
    void signalResetUserCustomLayout(QString menuDetail, QString menuLayoyutDetail);
    void signalSaveUserSettings();
    void signalSaveUserCustomlayout(QString menuJson, QString menuLsyoutJson);

private slots:
    void on_pushButton_upsetting_clicked();
    void on_pushButton_uplayout_clicked();
    void on_pushButton_downsetting_clicked();
    void on_pushButton_downlayout_clicked();

public slots:
    void slotUserSettingsLoadFinished(QVariantMap loadResponse, QVariantMap userSettings);
    void slotCustomMenuLayoutLoadFinished(QVariantMap loadResponse, QString menuDetail, QString menuLayoyutDetail);
    void slotUserSettingsUpdateFinished(QVariantMap loadResponse);
    void slotCustomMenuLayoutUpdateFinished(QVariantMap loadResponse);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void startExchange();
    bool finishExchange(const QVariantMap &answer);
    int ask(const QString &text, int buttons);

    QPushButton *m_buttons[4] = {};
    QProgressBar *m_progress = nullptr;
    int m_timerId = -1;
};
