// The algorithm parameter form: building from the parameter file, reading the
// values back with their checks, filling values in and the column widths.
#include "vxalgoparampanelwidget.h"

#include "vxalgoparampanelwidget_p.h"
#include "vxautobuildsubwidgetobject.h"
#include "vxautobuildwidget.h"

#include <vxwidget/vxheaderview.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxtabledefine.h>
#include <vxwidget/vxtableview.h>

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxutils/vxcommonutils.h>

#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

using C = Constants;
using Record = QMap<int, QVariantMap>;
using RecordList = QList<Record>;

namespace {

const QString kBlankKey = QStringLiteral(" ");

QString text(const QVariantMap &map, const QString &key)
{
    return map.value(key).toString();
}

QVariantMap cell(const QVariant &display, const QVariant &value)
{
    return {{VxTableKeys::DisplayRole, display}, {VxTableKeys::UserRole, value}};
}

// A value is empty when its text is; a list (the checked entries of a
// multi-select input) when it holds no element.
bool isEmptyValue(const QVariant &value)
{
    if (value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList)
        return value.toList().isEmpty();
    return value.toString().isEmpty();
}

// The cell of a group table for value v in column c, or an empty map when
// the column gets no cell.
QVariantMap groupCell(const QString &c, const QVariantMap &column, const QVariant &v)
{
    const QString valueText = v.toString();
    const QVariantList options = column.value(C::STRATEGYPARAM_OPTIONS).toList();
    if (c != Quorix_Fields::Security::symbol && !options.isEmpty()) {
        for (const QVariant &option : options) {
            const QVariantMap o = option.toMap();
            if (o.value(C::STRATEGYPARAM_USERROLE) == v)
                return cell(text(o, C::STRATEGYPARAM_DISPLAYROLE), v);
        }
        return {};
    }
    const QString translated = CDataBase::GetInstance()->GetStaticCfgValue(c, valueText);
    if (!translated.isEmpty())
        return cell(translated, v);
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    if (c == Quorix_Fields::Security::symbol)
        return cell(data->getSecurityIDBySymbol(valueText, QString(),
                                                Quorix_Values::SecurityIDSource::securityID),
                    v);
    if (c == Quorix_Fields::UserAccount::tradingAccount) {
        const QString name = data->GetAccountDetailsByTradinngAccount(valueText)
                                 .value(Quorix_Fields::UserAccount::tradingAccountName)
                                 .toString();
        return cell(name.isEmpty() ? v : QVariant(name), v);
    }
    const QString valueType = text(column, C::STRATEGYPARAM_VALUETYPE);
    QVariant typed;
    if (valueType == C::VALUETYPE_DOUBLE)
        typed = valueText.toDouble();
    else if (valueType == C::VALUETYPE_INT)
        typed = valueText.toInt(nullptr, 10);
    else if (valueType == C::VALUETYPE_INT64)
        typed = valueText.toLongLong(nullptr, 10);
    else if (valueType == C::VALUETYPE_STRING || valueType == C::VALUETYPE_DATE
             || valueType == C::VALUETYPE_TIME)
        typed = valueText;
    else if (valueType == C::VALUETYPE_BOOL)
        typed = v.toBool();
    else
        return {};
    return cell(typed, typed);
}

} // namespace

QVariant vxAlgoParamDisplayOf(const QString &id, const QVariant &value)
{
    const QString valueText = value.toString();
    if (!valueText.isEmpty()) {
        const QString translated = CDataBase::GetInstance()->GetStaticCfgValue(id, valueText);
        if (!translated.isEmpty())
            return translated;
    }
    return value;
}

// ---------------------------------------------------------------------------
// VxAlgoParamPanelWidget

VxAlgoParamPanelWidget::VxAlgoParamPanelWidget(QWidget *parent)
    : QWidget(parent)
    , d(new VxAlgoParamPanelWidgetPrivate(this))
{
}

VxAlgoParamPanelWidget::~VxAlgoParamPanelWidget()
{
    // The tables call into the private part and its delegates: they go first.
    const QList<QWidget *> children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
    delete d;
    d = nullptr;
}

void VxAlgoParamPanelWidget::setAutoBuildWidgetDetails(const QString &fileName, int editMode)
{
    d->setAutoBuildWidgetDetails(fileName, editMode);
}

int VxAlgoParamPanelWidget::getInitialBasicParamData(QMap<QString, QVariant> &out) const
{
    return d->getInitialBasicParamData(out);
}

int VxAlgoParamPanelWidget::getInitialParamData(QMap<QString, QList<QVariantMap>> &out,
                                                bool check) const
{
    return d->getInitialParamData(out, check);
}

QMap<QString, VxTableView *> VxAlgoParamPanelWidget::getInitialParamViewWidget()
{
    return d->m_initialParamViews;
}

void VxAlgoParamPanelWidget::setInitialBasicParamData(const QVariantMap &values)
{
    d->setInitialBasicParamData(values);
}

void VxAlgoParamPanelWidget::setInitialParamData(const QMap<QString, QList<QVariantMap>> &values)
{
    d->setInitialParamData(values);
}

VxAlgoParamPanelWidgetPrivate *VxAlgoParamPanelWidget::getPrivate() const
{
    return d;
}

void VxAlgoParamPanelWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->adjustColumnWidths();
}

// ---------------------------------------------------------------------------
// VxAlgoParamPanelWidgetPrivate: building

VxAlgoParamPanelWidgetPrivate::VxAlgoParamPanelWidgetPrivate(VxAlgoParamPanelWidget *q)
    : QObject(nullptr)
    , q_ptr(q)
{
}

VxAlgoParamPanelWidgetPrivate::~VxAlgoParamPanelWidgetPrivate()
{
    delete m_basicParamWidgetObject;
}

QString VxAlgoParamPanelWidgetPrivate::fileNameRefusal(const QString &fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("the name is empty");
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return QStringLiteral("the name holds a path separator");
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QStringLiteral("the name names a folder");
    const QString folder = AppFolder::resPath(QStringLiteral("plugindata/algo"));
    const QFileInfo file(folder + QLatin1Char('/') + fileName);
    if (file.exists()) {
        // A link must not lead out of the folder either.
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        const QString canonicalFile = file.canonicalFilePath();
        if (canonicalFolder.isEmpty()
            || !canonicalFile.startsWith(canonicalFolder + QLatin1Char('/')))
            return QStringLiteral("the file lies outside res/plugindata/algo/");
    }
    return QString();
}

void VxAlgoParamPanelWidgetPrivate::setAutoBuildWidgetDetails(const QString &fileName,
                                                              int editMode)
{
    m_editMode = editMode;
    const QString refusal = fileNameRefusal(fileName);
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "algorithm parameter file refused:" << fileName << "-" << refusal;
        return;
    }
    VxCommonUtils::praseAlgoParamJsonFile(fileName, m_initialBasicParamList, m_initialParamList,
                                          m_performParamList, m_reportParamList, m_logParamList,
                                          m_monitorUIParam, m_createUIParam);
    indexInitialParamColumns(m_initialParamList);

    const QString layoutKind = text(m_createUIParam, C::STRATEGYPARAM_INITIALPARAMLAYOUT);
    QBoxLayout *layout = nullptr;
    if (layoutKind == C::STRATEGYPARAM_VBOXLAYOUT)
        layout = new QVBoxLayout(q_ptr);
    else if (layoutKind == C::STRATEGYPARAM_HBOXLAYOUT)
        layout = new QHBoxLayout(q_ptr);
    else
        return;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    if (m_createUIParam.value(C::STRATEGYPARAM_INITIALBASICPARAMVISIABLE).toBool()) {
        if (text(m_createUIParam, C::STRATEGYPARAM_INITIALBASICPARAMUI) == C::STRATEGYPARAM_VIEWDISPLAY) {
            m_basicParamView = new VxTableView(q_ptr);
            m_basicParamView->setViewSortable(false);
            m_basicParamView->setVxTableItemDelegate(new VxAlgoParamPanelVerticalViewDeletage(this));
            m_basicParamWidgetObject = new VxAutoBuildSubWidgetObject;
            connect(m_basicParamWidgetObject, &VxAutoBuildSubWidgetObject::signalParamValueChanged,
                    this, &VxAlgoParamPanelWidgetPrivate::slotBasicParamChanged);

            m_basicParamView->setKeyColumn({0});
            QList<QVariantMap> heads{
                {{VxTableKeys::HeadDisplayRole, QStringLiteral("参数名")},
                 {VxTableKeys::HeadUserRole, 0}},
                {{VxTableKeys::HeadDisplayRole, QStringLiteral("参数值")},
                 {VxTableKeys::HeadUserRole, 1}}};
            if (m_createUIParam.value(C::STRATEGYPARAM_INITIALBASICPARAMDESCVISIABLE).toBool())
                heads.append({{VxTableKeys::HeadDisplayRole, QStringLiteral("参数描述")},
                              {VxTableKeys::HeadUserRole, 2}});
            m_basicParamView->setHeadList(heads);
            m_basicParamView->setColumnTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
            m_basicParamView->setColumnTextAlignment(1, Qt::AlignCenter);
            m_basicParamView->setColumnTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);

            RecordList rows;
            for (const QVariantMap &desc : qAsConst(m_initialBasicParamList)) {
                const QString description = text(desc, C::STRATEGYPARAM_PARAMDESC);
                rows.append({{0, cell(text(desc, C::STRATEGYPARAM_PARAMNAME),
                                      text(desc, C::STRATEGYPARAM_PARAMID))},
                             {2, cell(description, description)}});
            }
            m_basicParamView->updateRecordDataList(rows);

            const QMap<QString, QWidget *> widgets =
                m_basicParamWidgetObject->setAutoBuildWidgetDetails(m_initialBasicParamList, q_ptr);
            const RecordList shown = m_basicParamView->getViewData();
            for (int i = 0; i < shown.size(); ++i) {
                if (QWidget *widget =
                        widgets.value(shown.at(i).value(0).value(VxTableKeys::UserRole).toString()))
                    m_basicParamView->setItemWidget(i, 1, widget, false);
            }
            layout->addWidget(m_basicParamView);
            const int width = m_createUIParam.value(C::STRATEGYPARAM_INITIALBASICPARAMWIDTH).toInt();
            if (width > 0)
                m_basicParamView->setMaximumWidth(width);
        } else {
            m_basicParamWidget = new VxAutoBuildWidget(q_ptr);
            m_basicParamWidget->setAutoBuildWidgetDetails(m_initialBasicParamList, m_editMode);
            layout->addWidget(m_basicParamWidget);
        }
    }

    if (m_createUIParam.value(C::STRATEGYPARAM_INITIALPARAMVISIABLE).toBool()) {
        QMap<QString, QString> captions;
        for (const QVariantMap &group : qAsConst(m_initialParamList)) {
            const QString groupId = text(group, C::STRATEGYPARAM_PARAMID);
            captions.insert(groupId, text(group, C::STRATEGYPARAM_PARAMNAME));
            QList<QVariantMap> columns;
            const QVariantList columnList =
                group.value(C::STRATEGYPARAM_INITIALPARAMVIEWPARAMLIST).toList();
            for (const QVariant &column : columnList)
                columns.append(column.toMap());

            auto *table = new VxTableView(q_ptr);
            table->setViewSortable(false);
            // A later group of the same identifier takes the place of the
            // earlier one, whose table would otherwise float on the form.
            delete m_initialParamViews.value(groupId);
            m_initialParamViews.insert(groupId, table);

            auto *delegate = new VxAlgoParamPanelHorizontalViewDeletage(this);
            delegate->m_owner = this;
            delegate->setColumnParams(columns);
            delegate->m_groupId = groupId;
            table->setVxTableItemDelegate(delegate);

            QList<QVariantMap> heads;
            QList<int> keys;
            for (int i = 0; i < columns.size(); ++i) {
                const QVariantMap &column = columns.at(i);
                heads.append({{VxTableKeys::HeadDisplayRole, text(column, C::STRATEGYPARAM_PARAMNAME)},
                              {VxTableKeys::HeadUserRole, text(column, C::STRATEGYPARAM_PARAMID)}});
                if (column.value(C::STRATEGYPARAM_KEY).toBool())
                    keys.append(i);
            }
            heads.append({{VxTableKeys::HeadDisplayRole, QString()},
                          {VxTableKeys::HeadUserRole, QString()}});
            delegate->m_deleteColumn = columns.size();
            table->setHeadList(heads);
            table->setKeyColumn(keys);
            addEmptyRow(groupId);

            connect(table, &VxTableView::clicked, this,
                    &VxAlgoParamPanelWidgetPrivate::slotClickedIndexModel);
            connect(table, &VxTableView::doubleClicked, this,
                    &VxAlgoParamPanelWidgetPrivate::slotTableItemDoubleClicked);
        }

        if (m_initialParamList.size() == 1 && m_initialParamViews.size() == 1) {
            layout->addWidget(m_initialParamViews.first());
        } else {
            m_initialParamTabWidget = new QTabWidget(q_ptr);
            for (auto it = m_initialParamViews.cbegin(); it != m_initialParamViews.cend(); ++it) {
                if (it.value() && captions.contains(it.key()))
                    m_initialParamTabWidget->addTab(it.value(), captions.value(it.key()));
            }
            layout->addWidget(m_initialParamTabWidget);
        }
        layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Preferred));
    }
}

void VxAlgoParamPanelWidgetPrivate::addEmptyRow(const QString &groupId)
{
    VxTableView *table = m_initialParamViews.value(groupId);
    if (!table)
        return;
    const int columnCount = table->getHeadList().size();
    const QList<int> keys = table->getKeyColumn();
    Record row;
    for (int k = 0; k < columnCount; ++k) {
        if (keys.contains(k))
            row.insert(k, cell(QString(), kBlankKey));
    }
    table->addRecordData(row);
}

void VxAlgoParamPanelWidgetPrivate::adjustColumnWidths()
{
    if (m_basicParamView) {
        const int columns = m_basicParamView->getHeadList().size();
        const int width = columns > 0 ? m_basicParamView->width() / columns : 0;
        if (m_basicParamView->getVxTableHorizontalHeader()->defaultSectionSize() < width) {
            m_basicParamView->setColumnDefaultWidth(width);
            m_basicParamView->updateRecordDataList(m_basicParamView->getViewData());
            const QMap<QString, QWidget *> widgets =
                m_basicParamWidgetObject ? m_basicParamWidgetObject->getSubWidgetMap()
                                         : QMap<QString, QWidget *>();
            const RecordList rows = m_basicParamView->getViewData();
            for (int i = 0; i < rows.size(); ++i) {
                if (QWidget *widget =
                        widgets.value(rows.at(i).value(0).value(VxTableKeys::UserRole).toString()))
                    m_basicParamView->setItemWidget(i, 1, widget, false);
            }
        }
    }
    for (auto it = m_initialParamViews.cbegin(); it != m_initialParamViews.cend(); ++it) {
        VxTableView *table = it.value();
        if (!table)
            continue;
        const int columns = table->getHeadList().size();
        if (columns <= 0)
            continue;
        const int section = table->getVxTableHorizontalHeader()->defaultSectionSize();
        const int reference = m_initialParamTabWidget ? m_initialParamTabWidget->width() : table->width();
        if (columns * section < reference)
            table->setColumnDefaultWidth(reference / columns);
    }
}

// ---------------------------------------------------------------------------
// Reading and checking

int VxAlgoParamPanelWidgetPrivate::reportCheckFailure(const QString &message) const
{
    VxMessageBox box(QStringLiteral("提醒"), message, 1, q_ptr, 1);
    box.exec();
    return -1;
}

int VxAlgoParamPanelWidgetPrivate::checkValue(const QVariantMap &desc, const QVariant &value) const
{
    const QString name = text(desc, C::STRATEGYPARAM_PARAMNAME);
    if (text(desc, C::STRATEGYPARAM_CANBEEMPTY) == QLatin1String("0") && isEmptyValue(value))
        return reportCheckFailure(name + QStringLiteral("不可为空！ "));
    const double number = value.toDouble();
    if (desc.contains(C::STRATEGYPARAM_MAXVALUE)) {
        const QVariant bound = desc.value(C::STRATEGYPARAM_MAXVALUE);
        if (number > bound.toDouble())
            return reportCheckFailure(name + QStringLiteral("不可大于") + bound.toString());
    } else if (desc.contains(C::STRATEGYPARAM_EXCLUSIVEMAXVALUE)) {
        const QVariant bound = desc.value(C::STRATEGYPARAM_EXCLUSIVEMAXVALUE);
        if (number >= bound.toDouble())
            return reportCheckFailure(name + QStringLiteral("不可大于等于") + bound.toString());
    }
    if (desc.contains(C::STRATEGYPARAM_MINVALUE)) {
        const QVariant bound = desc.value(C::STRATEGYPARAM_MINVALUE);
        if (number < bound.toDouble())
            return reportCheckFailure(name + QStringLiteral("不可小于") + bound.toString());
    } else if (desc.contains(C::STRATEGYPARAM_EXCLUSIVEMINVALUE)) {
        const QVariant bound = desc.value(C::STRATEGYPARAM_EXCLUSIVEMINVALUE);
        if (number <= bound.toDouble())
            return reportCheckFailure(name + QStringLiteral("不可小于等于") + bound.toString());
    }
    return 0;
}

int VxAlgoParamPanelWidgetPrivate::getInitialBasicParamData(QMap<QString, QVariant> &out) const
{
    QVariantMap values;
    int result = 0;
    if (m_basicParamWidget)
        values = m_basicParamWidget->getAutoBuildData();
    else if (m_basicParamView && m_basicParamWidgetObject)
        values = m_basicParamWidgetObject->getAutoBuildData();
    else
        result = -2;
    for (const QVariantMap &desc : m_initialBasicParamList) {
        if (checkValue(desc, values.value(text(desc, C::STRATEGYPARAM_PARAMID))) != 0) {
            result = -1;
            break;
        }
        result = 0;
    }
    out = values;
    return result;
}

int VxAlgoParamPanelWidgetPrivate::getInitialParamData(QMap<QString, QList<QVariantMap>> &out,
                                                       bool check) const
{
    for (auto it = m_initialParamViews.cbegin(); it != m_initialParamViews.cend(); ++it) {
        const QString &groupId = it.key();
        VxTableView *table = it.value();
        if (!table)
            continue;
        const RecordList rows = table->getViewData();
        const QList<QVariantMap> head = table->getHeadList();
        QStringList ids;
        for (const QVariantMap &column : head)
            ids.append(text(column, VxTableKeys::HeadUserRole));
        const QMap<QString, QVariantMap> columns = m_initialParamColumns.value(groupId);

        QList<QVariantMap> collected;
        for (const Record &row : rows) {
            if (row.size() > head.size())
                continue;
            bool blank = false;
            for (int k = 0; k < ids.size() && !blank; ++k) {
                const QString &c = ids.at(k);
                blank = !c.isEmpty() && columns.value(c).value(C::STRATEGYPARAM_KEY).toBool()
                    && row.value(k).value(VxTableKeys::UserRole).toString() == kBlankKey;
            }
            if (blank)
                continue;
            QVariantMap values;
            bool undescribed = false;
            for (int k = 0; k < ids.size(); ++k) {
                const QString &c = ids.at(k);
                if (c.isEmpty())
                    continue;
                if (!columns.contains(c)) {
                    undescribed = true;
                    continue;
                }
                const QString value = row.value(k).value(VxTableKeys::UserRole).toString();
                if (!value.isEmpty())
                    values.insert(c, value);
                if (check && checkValue(columns.value(c), values.value(c)) != 0)
                    return -1;
            }
            if (!values.isEmpty() && !undescribed)
                collected.append(values);
        }

        for (const QVariantMap &group : m_initialParamList) {
            if (group.value(C::STRATEGYPARAM_PARAMID) != QVariant(groupId))
                continue;
            if (check && !group.value(C::STRATEGYPARAM_CANBEEMPTY).toBool() && collected.isEmpty())
                return reportCheckFailure(text(group, C::STRATEGYPARAM_PARAMNAME)
                                          + QStringLiteral("不可为空！ "));
            out.insert(groupId, collected);
            break;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Filling

void VxAlgoParamPanelWidgetPrivate::indexInitialParamColumns(const QList<QVariantMap> &groups)
{
    for (const QVariantMap &group : groups) {
        const QString groupId = text(group, C::STRATEGYPARAM_PARAMID);
        const QVariantList columns = group.value(C::STRATEGYPARAM_INITIALPARAMVIEWPARAMLIST).toList();
        for (const QVariant &column : columns) {
            const QVariantMap map = column.toMap();
            m_initialParamColumns[groupId].insert(text(map, C::STRATEGYPARAM_PARAMID), map);
        }
    }
}

void VxAlgoParamPanelWidgetPrivate::setInitialBasicParamData(const QVariantMap &values)
{
    if (m_basicParamWidget) {
        m_basicParamWidget->setInitialBasicParamData(values);
        return;
    }
    if (!m_basicParamView || !m_basicParamWidgetObject)
        return;
    const QString symbol = values.value(Quorix_Fields::Security::symbol).toString();
    const QVariantMap record = symbol.isEmpty()
        ? QVariantMap()
        : CBusinessDataBase::GetInstance()->GetSecurityDetailsBySymbol(symbol);
    auto pick = [&](const QString &id) {
        if (record.contains(id))
            return record.value(id);
        return values.value(id);
    };
    const QMap<QString, QWidget *> widgets = m_basicParamWidgetObject->getSubWidgetMap();
    for (const QVariantMap &desc : qAsConst(m_initialBasicParamList)) {
        const QString id = text(desc, C::STRATEGYPARAM_PARAMID);
        const QVariant value = pick(id);
        const QVariant linkValue = pick(text(desc, C::STRATEGYPARAM_LINKPARAMID));
        if (!value.isNull()) {
            Record row{{0, {{VxTableKeys::UserRole, id}}}, {1, {{VxTableKeys::UserRole, value}}}};
            if (!widgets.contains(id))
                row[1].insert(VxTableKeys::DisplayRole, vxAlgoParamDisplayOf(id, value));
            m_basicParamView->updataRecordData(row);
        }
        if (!linkValue.isNull())
            VxAutoBuildSubWidgetObject::singleSubWidgetLinkParamValueChanged(desc, widgets.value(id),
                                                                             linkValue);
    }
    m_basicParamWidgetObject->setInitialBasicParamData(values, m_editMode);
}

void VxAlgoParamPanelWidgetPrivate::setInitialParamData(const QMap<QString, QList<QVariantMap>> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString &groupId = it.key();
        VxTableView *table = m_initialParamViews.value(groupId);
        if (!table)
            continue;
        const QMap<QString, QVariantMap> columns = m_initialParamColumns.value(groupId);
        const QList<QVariantMap> head = table->getHeadList();
        RecordList records;
        for (const QVariantMap &row : it.value()) {
            Record record;
            for (int k = 0; k < head.size(); ++k) {
                const QString c = text(head.at(k), VxTableKeys::HeadUserRole);
                const QVariant v = row.value(c);
                if (!row.contains(c) || v.toString().isEmpty())
                    continue;
                const QVariantMap cellMap = groupCell(c, columns.value(c), v);
                if (!cellMap.isEmpty())
                    record.insert(k, cellMap);
            }
            records.append(record);
        }
        table->updateRecordDataList(records);
        addEmptyRow(groupId);
    }
}
