// Editing the algorithm parameter form: the open editor of each group table,
// the delete column, the basic table's reaction to a new security, and the
// cell delegates that create, draw and commit the editors.
#include "vxalgoparampanelwidget_p.h"

#include "vxalgoparampanelwidget.h"
#include "vxautobuildsubwidgetobject.h"

#include <vxwidget/vxmodelindex.h>
#include <vxwidget/vxsearchbox.h>
#include <vxwidget/vxtabledefine.h>
#include <vxwidget/vxtablemodel.h>
#include <vxwidget/vxtableview.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

using C = Constants;
using Record = QMap<int, QVariantMap>;

namespace {

const QString kBlankKey = QStringLiteral(" ");
const QString kAddRow = QStringLiteral("addrow");
const QString kDeleteIcon = QStringLiteral("images/portfoliocreate/delete.png");

QString text(const QVariantMap &map, const QString &key)
{
    return map.value(key).toString();
}

QString columnId(const QModelIndex &index)
{
    return VxModelIndex::columnHeadData(index, Qt::Horizontal, Qt::UserRole).toString();
}

// The options that apply to a column for the value of the column it is
// linked to: the first link entry for that value, else its own options.
QVariantList linkedOptions(const QVariantMap &desc, const QString &linkedValue)
{
    const QVariantList entries = desc.value(C::STRATEGYPARAM_LINKTYPE).toList();
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        if (map.value(C::STRATEGYPARAM_PARAMVALUE) == QVariant(linkedValue))
            return map.value(C::STRATEGYPARAM_OPTIONS).toList();
    }
    return desc.value(C::STRATEGYPARAM_OPTIONS).toList();
}

bool hasOption(const QVariantList &options, const QString &value)
{
    for (const QVariant &option : options) {
        if (option.toMap().value(C::STRATEGYPARAM_USERROLE) == QVariant(value))
            return true;
    }
    return false;
}

void setCell(QAbstractItemModel *model, const QModelIndex &index, const QVariant &display,
             const QVariant &value)
{
    model->setData(index, display, Qt::DisplayRole);
    model->setData(index, value, Qt::UserRole);
}

} // namespace

// ---------------------------------------------------------------------------
// VxAlgoParamPanelWidgetPrivate: editing

VxTableView *VxAlgoParamPanelWidgetPrivate::senderGroupTable(QString *groupId) const
{
    auto *table = qobject_cast<VxTableView *>(sender());
    if (!table)
        return nullptr;
    auto *delegate =
        qobject_cast<VxAlgoParamPanelHorizontalViewDeletage *>(table->getVxTableItemDelegate());
    if (!delegate)
        return nullptr;
    *groupId = delegate->m_groupId;
    return table;
}

void VxAlgoParamPanelWidgetPrivate::slotClickedIndexModel(QModelIndex index)
{
    QString groupId;
    VxTableView *table = senderGroupTable(&groupId);
    if (!table || !index.isValid())
        return;
    const QModelIndex open = m_editingIndexes.value(groupId);
    if (open != index && open.row() >= 0) {
        table->closePersistentEditor(open);
        m_editingIndexes.insert(groupId, QModelIndex());
    }

    auto *delegate = static_cast<VxAlgoParamPanelHorizontalViewDeletage *>(
        table->getVxTableItemDelegate());
    if (VxModelIndex::column(index) != delegate->m_deleteColumn || m_editMode != 1)
        return;
    const Record row = table->getRowData(index.row());
    const QList<QVariantMap> head = table->getHeadList();
    if (head.isEmpty()) {
        table->deleteRow(index.row());
        return;
    }
    const QMap<QString, QVariantMap> columns = m_initialParamColumns.value(groupId);
    bool blank = false;
    for (int m = 0; m < head.size() && !blank; ++m) {
        const QString id = text(head.at(m), VxTableKeys::HeadUserRole);
        blank = columns.value(id).value(C::STRATEGYPARAM_KEY).toBool()
            && row.value(m).value(VxTableKeys::UserRole).toString() == kBlankKey;
    }
    if (!blank) {
        table->deleteRow(index.row());
        return;
    }
    // The blank row stays; its texts are emptied. Its key, made of the
    // blank values, finds it again.
    Record reset;
    for (int i = 0; i < head.size(); ++i)
        reset[i].insert(VxTableKeys::DisplayRole, QString());
    const QList<int> keys = table->getKeyColumn();
    for (int k : keys)
        reset[k].insert(VxTableKeys::UserRole, kBlankKey);
    table->updataRecordData(reset);
}

void VxAlgoParamPanelWidgetPrivate::slotTableItemDoubleClicked(QModelIndex index)
{
    QString groupId;
    VxTableView *table = senderGroupTable(&groupId);
    if (!table || !index.isValid())
        return;
    if (m_editMode == 2) {
        const QString c = text(table->getHeadList().value(index.column()), VxTableKeys::HeadUserRole);
        if (!m_initialParamColumns.value(groupId).value(c).value(C::STRATEGYPARAM_EDITABLEAFTERRUNNING).toBool())
            return;
    } else if (m_editMode != 1) {
        return;
    }
    const QModelIndex old = m_editingIndexes.value(groupId);
    if (old == index)
        return;
    table->openPersistentEditor(index);
    if (old.row() >= 0)
        table->closePersistentEditor(old);
    m_editingIndexes.insert(groupId, index);
}

void VxAlgoParamPanelWidgetPrivate::slotBasicParamChanged(QString s)
{
    if (!m_basicParamView || !m_basicParamWidgetObject)
        return;
    const QString symbolId = Quorix_Fields::Security::symbol;
    const QMap<QString, QWidget *> widgets = m_basicParamWidgetObject->getSubWidgetMap();
    QVariantMap record;
    if (s == symbolId) {
        if (auto *box = qobject_cast<VxSearchBox *>(widgets.value(s)))
            record = CBusinessDataBase::GetInstance()->GetSecurityDetailsBySymbol(box->getSymbol());
    }
    const Record old = m_basicParamView->getRowDataByKey(symbolId);
    const bool otherSecurity =
        old.value(1).value(VxTableKeys::UserRole) != record.value(symbolId);
    for (const QVariantMap &desc : qAsConst(m_initialBasicParamList)) {
        const QString id = text(desc, C::STRATEGYPARAM_PARAMID);
        if (s == symbolId && id != symbolId && otherSecurity)
            VxAutoBuildSubWidgetObject::setSingleSubWidgetParamValue(desc, widgets.value(id),
                                                                     QVariant(QString()), m_editMode);
        if (record.contains(id)) {
            const QVariant value = record.value(id);
            Record row{{0, {{VxTableKeys::UserRole, id}}}, {1, {{VxTableKeys::UserRole, value}}}};
            if (widgets.contains(id))
                VxAutoBuildSubWidgetObject::setSingleSubWidgetParamValue(desc, widgets.value(id),
                                                                         value, m_editMode);
            else
                row[1].insert(VxTableKeys::DisplayRole, vxAlgoParamDisplayOf(id, value));
            m_basicParamView->updataRecordData(row);
        }
        const QString linkId = text(desc, C::STRATEGYPARAM_LINKPARAMID);
        if (record.contains(linkId))
            VxAutoBuildSubWidgetObject::singleSubWidgetLinkParamValueChanged(
                desc, widgets.value(id), record.value(linkId));
    }
}

// ---------------------------------------------------------------------------
// VxAlgoParamPanelHorizontalViewDeletage

VxAlgoParamPanelHorizontalViewDeletage::VxAlgoParamPanelHorizontalViewDeletage(QObject *parent)
    : VxItemModelDeletage(parent)
{
}

void VxAlgoParamPanelHorizontalViewDeletage::setColumnParams(QList<QVariantMap> columns)
{
    for (const QVariantMap &column : columns)
        m_columnParams.insert(text(column, C::STRATEGYPARAM_PARAMID), column);
}

void VxAlgoParamPanelHorizontalViewDeletage::paint(QPainter *painter,
                                                   const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    VxItemModelDeletage::paint(painter, option, index);
    if (VxModelIndex::column(index) != m_deleteColumn)
        return;
    HCore *core = HCore::instance();
    const QString skin = core ? core->getCurrentSkinId() : QString();
    const QPixmap icon(QStringLiteral("VXSkin:%1/%2").arg(skin, kDeleteIcon));
    if (!icon.isNull())
        QApplication::style()->drawItemPixmap(painter, option.rect, Qt::AlignCenter, icon);
}

QWidget *VxAlgoParamPanelHorizontalViewDeletage::createEditor(QWidget *parent,
                                                              const QStyleOptionViewItem &option,
                                                              const QModelIndex &index) const
{
    Q_UNUSED(option)
    const QString c = columnId(index);
    if (!m_columnParams.contains(c))
        return nullptr;
    const QVariantMap desc = m_columnParams.value(c);
    if (!desc.contains(C::STRATEGYPARAM_WIDGETTYPE))
        return nullptr;

    QVariantMap links;
    const auto *model = qobject_cast<const VxTableModel *>(index.model());
    if (desc.contains(C::STRATEGYPARAM_LINKPARAMID) && model) {
        const Record row = model->getRowData(index.row());
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            const QString ck = model->headerData(it.key(), Qt::Horizontal, Qt::UserRole).toString();
            const QString key = text(m_columnParams.value(ck), C::STRATEGYPARAM_PARAMID);
            links.insert(key, QVariant(text(it.value(), VxTableKeys::UserRole)));
        }
        const QString symbolId = Quorix_Fields::Security::symbol;
        if (links.contains(symbolId)) {
            const QVariantMap record = CBusinessDataBase::GetInstance()->GetSecurityDetailsBySymbol(
                links.value(symbolId).toString());
            for (auto it = record.cbegin(); it != record.cend(); ++it) {
                if (!links.contains(it.key()))
                    links.insert(it.key(), it.value());
            }
        }
    }
    QWidget *editor = VxAutoBuildSubWidgetObject::createWidget(desc, parent, links);
    if (!editor)
        return nullptr;
    const QVariant value = index.data(Qt::UserRole);
    if (!value.toString().isEmpty())
        VxAutoBuildSubWidgetObject::setSingleSubWidgetParamValue(desc, editor, value, 1);
    return editor;
}

void VxAlgoParamPanelHorizontalViewDeletage::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                          const QModelIndex &index) const
{
    const QString c = columnId(index);
    if (m_columnParams.contains(c) && model) {
        const QVariantMap desc = m_columnParams.value(c);
        const int r = index.row();
        bool ok = false;
        if (desc.contains(C::STRATEGYPARAM_WIDGETTYPE)) {
            const QModelIndex target = model->index(r, VxModelIndex::column(index));
            model->setData(target, VxAutoBuildSubWidgetObject::getWidgetData(desc, editor, Qt::DisplayRole),
                           Qt::DisplayRole);
            ok = model->setData(target,
                                VxAutoBuildSubWidgetObject::getWidgetData(desc, editor, Qt::UserRole),
                                Qt::UserRole);
            if (desc.value(C::STRATEGYPARAM_EXTRAACTION) == QVariant(kAddRow) && m_owner)
                m_owner->addEmptyRow(m_groupId);
        }

        const QString symbolId = Quorix_Fields::Security::symbol;
        const QString editedId = text(desc, C::STRATEGYPARAM_PARAMID);
        const QString newValue =
            VxAutoBuildSubWidgetObject::getWidgetData(desc, editor, Qt::UserRole).toString();
        const bool security = ok && editedId == symbolId;
        CBusinessDataBase *data = CBusinessDataBase::GetInstance();
        QVariantMap record = security ? data->GetSecurityDetailsBySymbol(newValue) : QVariantMap();
        record.insert(editedId, QVariant(newValue));

        for (int k = 0; k < model->columnCount(); ++k) {
            const QString ck = model->headerData(k, Qt::Horizontal, Qt::UserRole).toString();
            const QModelIndex cellIndex = model->index(r, k);
            if (security && ck == Quorix_Fields::UserAccount::SymbolPost) {
                const QString post = data->GetSymbolPostBySymbol(newValue);
                setCell(model, cellIndex,
                        CDataBase::GetInstance()->GetStaticCfgValue(Quorix_Fields::UserAccount::SymbolPost, post),
                        post);
            } else if (security && ck == Quorix_Fields::Security::chineseName) {
                const QString name = data->GetSecurityChineseName(newValue);
                setCell(model, cellIndex, name, name);
            }
            const QVariantMap linkedDesc = m_columnParams.value(ck);
            const QString linkId = text(linkedDesc, C::STRATEGYPARAM_LINKPARAMID);
            if (!record.contains(linkId))
                continue;
            const QVariantList options = linkedOptions(linkedDesc, record.value(linkId).toString());
            if (!hasOption(options, model->data(cellIndex, Qt::UserRole).toString()))
                setCell(model, cellIndex, QString(), QString());
        }
    }

    if (!m_owner)
        return;
    VxTableView *table = m_owner->m_initialParamViews.value(m_groupId);
    const QModelIndex open = m_owner->m_editingIndexes.value(m_groupId);
    if (!table || open.row() < 0)
        return;
    table->closePersistentEditor(open);
    table->setCurrentIndex(open, true);
    m_owner->m_editingIndexes.insert(m_groupId, QModelIndex());
}

// ---------------------------------------------------------------------------
// VxAlgoParamPanelVerticalViewDeletage

VxAlgoParamPanelVerticalViewDeletage::VxAlgoParamPanelVerticalViewDeletage(QObject *parent)
    : VxItemModelDeletage(parent)
{
}

void VxAlgoParamPanelVerticalViewDeletage::updateEditorGeometry(QWidget *editor,
                                                                const QStyleOptionViewItem &option,
                                                                const QModelIndex &index) const
{
    Q_UNUSED(index)
    if (!editor)
        return;
    const QRect &r = option.rect;
    editor->setGeometry(r.x() + 5, r.y() + 5, r.width() - 10, r.height() - 10);
}

void VxAlgoParamPanelVerticalViewDeletage::destroyEditor(QWidget *editor,
                                                        const QModelIndex &index) const
{
    Q_UNUSED(index)
    if (editor)
        editor->hide();
}
