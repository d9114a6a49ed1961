// The economic chart's dialogs for the gallery (the "charts" set): the axis
// settings with three series in their three kinds, and the title settings
// with a right-aligned title shown.

#include "gallerypages.h"

#include <econcharts/rkchartdialogs.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTableWidget>

namespace gallery {

QList<Page> chartPages()
{
    return {
        {QStringLiteral("axissettings"),
         [] {
             // The dialog reads its settings again on reset: they live as
             // long as the program.
             static const QJsonArray settings{QJsonArray{QStringLiteral("GDP 当季同比"), 1, 1},
                                              QJsonArray{QStringLiteral("CPI 当月同比"), 2, 2},
                                              QJsonArray{QStringLiteral("PPI 当月同比"), 0, 0}};
             auto *dialog = new RkAxisSetDlg(settings);
             dialog->table()->selectRow(1);
             return static_cast<QWidget *>(dialog);
         }},
        {QStringLiteral("titlesettings"),
         [] {
             auto *dialog = new RkTitleSetDlg;
             dialog->setWindowTitle(QStringLiteral("设置标题"));
             dialog->setGlobalTitle({{QStringLiteral("text"), QStringLiteral("国内生产总值")},
                                     {QStringLiteral("show"), true},
                                     {QStringLiteral("left"), QStringLiteral("right")}});
             return static_cast<QWidget *>(dialog);
         }},
    };
}

} // namespace gallery
