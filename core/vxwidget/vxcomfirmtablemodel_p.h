#pragma once

// Internal: the read-only table model of the confirmation dialog. Columns come
// from a head list ("Head_DisplayRole" caption, "Head_ColumnIndex" column);
// each row maps a column to its cell, a map from the Qt role number as text
// ("0" display, "256" user) to the value.

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QVariantMap>

namespace vxwidget {

class ComfirmTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ComfirmTableModel(QObject *parent = nullptr);

    void setHeadList(const QList<QVariantMap> &heads);
    void updateRecordDataList(const QList<QMap<int, QVariantMap>> &rows);
    const QList<QMap<int, QVariantMap>> &records() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<QVariantMap> m_heads;
    QList<QMap<int, QVariantMap>> m_rows;
};

} // namespace vxwidget
