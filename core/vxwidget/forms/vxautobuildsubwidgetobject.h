#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

// Builds input widgets from parameter descriptions (one QVariantMap per input,
// keyed by the Constants::STRATEGYPARAM_* texts) and moves values in and out
// of them. The static operations work on one description and one widget; an
// instance keeps a set built from one description list, fills it, reads it
// back and chains its inputs so that Tab, Return and Enter move to the next.
//
// Descriptions come from the server: every key is read defensively, wrong
// types read as missing, and nothing here trusts a count or a size it is given.
class VXWIDGET_EXPORT VxAutoBuildSubWidgetObject : public QObject
{
    Q_OBJECT
public:
    VxAutoBuildSubWidgetObject();

    // The new input (a child of parent), or null for an unknown widget type or
    // a spin box whose value type is not numeric. allParams only serves to
    // resolve the parameter this one is linked to.
    static QWidget *createWidget(const QVariantMap &paramDesc, QWidget *parent,
                                 QVariantMap allParams);
    // role Qt::DisplayRole: what the user sees; Qt::UserRole: the stored value
    // converted to the value type. An empty input reads as an invalid value.
    static QVariant getWidgetData(const QVariantMap &paramDesc, QWidget *widget, int role);
    // valueMode 1 leaves the input editable, 2 only when the description says
    // "editableafterrunning", 3 locks it; any other mode shows nothing. An
    // input once locked stays locked.
    static void setSingleSubWidgetParamValue(const QVariantMap &paramDesc, QWidget *widget,
                                             QVariant value, int valueMode);
    // Re-derives the validator or the choices of widget for the new value of
    // the parameter it is linked to.
    static void singleSubWidgetLinkParamValueChanged(const QVariantMap &paramDesc,
                                                     QWidget *widget, QVariant linkedValue);

    QMap<QString, QWidget *> setAutoBuildWidgetDetails(const QList<QVariantMap> &paramDescList,
                                                       QWidget *parent);
    void setInitialBasicParamData(const QVariantMap &values, int valueMode);
    QVariantMap getAutoBuildData();
    QMap<QString, QWidget *> getSubWidgetMap();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalParamValueChanged(QString paramID);

private slots:
    void slotSelectStockCodeChange(QString s);

private:
    // Guarded: the inputs belong to the parent given to the build and may go
    // before this object does.
    QList<QPointer<QWidget>> m_focusOrder;
    QMap<QString, QPointer<QWidget>> m_subWidgetMap;
    QMap<QString, QVariantMap> m_paramDescMap;
};
