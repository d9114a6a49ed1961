#pragma once

#include "econcharts_global.h"

#include <rkcore/rkbasedlg.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

// Three exclusive radio buttons; value 1 or 2 for the first two, 0 for
// the third ("默认").
class ECONCHARTS_EXPORT RkDbRadioBox : public QWidget
{
    Q_OBJECT
public:
    explicit RkDbRadioBox(QWidget *parent = nullptr);
    int value() const;
    void setValue(int value);
    void setTexts(const QString &first, const QString &second);

private:
    QRadioButton *m_rb1;
    QRadioButton *m_rb2;
    QRadioButton *m_rb3;
};

// Edits per drawn series how it is drawn (line, bars or the toolbar's
// type) and on which value axis; entries are [caption, style, side].
class ECONCHARTS_EXPORT RkAxisSetDlg : public RkBaseDlg
{
    Q_OBJECT
public:
    // settings must outlive the dialog ("重置" fills the table from it).
    RkAxisSetDlg(const QJsonArray &settings, QWidget *parent = nullptr);
    QJsonArray axisSettings() const;
    void fillTable(const QJsonArray &settings);
    QTableWidget *table() const { return m_table; }

public slots:
    void on_pbOk_clicked(bool checked = false);
    void on_pbCancel_clicked(bool checked = false);
    void on_pbReset_clicked(bool checked = false);

private:
    const QJsonArray &m_settings;
    QTableWidget *m_table = nullptr;
};

// Edits the chart title: text, shown or not, horizontal alignment.
class ECONCHARTS_EXPORT RkTitleSetDlg : public RkBaseDlg
{
    Q_OBJECT
public:
    explicit RkTitleSetDlg(QWidget *parent = nullptr);
    void setGlobalTitle(const QJsonObject &title);
    // Exactly the keys "left", "show" and "text".
    QJsonObject globalTitle() const;
    bool isShowTitle() const;

public slots:
    void on_pbOk_clicked(bool checked = false);
    void on_pbCancel_clicked(bool checked = false);

private:
    QCheckBox *m_show = nullptr;
    QLineEdit *m_title = nullptr;
    QCheckBox *m_left = nullptr;
    QCheckBox *m_middle = nullptr;
    QCheckBox *m_right = nullptr;
};
