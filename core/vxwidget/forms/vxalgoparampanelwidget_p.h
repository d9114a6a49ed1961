#pragma once

#include <vxwidget/vxitemmodeldeletage.h>
#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QVariant>

class QTabWidget;
class VxAlgoParamPanelWidget;
class VxAutoBuildSubWidgetObject;
class VxAutoBuildWidget;
class VxTableView;

// The state and the work of the algorithm parameter form: the lists read from
// the parameter file, the widgets built from them, the column index of the
// group tables and the open editor of each group table.
class VXWIDGET_EXPORT VxAlgoParamPanelWidgetPrivate : public QObject
{
    Q_OBJECT
public:
    explicit VxAlgoParamPanelWidgetPrivate(VxAlgoParamPanelWidget *q);
    ~VxAlgoParamPanelWidgetPrivate() override;

    // Why a parameter file name is refused, or the empty text when it names a
    // file directly inside res/plugindata/algo/ of the application folder.
    static QString fileNameRefusal(const QString &fileName);

    void setAutoBuildWidgetDetails(const QString &fileName, int editMode);
    int getInitialBasicParamData(QMap<QString, QVariant> &out) const;
    int getInitialParamData(QMap<QString, QList<QVariantMap>> &out, bool check) const;
    void setInitialBasicParamData(const QVariantMap &values);
    void setInitialParamData(const QMap<QString, QList<QVariantMap>> &values);

    void indexInitialParamColumns(const QList<QVariantMap> &groups);
    void addEmptyRow(const QString &groupId);
    void adjustColumnWidths();

public slots:
    void slotClickedIndexModel(QModelIndex index);
    void slotTableItemDoubleClicked(QModelIndex index);
    void slotBasicParamChanged(QString s);

public:
    VxAlgoParamPanelWidget *q_ptr = nullptr;
    VxAutoBuildWidget *m_basicParamWidget = nullptr;
    QTabWidget *m_initialParamTabWidget = nullptr;
    QMap<QString, VxTableView *> m_initialParamViews;
    VxTableView *m_basicParamView = nullptr;
    VxAutoBuildSubWidgetObject *m_basicParamWidgetObject = nullptr;
    QMap<QString, QModelIndex> m_editingIndexes;
    QMap<QString, QMap<QString, QVariantMap>> m_initialParamColumns;
    QList<QVariantMap> m_initialBasicParamList;
    QList<QVariantMap> m_initialParamList;
    QList<QVariantMap> m_performParamList;
    QList<QVariantMap> m_reportParamList;
    QList<QVariantMap> m_logParamList;
    QVariantMap m_monitorUIParam;
    QVariantMap m_createUIParam;
    int m_editMode = 1;

private:
    // Shows a failed check in the modal notice box and gives -1.
    int reportCheckFailure(const QString &message) const;
    // Runs the bound checks of one description on one value: 0 or -1.
    int checkValue(const QVariantMap &desc, const QVariant &value) const;
    // The table that sent a click or double-click and the group of its
    // delegate; null when the sender is not one of the group tables.
    VxTableView *senderGroupTable(QString *groupId) const;
};

// The shown text of a coded value: its text in the static configuration
// under the parameter's identifier, or the value itself.
QVariant vxAlgoParamDisplayOf(const QString &id, const QVariant &value);

// Cell delegate of one group table: its editors are the inputs that the
// widget factory builds from the column's description, its trailing column
// shows the delete icon, and a commit also fills and checks the columns that
// follow from the edited value.
class VXWIDGET_EXPORT VxAlgoParamPanelHorizontalViewDeletage : public VxItemModelDeletage
{
    Q_OBJECT
public:
    explicit VxAlgoParamPanelHorizontalViewDeletage(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    void setColumnParams(QList<QVariantMap> columns);

    QMap<QString, QVariantMap> m_columnParams;
    VxAlgoParamPanelWidgetPrivate *m_owner = nullptr;
    QString m_groupId;
    int m_deleteColumn = 0;
};

// Cell delegate of the basic-parameter table: keeps the input widgets of the
// value column a few pixels inside their cells. The inputs belong to the form
// and outlive a rebuilding of the rows, which only takes them out of their
// cells: the view hides them instead of destroying them.
class VXWIDGET_EXPORT VxAlgoParamPanelVerticalViewDeletage : public VxItemModelDeletage
{
    Q_OBJECT
public:
    explicit VxAlgoParamPanelVerticalViewDeletage(QObject *parent = nullptr);

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
};
