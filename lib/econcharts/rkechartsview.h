#pragma once

#include "econcharts_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

class QGraphicsColorizeEffect;
class QMouseEvent;
class QTimer;
class QWebChannel;
class RkCMProxy;
class RkEChartsObj;

// The economic chart page's web page: writes the page's console to the log.
class ECONCHARTS_EXPORT RkEChartsPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit RkEChartsPage(QObject *parent = nullptr);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;
};

// The web view of the economic chart page ("qrc:/web/html/index.html"). It
// owns the page, the chart state ("ChartObj"), the call proxy
// ("ChartProxy") and the web channel; it passes settings to the state,
// switches the chart theme, greys the chart out on request and turns mouse
// activity over the page into signals.
class ECONCHARTS_EXPORT RkEChartsView : public QWebEngineView
{
    Q_OBJECT
public:
    // How long the grey look waits after the last change of a burst.
    static constexpr int MonochromeDelayMs = 1000;

    explicit RkEChartsView(QWidget *parent = nullptr);

    void setDatas(const QJsonArray &datas);
    void setAxisSettings(const QJsonArray &settings);
    void setSeriesType(const QString &type);
    void setShowArea(bool on);
    void setBarStack(bool on);
    void setHBar(bool on);
    void setShowSingle(bool on);
    void setShowMinMax(bool on);
    void setShowLabel(bool on);
    void setShowLogAxis(bool on);
    void setShowLegned(bool on);
    void setShowHSplitLine(bool on);
    void setShowGlobalTitle(bool on);
    void setGlobalTitle(const QJsonObject &title);
    QJsonObject globalTitle() const;

    // "dark", "black", "mid" and "default" ("macarons") are themes of the
    // page; any other name is a theme project of the resources
    // (":/web/theme/<name>.project.json").
    void changeTheme(const QString &name);
    void setMonochrome(bool on);

    RkEChartsObj *chartObj() const { return m_chartObj; }
    RkCMProxy *proxy() const { return m_proxy; }
    QGraphicsColorizeEffect *colorizeEffect() const { return m_effect; }
    QTimer *refreshTimer() const { return m_refreshTimer; }

public slots:
    void showBorder();
    void hideBorder();

signals:
    void signalConnected();
    void signalWebEvent(QEvent *ev);
    void signalMousePressed(const QMouseEvent *ev);
    void signalMouseRelease(const QMouseEvent *ev);
    void signalMouseDbClicked(const QMouseEvent *ev);
    void signalMouseLeave();
    void signalMouseEnter();

protected:
    bool event(QEvent *ev) override;
    bool eventFilter(QObject *watched, QEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;

private:
    void refreshMonochrome();

    RkEChartsObj *m_chartObj = nullptr;
    RkCMProxy *m_proxy = nullptr;
    QWebChannel *m_channel = nullptr;
    RkEChartsPage *m_page = nullptr;
    QPointer<QObject> m_renderChild;
    bool m_monochrome = false;
    QGraphicsColorizeEffect *m_effect = nullptr;
    QTimer *m_refreshTimer = nullptr;
};
