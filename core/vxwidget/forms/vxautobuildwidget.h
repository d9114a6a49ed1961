#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QVariant>
#include <QWidget>

class VxAutoBuildSubWidgetObject;

// A plain form that lays parameter descriptions out as captioned inputs in
// numbered rows ("row" 1 and up). Building, filling and reading the inputs is
// the work of its factory object; the form only places them.
class VXWIDGET_EXPORT VxAutoBuildWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VxAutoBuildWidget(QWidget *parent = nullptr);
    ~VxAutoBuildWidget() override;

    // Throws the previous inputs away and builds the form anew; callers fill
    // it again afterwards.
    void setAutoBuildWidgetDetails(const QList<QVariantMap> &paramDescList, int valueMode);
    // Spacing between the pairs of a row, and between rows; used by the next build.
    void setHBoxSpacing(int spacing);
    void setVBoxSpacing(int spacing);

    void setInitialBasicParamData(const QVariantMap &values);
    QVariantMap getAutoBuildData();
    VxAutoBuildSubWidgetObject *getAutoBuildSubWidgetObject();

private:
    QWidget *m_formWidget = nullptr;
    QList<QVariantMap> m_paramDescList;
    VxAutoBuildSubWidgetObject *m_subWidgetObject = nullptr;
    int m_valueMode = 1;
    int m_hBoxSpacing = 15;
    int m_vBoxSpacing = 6;
};
