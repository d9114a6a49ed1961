#include "vxautobuildwidget.h"

#include "vxautobuildsubwidgetobject.h"

#include <vxwidget/vxlabel.h>

#include <vxdefine/constants.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// More rows than any form shows; a description naming a higher row gets no
// place, so a stray number cannot make the form build rows without end.
constexpr int kMaxRows = 200;

} // namespace

VxAutoBuildWidget::VxAutoBuildWidget(QWidget *parent)
    : QWidget(parent)
    , m_subWidgetObject(new VxAutoBuildSubWidgetObject)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

VxAutoBuildWidget::~VxAutoBuildWidget()
{
    qDebug() << "~VxAutoBuildWidget";
    delete m_subWidgetObject;
}

void VxAutoBuildWidget::setAutoBuildWidgetDetails(const QList<QVariantMap> &paramDescList,
                                                  int valueMode)
{
    if (m_formWidget) {
        layout()->removeWidget(m_formWidget);
        m_formWidget->close();
        delete m_formWidget;
        m_formWidget = nullptr;
    }
    m_formWidget = new QWidget(this);
    auto *formLayout = new QVBoxLayout(m_formWidget);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(m_vBoxSpacing);
    layout()->addWidget(m_formWidget);

    m_paramDescList = paramDescList;
    m_valueMode = valueMode;

    int rowCount = 1;
    for (const QVariantMap &desc : paramDescList) {
        const int row = desc.value(Constants::STRATEGYPARAM_ROW).toInt();
        if (row > rowCount && row <= kMaxRows)
            rowCount = row;
    }

    const QMap<QString, QWidget *> widgets =
        m_subWidgetObject->setAutoBuildWidgetDetails(paramDescList, m_formWidget);

    for (int row = 1; row <= rowCount; ++row) {
        auto *rowLayout = new QHBoxLayout;
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(m_hBoxSpacing);
        for (const QVariantMap &desc : paramDescList) {
            if (desc.value(Constants::STRATEGYPARAM_ROW).toInt() != row)
                continue;
            QWidget *input = widgets.value(desc.value(Constants::STRATEGYPARAM_PARAMID).toString());
            if (!input)
                continue;
            const bool checkBox = desc.value(Constants::STRATEGYPARAM_WIDGETTYPE).toString()
                == Constants::WIDGETTYPE_CHECKBOX;
            auto *caption = new VxLabel(m_formWidget);
            const QString name = desc.value(Constants::STRATEGYPARAM_PARAMNAME).toString();
            caption->setText(checkBox ? name : name + QChar(0xFF1A));
            if (desc.contains(Constants::STRATEGYPARAM_NAMEWIDTH))
                caption->setFixedWidth(desc.value(Constants::STRATEGYPARAM_NAMEWIDTH).toInt());
            if (desc.contains(Constants::STRATEGYPARAM_WIDGETWIDTH))
                input->setFixedWidth(desc.value(Constants::STRATEGYPARAM_WIDGETWIDTH).toInt());

            auto *pair = new QHBoxLayout;
            pair->setContentsMargins(0, 0, 0, 0);
            pair->setSpacing(5);
            if (checkBox) {
                pair->setSpacing(1);
                pair->addWidget(input);
                pair->addWidget(caption);
            } else {
                pair->addWidget(caption);
                pair->addWidget(input);
            }
            rowLayout->addLayout(pair);
        }
        rowLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        formLayout->addLayout(rowLayout);
    }
    formLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Preferred));
}

void VxAutoBuildWidget::setHBoxSpacing(int spacing)
{
    m_hBoxSpacing = spacing;
}

void VxAutoBuildWidget::setVBoxSpacing(int spacing)
{
    m_vBoxSpacing = spacing;
}

void VxAutoBuildWidget::setInitialBasicParamData(const QVariantMap &values)
{
    m_subWidgetObject->setInitialBasicParamData(values, m_valueMode);
}

QVariantMap VxAutoBuildWidget::getAutoBuildData()
{
    return m_subWidgetObject->getAutoBuildData();
}

VxAutoBuildSubWidgetObject *VxAutoBuildWidget::getAutoBuildSubWidgetObject()
{
    return m_subWidgetObject;
}
