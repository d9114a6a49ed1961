#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

class QResizeEvent;
class VxAlgoParamPanelWidgetPrivate;
class VxTableView;

// The start parameters of an algorithm, built at run time from the
// algorithm's parameter file below res/plugindata/algo/ of the application
// folder: the basic parameters as an auto-built panel or as a table with one
// input per row, and each initial-parameter group as an editable table (in
// tabs when there are several). Callers build it once, may fill it, let the
// user edit and read the values back with their checks.
class VXWIDGET_EXPORT VxAlgoParamPanelWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VxAlgoParamPanelWidget(QWidget *parent = nullptr);
    ~VxAlgoParamPanelWidget() override;

    // fileName names a file directly inside res/plugindata/algo/; a name with
    // a path separator or one that resolves elsewhere is refused (logged) and
    // leaves the form empty. editMode: 1 editable, 2 only what stays editable
    // while the algorithm runs, 3 read-only. Meant to be called once.
    void setAutoBuildWidgetDetails(const QString &fileName, int editMode);

    // 0 passed, -1 a value failed its check (the user has been told), -2 the
    // form has no basic parameters at all. out receives the values either way.
    int getInitialBasicParamData(QMap<QString, QVariant> &out) const;
    // Group "paramId" to its rows (column "paramId" to value text). 0 or -1 as
    // above; with check false nothing is checked.
    int getInitialParamData(QMap<QString, QList<QVariantMap>> &out, bool check) const;
    QMap<QString, VxTableView *> getInitialParamViewWidget();

    void setInitialBasicParamData(const QVariantMap &values);
    void setInitialParamData(const QMap<QString, QList<QVariantMap>> &values);

    VxAlgoParamPanelWidgetPrivate *getPrivate() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    VxAlgoParamPanelWidgetPrivate *d;
};
