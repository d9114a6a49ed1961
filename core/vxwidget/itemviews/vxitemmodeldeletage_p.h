#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QColor>
#include <QObject>
#include <QUrl>

class VxItemModelDeletage;

// Grid, check-box image and margin settings of a cell delegate. Owned by the
// delegate; the setters of the delegate store into it.
class VXWIDGET_EXPORT VxItemModelDeletagePrivate : public QObject
{
    Q_OBJECT

public:
    explicit VxItemModelDeletagePrivate(VxItemModelDeletage *delegate);
    ~VxItemModelDeletagePrivate() override;

    // The delegate of a summary row under a table draws its horizontal
    // grid line along the top of each cell.
    void setSummaryLine(bool on);

    VxItemModelDeletage *delegate;
    QColor gridColor{40, 40, 40, 255};
    bool checkBoxShown = false;
    bool gridShown = true;
    int gridLineStyle = 1;
    QUrl checkPath;
    QUrl uncheckPath;
    QUrl tristatePath;
    int defaultXMargin = 0;
    bool summaryLine = false;
};
