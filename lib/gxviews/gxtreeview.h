#pragma once

#include "gxviews_global.h"

#include <QAbstractItemModel>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QSortFilterProxyModel>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class QLineEdit;
class QStandardItem;
class QTreeView;

namespace GXControl {

// Fills the list with one map per child of the given record; true when the
// list is to be taken.
using ChildrenGetFunc = std::function<bool(const QVariantMap &record, QList<QVariantMap> &children)>;

// A tree built from a flat JSON array of records that name their own id and
// their parent's id, with children fetched on demand.
class GXVIEWS_EXPORT GXTreeItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role {
        RecordRole = Qt::UserRole + 1,  // the whole record (QVariantMap)
        IdRole = Qt::UserRole + 2,      // the id as text
        FetchedRole = Qt::UserRole + 3, // true once the children were fetched
    };

    explicit GXTreeItemModel(QObject *parent = nullptr);
    ~GXTreeItemModel() override;

    void loadFromJson(const QJsonDocument &doc, const QString &idKey, const QString &pidKey,
                      const QString &nameKey, const QString &tipKey, const QString &leafKey);
    void setChildrenGetFunc(ChildrenGetFunc func);
    void clear();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void fetchMore(const QModelIndex &parent) override;
    bool canFetchMore(const QModelIndex &parent) const override;

public slots:
    void loadChilds(const QList<QVariantMap> &list, const QModelIndex &parent);

private:
    QString getFieldValue(const QJsonValue &value, const QString &key) const;
    QStandardItem *getItem(const QModelIndex &index) const;
    void startWait();
    void stopWait();

    QStandardItem *m_root;
    QString m_idKey;
    QString m_pidKey;
    QString m_nameKey;
    QString m_tipKey;
    QString m_leafKey;
    QMap<QString, QStandardItem *> m_idIndex;
    ChildrenGetFunc m_childrenFunc;
    int m_waiting = 0;
};

// Shows the nodes whose name matches with all their ancestors.
class GXVIEWS_EXPORT GXSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

// A searchable tree of records with lazily fetched children.
class GXVIEWS_EXPORT GXTreeView : public QWidget
{
    Q_OBJECT

public:
    explicit GXTreeView(QWidget *parent = nullptr);
    ~GXTreeView() override;

    void loadData(const QJsonDocument &doc, const QString &idKey, const QString &pidKey, const QString &nameKey,
                  const QString &selectedId, const QString &tipKey, const QString &leafKey);
    void setChildGetFunc(ChildrenGetFunc func);
    void selectNode(const QString &id);
    void expandNode(const QString &pid, const QString &cid);
    void clear();
    void setAutoExpandFirstNode(bool on);
    void setCustomKeywordQuery(bool on);
    void setFindItemVisible(bool visible);

    QTreeView *treeView() const { return m_tree; }
    QLineEdit *searchLine() const { return m_edtWord; }

signals:
    void clicked(const QModelIndex &index, const QVariantMap &dataMap);
    void doubleclicked(const QModelIndex &index, const QVariantMap &dataMap);
    void expandChanged(const QModelIndex &index, const QVariantMap &dataMap);
    void keywordFocus(const QPoint &point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void expandFirst(const QModelIndex &index);
    QModelIndex findNode(const QModelIndex &start, const QString &id) const;
    void findItems();
    QVariantMap recordOf(const QModelIndex &index) const;
    void emitClicked(const QModelIndex &index);

    QWidget *m_searchPanel = nullptr;
    QLineEdit *m_edtWord = nullptr;
    QTreeView *m_tree = nullptr;
    QString m_idKey;
    QString m_pidKey;
    QString m_nameKey;
    QString m_tipKey;
    QString m_leafKey;
    bool m_autoExpandFirst = false;
    GXTreeItemModel *m_model;
    GXSortFilterProxyModel *m_filter;
    bool m_customKeywordQuery = false;
};

} // namespace GXControl

