#pragma once

#include "econcharts_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// The "ChartObj" of the economic chart page: every drawing parameter is a
// property whose change the web channel pushes to the page, which then
// draws again from the new values. It holds no drawing logic.
class ECONCHARTS_EXPORT RkEChartsObj : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject Option READ option WRITE setOption NOTIFY optionChanged)
    Q_PROPERTY(bool showMinMax READ showMinMax WRITE setShowMinMax NOTIFY showMinMaxChanged)
    Q_PROPERTY(bool showSingle READ showSingle WRITE setShowSingle NOTIFY showSingleChanged)
    Q_PROPERTY(bool showLabel READ showLabel WRITE setShowLabel NOTIFY showLabelChanged)
    Q_PROPERTY(bool showLogAxis READ showLogAxis WRITE setShowLogAxis NOTIFY showLogAxisChanged)
    Q_PROPERTY(bool showLegned READ showLegned WRITE setShowLegned NOTIFY showLegnedChanged)
    Q_PROPERTY(bool showHSplitLine READ showHSplitLine WRITE setShowHSplitLine NOTIFY showHSplitLineChanged)
    Q_PROPERTY(bool showGlobalTitle READ showGlobalTitle WRITE setShowGlobalTitle NOTIFY showGlobalTitleChanged)
    Q_PROPERTY(QJsonObject globalTitle READ globalTitle WRITE setGlobalTitle NOTIFY globalTitleChanged)
    Q_PROPERTY(QJsonArray datas READ datas WRITE setDatas NOTIFY datasChanged)
    Q_PROPERTY(QString seriesType READ seriesType WRITE setSeriesType NOTIFY seriesTypeChanged)
    Q_PROPERTY(QJsonArray axisSettings READ axisSettings WRITE setAxisSettings NOTIFY axisSettingsChanged)
    Q_PROPERTY(bool barStack READ barStack WRITE setBarStack NOTIFY barStackChanged)
    Q_PROPERTY(bool hBar READ hBar WRITE setHBar NOTIFY hBarChanged)
    Q_PROPERTY(bool showArea READ showArea WRITE setShowArea NOTIFY showAreaChanged)
    Q_PROPERTY(bool doubleAxis READ doubleAxis WRITE setDoubleAxis NOTIFY doubleAxisChanged)
    Q_PROPERTY(QString skin READ skin)
public:
    explicit RkEChartsObj(QObject *parent = nullptr);

public slots:
    QJsonObject option();
    bool showMinMax();
    bool showSingle();
    bool showLabel();
    bool showLogAxis();
    bool showLegned();
    bool showHSplitLine();
    bool showGlobalTitle();
    QJsonObject globalTitle();
    QJsonArray datas();
    QString seriesType();
    // Filled from datas (one [name, false, false] per series) while empty.
    QJsonArray axisSettings();
    bool barStack();
    bool hBar();
    bool showArea();
    bool doubleAxis();
    // The framework skin as chart theme ("default" reads "macarons").
    QString skin() const;

    void setOption(const QJsonObject & value);
    void setShowMinMax(bool value = false);
    void setShowSingle(bool value = true);
    void setShowLabel(bool value = false);
    void setShowLogAxis(bool value = false);
    void setShowLegned(bool value = false);
    void setShowHSplitLine(bool value = true);
    void setShowGlobalTitle(bool value = true);
    void setGlobalTitle(const QJsonObject & value);
    void setDatas(const QJsonArray & value);
    void setSeriesType(const QString & value);
    // Entries are [caption, style, side]; a malformed array is refused.
    void setAxisSettings(const QJsonArray & value);
    void setBarStack(bool value);
    void setHBar(bool value);
    void setShowArea(bool value = true);
    void setDoubleAxis(bool value);

signals:
    void optionChanged();
    void showMinMaxChanged();
    void showSingleChanged();
    void showLabelChanged();
    void showLogAxisChanged();
    void showLegnedChanged();
    void showHSplitLineChanged();
    void showGlobalTitleChanged();
    void globalTitleChanged();
    void datasChanged();
    void seriesTypeChanged();
    void axisSettingsChanged();
    void barStackChanged();
    void hBarChanged();
    void showAreaChanged();
    void doubleAxisChanged();

private:
    QJsonObject m_option;
    bool m_showMinMax = false;
    bool m_showSingle = true;
    bool m_showLabel = false;
    bool m_showLogAxis = false;
    bool m_showLegned = false;
    bool m_showHSplitLine = true;
    bool m_showGlobalTitle = false;
    QJsonObject m_globalTitle;
    QJsonArray m_datas;
    QString m_seriesType;
    QJsonArray m_axisSettings;
    bool m_barStack = false;
    bool m_hBar = false;
    bool m_showArea = false;
    bool m_doubleAxis = false;
};
