#include "vxautobuildsubwidgetobject.h"

#include <vxwidget/vxbuttongroupwidget.h>
#include <vxwidget/vxmulticombobox.h>
#include <vxwidget/vxradiobutton.h>
#include <vxwidget/vxsearchbox.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

const QString kTimeFormat = QStringLiteral("hh:mm:ss");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Upper bounds on what a description may make us build: choices per input and
// security groups of a search box. Anything beyond is ignored.
constexpr int kMaxOptions = 10000;
constexpr int kMaxSecurityGroups = 64;

bool isListValue(const QVariant &value)
{
    return value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList;
}

// "No value": a list without elements or any other value whose text is empty.
bool isEmptyValue(const QVariant &value)
{
    if (isListValue(value))
        return value.toList().isEmpty();
    return value.toString().isEmpty();
}

QString text(const QVariantMap &desc, const QString &key)
{
    return desc.value(key).toString();
}

// A list from the description; any other type reads as no list.
QVariantList listValue(const QVariant &value)
{
    return isListValue(value) ? value.toList() : QVariantList();
}

// Converts a value to the parameter's value type. Lists (the checked entries
// of a multi-select box) are kept as they are: no scalar type can hold them.
QVariant convertByValueType(const QString &valueType, const QVariant &value)
{
    if (isListValue(value))
        return value;
    if (valueType == Constants::VALUETYPE_DOUBLE)
        return value.toDouble();
    if (valueType == Constants::VALUETYPE_INT)
        return value.toInt();
    if (valueType == Constants::VALUETYPE_INT64)
        return value.toLongLong();
    if (valueType == Constants::VALUETYPE_STRING || valueType == Constants::VALUETYPE_DATE
        || valueType == Constants::VALUETYPE_TIME)
        return value.toString();
    if (valueType == Constants::VALUETYPE_BOOL)
        return value.toBool();
    return value;
}

QVariantMap matchingLinkEntry(const QVariantMap &desc, const QVariant &linkedValue)
{
    const QVariantList entries = listValue(desc.value(Constants::STRATEGYPARAM_LINKTYPE));
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        if (map.value(Constants::STRATEGYPARAM_PARAMVALUE) == linkedValue)
            return map;
    }
    return {};
}

QVariantList optionList(const QVariantMap &desc, const QVariantMap &linkEntry)
{
    QVariantList options;
    if (desc.contains(Constants::STRATEGYPARAM_LINKPARAMID) && !linkEntry.isEmpty())
        options = listValue(linkEntry.value(Constants::STRATEGYPARAM_OPTIONS));
    else
        options = listValue(desc.value(Constants::STRATEGYPARAM_OPTIONS));
    if (options.size() > kMaxOptions)
        options = options.mid(0, kMaxOptions);
    return options;
}

QString optionText(const QVariant &option)
{
    return option.toMap().value(Constants::STRATEGYPARAM_DISPLAYROLE).toString();
}

QVariant optionValue(const QVariant &option)
{
    return option.toMap().value(Constants::STRATEGYPARAM_USERROLE);
}

// The text of a "double" line edit or label whose description gives
// "precision" keeps that many decimals (1688 with precision 2 shows 1688.00);
// any other value is returned unchanged.
QVariant decimalText(const QVariantMap &desc, const QVariant &value)
{
    const QString type = text(desc, Constants::STRATEGYPARAM_WIDGETTYPE);
    if ((type != Constants::WIDGETTYPE_LINEEDIT && type != Constants::WIDGETTYPE_LABEL)
        || text(desc, Constants::STRATEGYPARAM_VALUETYPE) != Constants::VALUETYPE_DOUBLE
        || !desc.contains(Constants::STRATEGYPARAM_PRECISION) || isEmptyValue(value))
        return value;
    bool ok = false;
    const double number = value.toDouble(&ok);
    const int decimals = desc.value(Constants::STRATEGYPARAM_PRECISION).toInt();
    if (!ok || decimals < 0 || decimals > 15)
        return value;
    return QString::number(number, 'f', decimals);
}

QString decimalPattern(int digits, const QVariant &precision)
{
    return QStringLiteral("10000000000000|([0-9]{1,%1}[.]{0,1}[0-9]{0,%2})")
        .arg(digits)
        .arg(precision.toInt());
}

void setPattern(QLineEdit *edit, const QString &pattern)
{
    if (pattern.isEmpty())
        return;
    // Replaces (and frees) a validator installed earlier.
    delete edit->validator();
    edit->setValidator(new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive), edit));
}

QString lineEditPattern(const QVariantMap &desc, const QVariantMap &linkEntry)
{
    const bool linked = desc.contains(Constants::STRATEGYPARAM_LINKPARAMID);
    if (desc.contains(Constants::STRATEGYPARAM_REGEXPVALIDATOR)) {
        if (linked && linkEntry.contains(Constants::STRATEGYPARAM_REGEXPVALIDATOR))
            return text(linkEntry, Constants::STRATEGYPARAM_REGEXPVALIDATOR);
        return text(desc, Constants::STRATEGYPARAM_REGEXPVALIDATOR);
    }
    const QString valueType = text(desc, Constants::STRATEGYPARAM_VALUETYPE);
    if (valueType == Constants::VALUETYPE_INT)
        return QStringLiteral("[0-9]{1,10}");
    if (valueType == Constants::VALUETYPE_INT64)
        return QStringLiteral("[0-9]{1,19}");
    if (valueType == Constants::VALUETYPE_DOUBLE) {
        if (linked)
            return decimalPattern(19, linkEntry.value(Constants::STRATEGYPARAM_PRECISION));
        if (desc.contains(Constants::STRATEGYPARAM_PRECISION))
            return decimalPattern(19, desc.value(Constants::STRATEGYPARAM_PRECISION));
        return QStringLiteral("-?[0-9]+.[0-9]+");
    }
    return QString();
}

int indexOfData(const QComboBox *box, const QVariant &value)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i) == value)
            return i;
    }
    return -1;
}

int indexOfData(const VxMultiComboBox *box, const QVariant &value)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i, Qt::UserRole) == value)
            return i;
    }
    return -1;
}

void fillRadioButtons(VxButtonGroupWidget *group, const QVariantList &options, const QVariant &init)
{
    for (const QVariant &option : options) {
        auto *button = new VxRadioButton(group);
        button->setCheckable(true);
        button->setText(optionText(option));
        button->setRoleData(Qt::UserRole, optionValue(option).toString());
        group->addButton(button);
        if (button->getRoleData(Qt::UserRole) == init)
            button->setChecked(true);
    }
}

void fillComboBox(QComboBox *box, const QVariantList &options)
{
    for (const QVariant &option : options)
        box->addItem(QIcon(), optionText(option), optionValue(option));
}

void fillMultiComboBox(VxMultiComboBox *box, const QVariantList &options)
{
    for (const QVariant &option : options)
        box->addItem(optionText(option), optionValue(option));
}

QStringList securityList(const QString &groups)
{
    QStringList securities;
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    const QStringList parts = groups.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size() && i < kMaxSecurityGroups; ++i) {
        const QStringList pieces = parts.at(i).split(QLatin1Char('|'));
        if (pieces.size() < 2)
            securities += data->GetAllSymbolByType(parts.at(i), QString(), QString(), false, {});
        else
            securities += data->GetAllSymbolByType(pieces.at(0), pieces.at(1), QString(), false, {});
    }
    return securities;
}

void fillAccounts(QComboBox *box)
{
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    const QStringList accounts =
        data->GetTradeAccountList({Quorix_Values::AuthorityType::AccountTrade});
    for (const QString &account : accounts) {
        const QVariantMap record = data->GetAccountDetailsByTradinngAccount(account);
        box->addItem(record.value(Quorix_Fields::UserAccount::tradingAccountName).toString(),
                     record.value(Quorix_Fields::UserAccount::tradingAccount));
    }
}

// Decimals of a decimal spin box from a step between 0 and 1: 0.01 gives 2.
void setDecimalsFromStep(QDoubleSpinBox *box, double step)
{
    if (!(step > 0 && step < 1))
        return;
    double scaled = step;
    int count = 0;
    while (scaled < 1 && count <= 100) {
        scaled *= 10;
        ++count;
    }
    if (scaled >= 1)
        box->setDecimals(count);
}

QWidget *createSpinBox(const QVariantMap &desc, QWidget *parent)
{
    const QString valueType = text(desc, Constants::STRATEGYPARAM_VALUETYPE);
    const QVariant init = desc.value(Constants::STRATEGYPARAM_INIT);
    if (valueType == Constants::VALUETYPE_DOUBLE) {
        auto *box = new QDoubleSpinBox(parent);
        box->setMaximum(1152921504606846976.0);
        if (desc.contains(Constants::STRATEGYPARAM_MINVALUE))
            box->setMinimum(desc.value(Constants::STRATEGYPARAM_MINVALUE).toDouble());
        if (desc.contains(Constants::STRATEGYPARAM_MAXVALUE))
            box->setMaximum(desc.value(Constants::STRATEGYPARAM_MAXVALUE).toDouble());
        if (desc.contains(Constants::STRATEGYPARAM_STEP)) {
            const double step = desc.value(Constants::STRATEGYPARAM_STEP).toDouble();
            box->setSingleStep(step);
            setDecimalsFromStep(box, step);
        }
        if (desc.contains(Constants::STRATEGYPARAM_INIT))
            box->setValue(init.toDouble());
        return box;
    }
    if (valueType == Constants::VALUETYPE_INT || valueType == Constants::VALUETYPE_INT64) {
        auto *box = new QSpinBox(parent);
        box->setMaximum(valueType == Constants::VALUETYPE_INT ? 268435455 : 2147483647);
        if (desc.contains(Constants::STRATEGYPARAM_MINVALUE))
            box->setMinimum(desc.value(Constants::STRATEGYPARAM_MINVALUE).toInt());
        if (desc.contains(Constants::STRATEGYPARAM_MAXVALUE))
            box->setMaximum(desc.value(Constants::STRATEGYPARAM_MAXVALUE).toInt());
        if (desc.contains(Constants::STRATEGYPARAM_STEP))
            box->setSingleStep(desc.value(Constants::STRATEGYPARAM_STEP).toInt());
        if (desc.contains(Constants::STRATEGYPARAM_INIT))
            box->setValue(init.toInt());
        return box;
    }
    return nullptr;
}

QVariant rawWidgetValue(const QString &type, QWidget *widget, int role)
{
    const bool stored = role == Qt::UserRole;
    if (type == Constants::WIDGETTYPE_LINEEDIT) {
        auto *edit = qobject_cast<QLineEdit *>(widget);
        return edit ? QVariant(edit->text()) : QVariant();
    }
    if (type == Constants::WIDGETTYPE_LABEL) {
        auto *label = qobject_cast<QLabel *>(widget);
        return label ? QVariant(label->text()) : QVariant();
    }
    if (type == Constants::WIDGETTYPE_RADIOBUTTON) {
        auto *group = qobject_cast<VxButtonGroupWidget *>(widget);
        auto *button = group ? qobject_cast<VxRadioButton *>(group->checkedButton()) : nullptr;
        return button ? button->getRoleData(Qt::UserRole) : QVariant();
    }
    if (type == Constants::WIDGETTYPE_CHECKBOX) {
        auto *box = qobject_cast<QCheckBox *>(widget);
        return box ? QVariant(box->isChecked()) : QVariant();
    }
    if (type == Constants::WIDGETTYPE_MULTICOMBOBOX) {
        auto *box = qobject_cast<VxMultiComboBox *>(widget);
        if (!box)
            return QVariant();
        if (!stored)
            return box->currentText();
        QVariantList checked;
        const QList<int> indexes = box->getCurrentSelectedIndex();
        for (int index : indexes)
            checked.append(box->itemData(index, Qt::UserRole));
        return checked;
    }
    if (type == Constants::WIDGETTYPE_COMBOBOX || type == Constants::WIDGETTYPE_ACCOUNTCOMBOBOX) {
        auto *box = qobject_cast<QComboBox *>(widget);
        if (!box)
            return QVariant();
        return stored ? box->currentData() : QVariant(box->currentText());
    }
    if (type == Constants::WIDGETTYPE_SPINBOX) {
        if (auto *box = qobject_cast<QSpinBox *>(widget))
            return box->value();
        if (auto *box = qobject_cast<QDoubleSpinBox *>(widget))
            return box->value();
        return QVariant();
    }
    if (type == Constants::WIDGETTYPE_DATETIME) {
        // Tested before the time edit: QTimeEdit is a QDateTimeEdit too.
        auto *edit = qobject_cast<QDateTimeEdit *>(widget);
        if (!edit || qobject_cast<QTimeEdit *>(widget))
            return QVariant();
        return edit->dateTime().toString(kDateTimeFormat);
    }
    if (type == Constants::WIDGETTYPE_TIMEEDIT) {
        auto *edit = qobject_cast<QTimeEdit *>(widget);
        return edit ? QVariant(edit->time().toString(kTimeFormat)) : QVariant();
    }
    if (type == Constants::WIDGETTYPE_VXSEARCHBOX) {
        auto *box = qobject_cast<VxSearchBox *>(widget);
        if (!box)
            return QVariant();
        return stored ? box->getSymbol() : box->text();
    }
    return QVariant();
}

void applyWidgetValue(const QString &type, QWidget *widget, const QVariant &value, bool editable)
{
    if (type == Constants::WIDGETTYPE_LINEEDIT) {
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            edit->setText(value.toString());
            if (!editable)
                edit->setReadOnly(true);
        }
    } else if (type == Constants::WIDGETTYPE_RADIOBUTTON) {
        if (auto *group = qobject_cast<VxButtonGroupWidget *>(widget)) {
            const QList<QAbstractButton *> buttons = group->buttons();
            for (QAbstractButton *b : buttons) {
                auto *button = qobject_cast<VxRadioButton *>(b);
                if (!button)
                    continue;
                if (button->getRoleData(Qt::UserRole) == value)
                    button->setChecked(true);
                if (!editable)
                    button->setEnabled(false);
            }
        }
    } else if (type == Constants::WIDGETTYPE_LABEL) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(value.toString());
    } else if (type == Constants::WIDGETTYPE_CHECKBOX) {
        if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            box->setChecked(value.toBool());
            if (!editable)
                box->setEnabled(false);
        }
    } else if (type == Constants::WIDGETTYPE_MULTICOMBOBOX) {
        if (auto *box = qobject_cast<VxMultiComboBox *>(widget)) {
            const QVariantList values = isListValue(value) ? value.toList() : QVariantList{value};
            for (const QVariant &element : values) {
                const int index = indexOfData(box, element);
                if (index >= 0)
                    box->selectIndex(index, true);
            }
            if (!editable)
                box->setEnabled(false);
        }
    } else if (type == Constants::WIDGETTYPE_COMBOBOX
               || type == Constants::WIDGETTYPE_ACCOUNTCOMBOBOX) {
        if (auto *box = qobject_cast<QComboBox *>(widget)) {
            box->setCurrentIndex(indexOfData(box, value));
            if (!editable)
                box->setEnabled(false);
        }
    } else if (type == Constants::WIDGETTYPE_SPINBOX) {
        if (auto *box = qobject_cast<QSpinBox *>(widget)) {
            box->setValue(value.toInt());
            if (!editable)
                box->setReadOnly(true);
        } else if (auto *box = qobject_cast<QDoubleSpinBox *>(widget)) {
            box->setValue(value.toDouble());
            if (!editable)
                box->setReadOnly(true);
        }
    } else if (type == Constants::WIDGETTYPE_DATETIME) {
        auto *edit = qobject_cast<QDateTimeEdit *>(widget);
        if (edit && !qobject_cast<QTimeEdit *>(widget)) {
            const QDateTime dateTime = QDateTime::fromString(value.toString(), kDateTimeFormat);
            if (dateTime.isValid())
                edit->setDateTime(dateTime);
            if (!editable)
                edit->setReadOnly(true);
        }
    } else if (type == Constants::WIDGETTYPE_TIMEEDIT) {
        if (auto *edit = qobject_cast<QTimeEdit *>(widget)) {
            const QTime time = QTime::fromString(value.toString(), kTimeFormat);
            if (time.isValid())
                edit->setTime(time);
            if (!editable)
                edit->setReadOnly(true);
        }
    } else if (type == Constants::WIDGETTYPE_VXSEARCHBOX) {
        if (auto *box = qobject_cast<VxSearchBox *>(widget)) {
            box->setSymbol(value.toString());
            if (!editable)
                box->setReadOnly(true);
        }
    }
}

// The value converted for showing; an empty value passes unconverted.
QVariant valueForShowing(const QVariantMap &desc, const QVariant &value)
{
    if (isEmptyValue(value))
        return value;
    return decimalText(desc, convertByValueType(text(desc, Constants::STRATEGYPARAM_VALUETYPE), value));
}

void showValue(const QVariantMap &desc, QWidget *widget, const QVariant &value, int valueMode)
{
    bool editable = false;
    switch (valueMode) {
    case 1:
        editable = true;
        break;
    case 2:
        editable = desc.value(Constants::STRATEGYPARAM_EDITABLEAFTERRUNNING).toBool();
        break;
    case 3:
        editable = false;
        break;
    default:
        return;
    }
    applyWidgetValue(text(desc, Constants::STRATEGYPARAM_WIDGETTYPE), widget, value, editable);
}

} // namespace

VxAutoBuildSubWidgetObject::VxAutoBuildSubWidgetObject()
    : QObject(nullptr)
{
}

QWidget *VxAutoBuildSubWidgetObject::createWidget(const QVariantMap &paramDesc, QWidget *parent,
                                                  QVariantMap allParams)
{
    const QString type = text(paramDesc, Constants::STRATEGYPARAM_WIDGETTYPE);
    const QVariant init = paramDesc.value(Constants::STRATEGYPARAM_INIT);
    QVariantMap linkEntry;
    if (paramDesc.contains(Constants::STRATEGYPARAM_LINKPARAMID)) {
        const QString linkId = text(paramDesc, Constants::STRATEGYPARAM_LINKPARAMID);
        linkEntry = matchingLinkEntry(paramDesc, QVariant(allParams.value(linkId).toString()));
    }

    if (type == Constants::WIDGETTYPE_LINEEDIT) {
        auto *edit = new QLineEdit(parent);
        edit->setText(decimalText(paramDesc, init).toString());
        setPattern(edit, lineEditPattern(paramDesc, linkEntry));
        if (paramDesc.contains(Constants::STRATEGYPARAM_VALUELENGTH))
            edit->setMaxLength(paramDesc.value(Constants::STRATEGYPARAM_VALUELENGTH).toInt());
        return edit;
    }
    if (type == Constants::WIDGETTYPE_LABEL) {
        auto *label = new QLabel(parent);
        label->setText(decimalText(paramDesc, init).toString());
        return label;
    }
    if (type == Constants::WIDGETTYPE_RADIOBUTTON) {
        auto *group = new VxButtonGroupWidget(parent);
        fillRadioButtons(group, optionList(paramDesc, linkEntry), init);
        return group;
    }
    if (type == Constants::WIDGETTYPE_CHECKBOX) {
        auto *box = new QCheckBox(parent);
        box->setCheckable(true);
        box->setChecked(init.toBool());
        return box;
    }
    if (type == Constants::WIDGETTYPE_COMBOBOX) {
        auto *box = new QComboBox(parent);
        fillComboBox(box, optionList(paramDesc, linkEntry));
        if (paramDesc.contains(Constants::STRATEGYPARAM_INIT))
            box->setCurrentIndex(indexOfData(box, init));
        return box;
    }
    if (type == Constants::WIDGETTYPE_MULTICOMBOBOX) {
        auto *box = new VxMultiComboBox(parent);
        fillMultiComboBox(box, optionList(paramDesc, linkEntry));
        if (paramDesc.contains(Constants::STRATEGYPARAM_INIT)) {
            const int index = indexOfData(box, init);
            if (index >= 0)
                box->selectIndex(index, true);
        }
        return box;
    }
    if (type == Constants::WIDGETTYPE_SPINBOX)
        return createSpinBox(paramDesc, parent);
    if (type == Constants::WIDGETTYPE_TIMEEDIT) {
        auto *edit = new QTimeEdit(parent);
        edit->setDisplayFormat(kTimeFormat);
        const QTime time = QTime::fromString(init.toString(), kTimeFormat);
        if (time.isValid())
            edit->setTime(time);
        return edit;
    }
    if (type == Constants::WIDGETTYPE_DATETIME) {
        auto *edit = new QDateTimeEdit(parent);
        edit->setDisplayFormat(kDateTimeFormat);
        const QDateTime dateTime = QDateTime::fromString(init.toString(), kDateTimeFormat);
        if (dateTime.isValid())
            edit->setDateTime(dateTime);
        return edit;
    }
    if (type == Constants::WIDGETTYPE_VXSEARCHBOX) {
        auto *box = new VxSearchBox(parent);
        const QVariant options = paramDesc.value(Constants::STRATEGYPARAM_OPTIONS);
        // Only a text names securities; a list or any other type reads as none.
        if (options.userType() == QMetaType::QString && !options.toString().isEmpty())
            box->setSecurityList(securityList(options.toString()));
        return box;
    }
    if (type == Constants::WIDGETTYPE_ACCOUNTCOMBOBOX) {
        auto *box = new QComboBox(parent);
        fillAccounts(box);
        return box;
    }
    return nullptr;
}

QVariant VxAutoBuildSubWidgetObject::getWidgetData(const QVariantMap &paramDesc, QWidget *widget,
                                                   int role)
{
    if (!widget)
        return QVariant();
    const QVariant raw =
        rawWidgetValue(text(paramDesc, Constants::STRATEGYPARAM_WIDGETTYPE), widget, role);
    if (isEmptyValue(raw))
        return QVariant();
    if (role != Qt::UserRole)
        return raw;
    return convertByValueType(text(paramDesc, Constants::STRATEGYPARAM_VALUETYPE), raw);
}

void VxAutoBuildSubWidgetObject::setSingleSubWidgetParamValue(const QVariantMap &paramDesc,
                                                              QWidget *widget, QVariant value,
                                                              int valueMode)
{
    if (!widget)
        return;
    showValue(paramDesc, widget, valueForShowing(paramDesc, value), valueMode);
}

void VxAutoBuildSubWidgetObject::singleSubWidgetLinkParamValueChanged(const QVariantMap &paramDesc,
                                                                      QWidget *widget,
                                                                      QVariant linkedValue)
{
    if (!widget)
        return;
    const QString type = text(paramDesc, Constants::STRATEGYPARAM_WIDGETTYPE);
    const bool linked = paramDesc.contains(Constants::STRATEGYPARAM_LINKPARAMID);
    const QVariantMap linkEntry = linked ? matchingLinkEntry(paramDesc, linkedValue) : QVariantMap();
    const QVariant init = paramDesc.value(Constants::STRATEGYPARAM_INIT);

    if (type == Constants::WIDGETTYPE_LINEEDIT) {
        auto *edit = qobject_cast<QLineEdit *>(widget);
        if (!edit)
            return;
        QString pattern;
        if (linked) {
            if (linkEntry.contains(Constants::STRATEGYPARAM_PRECISION))
                pattern = decimalPattern(13, linkEntry.value(Constants::STRATEGYPARAM_PRECISION));
            else if (linkEntry.contains(Constants::STRATEGYPARAM_REGEXPVALIDATOR))
                pattern = text(linkEntry, Constants::STRATEGYPARAM_REGEXPVALIDATOR);
        }
        setPattern(edit, pattern);
    } else if (type == Constants::WIDGETTYPE_RADIOBUTTON) {
        auto *group = qobject_cast<VxButtonGroupWidget *>(widget);
        if (!group)
            return;
        group->clear();
        fillRadioButtons(group, optionList(paramDesc, linkEntry), init);
    } else if (type == Constants::WIDGETTYPE_COMBOBOX) {
        auto *box = qobject_cast<QComboBox *>(widget);
        if (!box)
            return;
        box->clear();
        fillComboBox(box, optionList(paramDesc, linkEntry));
        if (paramDesc.contains(Constants::STRATEGYPARAM_INIT))
            box->setCurrentIndex(indexOfData(box, init));
    } else if (type == Constants::WIDGETTYPE_MULTICOMBOBOX) {
        auto *box = qobject_cast<VxMultiComboBox *>(widget);
        if (!box)
            return;
        box->clear();
        fillMultiComboBox(box, optionList(paramDesc, linkEntry));
        if (paramDesc.contains(Constants::STRATEGYPARAM_INIT)) {
            const int index = indexOfData(box, init);
            if (index >= 0)
                box->selectIndex(index, true);
        }
    }
}

QMap<QString, QWidget *> VxAutoBuildSubWidgetObject::setAutoBuildWidgetDetails(
    const QList<QVariantMap> &paramDescList, QWidget *parent)
{
    m_focusOrder.clear();
    m_subWidgetMap.clear();
    m_paramDescMap.clear();
    for (const QVariantMap &desc : paramDescList) {
        QWidget *widget = createWidget(desc, parent, QVariantMap());
        if (!widget)
            continue;
        const QString paramId = text(desc, Constants::STRATEGYPARAM_PARAMID);
        widget->setProperty(Constants::STRATEGYPARAM_PARAMID.toUtf8().constData(), paramId);
        m_focusOrder.append(widget);
        if (auto *box = qobject_cast<VxSearchBox *>(widget))
            connect(box, &VxSearchBox::selectStockCodeChange, this,
                    &VxAutoBuildSubWidgetObject::slotSelectStockCodeChange);
        else
            widget->installEventFilter(this);
        m_subWidgetMap.insert(paramId, widget);
        m_paramDescMap.insert(paramId, desc);
    }
    return getSubWidgetMap();
}

void VxAutoBuildSubWidgetObject::setInitialBasicParamData(const QVariantMap &values, int valueMode)
{
    for (auto it = m_paramDescMap.cbegin(); it != m_paramDescMap.cend(); ++it) {
        const QVariantMap &desc = it.value();
        const QVariant value = values.value(text(desc, Constants::STRATEGYPARAM_PARAMID));
        if (isEmptyValue(value))
            continue;
        QWidget *widget = m_subWidgetMap.value(it.key());
        if (!widget)
            continue;
        showValue(desc, widget, valueForShowing(desc, value), valueMode);
    }
}

QVariantMap VxAutoBuildSubWidgetObject::getAutoBuildData()
{
    QVariantMap result;
    for (auto it = m_paramDescMap.cbegin(); it != m_paramDescMap.cend(); ++it) {
        QWidget *widget = m_subWidgetMap.value(it.key());
        if (widget)
            result.insert(it.key(), getWidgetData(it.value(), widget, Qt::UserRole));
    }
    return result;
}

QMap<QString, QWidget *> VxAutoBuildSubWidgetObject::getSubWidgetMap()
{
    QMap<QString, QWidget *> widgets;
    for (auto it = m_subWidgetMap.cbegin(); it != m_subWidgetMap.cend(); ++it) {
        if (it.value())
            widgets.insert(it.key(), it.value());
    }
    return widgets;
}

bool VxAutoBuildSubWidgetObject::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (int i = 0; i < m_focusOrder.size(); ++i) {
                QWidget *current = m_focusOrder.at(i);
                if (!current || !current->hasFocus())
                    continue;
                for (int step = 1; step <= m_focusOrder.size(); ++step) {
                    QWidget *next = m_focusOrder.at((i + step) % m_focusOrder.size());
                    if (next) {
                        next->setFocus(Qt::OtherFocusReason);
                        break;
                    }
                }
                emit signalParamValueChanged(
                    current->property(Constants::STRATEGYPARAM_PARAMID.toUtf8().constData())
                        .toString());
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void VxAutoBuildSubWidgetObject::slotSelectStockCodeChange(QString s)
{
    Q_UNUSED(s)
    emit signalParamValueChanged(Quorix_Fields::Security::symbol);
    auto *widget = qobject_cast<QWidget *>(sender());
    if (!widget || m_focusOrder.isEmpty())
        return;
    const int index = m_focusOrder.indexOf(widget);
    // After the last, or for a sender not in the chain, the first input.
    const int nextIndex = index < 0 ? 0 : (index + 1) % m_focusOrder.size();
    if (QWidget *next = m_focusOrder.at(nextIndex))
        next->setFocus(Qt::OtherFocusReason);
}
