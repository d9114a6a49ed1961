#pragma once

#include "econcharts_global.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QListWidget;
class QSplitter;
class QToolButton;
class RkCustomMenu;
class RkEChartsView;

// A chart of several data series with a toolbar of display options and a
// side panel listing the series with check boxes. The table given to
// setChartData() has a header row (category name, then the categories)
// and one row per series (caption, then one value per category); the
// checked part of it goes to the chart page.
class ECONCHARTS_EXPORT RkECharts : public QWidget
{
    Q_OBJECT
public:
    // Item data roles of the series list.
    enum { RowRole = Qt::UserRole + 1, AxisRole = Qt::UserRole + 2 };

    explicit RkECharts(QWidget *parent = nullptr);

    void setChartData(const QJsonArray &table);
    void setCheckedIndex(QList<int> indexes);
    void setCheckedByCaption(const QStringList &captions);
    void selectAllDefault();
    void clearAllSelect();
    QStringList allCaptions() const;
    QStringList checkedCaptions() const;
    QJsonArray getChartData() const;
    void changeTheme(const QString &name);
    QString getTheme() const;

    QJsonArray getAxisSettings() const;
    void setAxisSettings(const QJsonArray &settings);
    void resetAxisSettings();

    RkEChartsView *chartView() const { return m_view; }

signals:
    void signalInited();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_tbRefresh_clicked();
    void on_tbSingle_toggled(bool checked);
    void on_tbMinMax_toggled(bool checked);
    void on_tbLabel_toggled(bool checked);
    void on_tbLog_toggled(bool checked);
    void on_tbLegend_toggled(bool checked);
    void on_tbHSplitLine_toggled(bool checked);
    void on_tbColor_toggled(bool checked);
    void on_tbDbAxis_clicked();
    void on_cbAllSelected_toggled(bool checked);
    void on_cbAllCancel_toggled(bool checked);
    void on_tbTitle_clicked();
    void on_tbExport_clicked();
    void on_tbHideRight_toggled(bool checked);
    void onChartTypeClicked(QAbstractButton *button);
    void exportImage();
    void copyImage();

private:
    void setupUi();
    void createConnect();
    void updateChartsData();
    void checkAll(bool on);
    QToolButton *toolButton(const char *name, const QString &icon, const QString &tip,
                            bool checkable, const QString &text = QString());

    QJsonArray m_table;
    QString m_theme;
    QFrame *m_top = nullptr;
    QSplitter *m_splitter = nullptr;
    RkEChartsView *m_view = nullptr;
    QFrame *m_right = nullptr;
    QListWidget *m_list = nullptr;
    QCheckBox *m_allSelected = nullptr;
    QCheckBox *m_mute = nullptr;
    QCheckBox *m_allCancel = nullptr;
    QButtonGroup *m_typeGroup = nullptr;
    RkCustomMenu *m_exportMenu = nullptr;
};
