// File dialogs, export names and import templates.

#include <TradeUtils/tablefileassist.h>
#include <TradeUtils/tradeutils.h>

#include <vxwidget/vxmessagebox.h>
#include <vxdefine/pluginid.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRandomGenerator>
#include <QUrl>

namespace {
const QString &kCsvFilter = TableFileAssist::csvFilter;
const QString &kXlsxFilter = TableFileAssist::xlsxFilter;
const QString &kZipFilter = TableFileAssist::zipFilter;

QString startFolder(const QString &folder)
{
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    return TableFileAssist::instance()->currentFileDir();
}

QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

int showBox(QWidget *parent, const QString &text, int buttons)
{
    VxMessageBox box(QStringLiteral("导出文件"), text, buttons, parent, 0);
    box.move(TradeUtils::GetWidgetPos(&box, PosCenter));
    return box.exec();
}
} // namespace

QString TradeUtils::GetCurrentFileDir()
{
    return TableFileAssist::instance()->currentFileDir();
}

QString TradeUtils::GetSaveTableFileName(QWidget *parent, const QString &caption, const QString &folder,
                                         const QString &fileName, ExportFileFormat format)
{
    QString filter;
    switch (format) {
    case ExportFileFormat_Csv: filter = kCsvFilter; break;
    case ExportFileFormat_Xlsx: filter = kXlsxFilter; break;
    case ExportFileFormat_Zip: filter = kZipFilter; break;
    default: filter = TableFileAssist::instance()->defaultFilter(); break;
    }
    const QString name = fileName.isEmpty() ? QStringLiteral("导出_") + stamp() : fileName;
    const QString path = QFileDialog::getSaveFileName(
        parent, caption.isEmpty() ? QStringLiteral("导出文件") : caption,
        startFolder(folder) + QDir::separator() + name, filter);
    if (path.isEmpty())
        return path;
    TableFileAssist::instance()->SetCurrentFileDir(path, false);
    qInfo().noquote() << QStringLiteral("客户选择导出文件：%1，后缀选择修改为：%2")
                             .arg(path, TableFileAssist::instance()->defaultFilter());
    return path;
}

QString TradeUtils::GetOpenTableFileName(QWidget *parent, const QString &caption, const QString &folder,
                                         ExportFileFormat format)
{
    const QString filter = format == ExportFileFormat_Csv    ? kCsvFilter
                           : format == ExportFileFormat_Xlsx ? kXlsxFilter
                                                             : TableFileAssist::instance()->defaultFilter();
    const QString path = QFileDialog::getOpenFileName(parent, caption.isEmpty() ? QStringLiteral("导出文件") : caption,
                                                      startFolder(folder), filter);
    if (!path.isEmpty())
        TableFileAssist::instance()->SetCurrentFileDir(path, false);
    return path;
}

QString TradeUtils::GetImportFileName(QWidget *parent, const QString &caption, const QString &folder,
                                      const QString &filter)
{
    const QString path = QFileDialog::getOpenFileName(parent, caption.isEmpty() ? QStringLiteral("导出文件") : caption,
                                                      startFolder(folder), filter);
    if (!path.isEmpty())
        TableFileAssist::instance()->SetCurrentFileDir(path, true);
    return path;
}

QString TradeUtils::SelectDir(QWidget *parent, const QString &caption, const QString &folder)
{
    const QString dir = QFileDialog::getExistingDirectory(
        parent, caption.isEmpty() ? QStringLiteral("选择目录") : caption, startFolder(folder), QFileDialog::ShowDirsOnly);
    if (!dir.isEmpty())
        TableFileAssist::instance()->SetCurrentFileDir(dir + QLatin1Char('/'), true);
    return dir;
}

QString TradeUtils::GetSavePDFFileName(QWidget *parent, const QString &caption, const QString &folder,
                                       const QString &fileName)
{
    const QString name = fileName.isEmpty() ? QStringLiteral("导出_") + stamp() : fileName;
    return QFileDialog::getSaveFileName(parent, caption.isEmpty() ? QStringLiteral("导出文件") : caption,
                                        startFolder(folder) + QDir::separator() + name,
                                        QStringLiteral("PDF格式文本(*.pdf)"));
}

QString TradeUtils::GetDefaultExportFileName(VxPluginBaseWidget *page)
{
    const QString title = page ? page->getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_TITLETEXT).toString()
                               : QString();
    return title + QStringLiteral("导出%1").arg(QLatin1Char('_') + stamp());
}

QString TradeUtils::GetDefaultExportDateTimeSuffix(int kind)
{
    const QDateTime now = QDateTime::currentDateTime();
    switch (kind) {
    case 0: return now.toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    case 1: return now.toString(QStringLiteral("_yyyyMMdd"));
    case 2: return now.toString(QStringLiteral("_hhmmss"));
    default: return QString();
    }
}

bool TradeUtils::DownloadTemplateFile(const QString &type, QWidget *parent, const QStringList &args)
{
    TableFileAssist *assist = TableFileAssist::instance();
    QString name = assist->templateName(type);
    if (name.isEmpty()) {
        qWarning() << QStringLiteral("不支持的模板导出类型：") << type;
        return false;
    }
    for (const QString &arg : args)
        name = name.arg(arg);
    const QMap<QString, QStringList> templates = assist->templates();
    if (!templates.contains(name)) {
        showBox(parent, QStringLiteral("模板文件【%1】不存在，请联系Zeval技术支持！").arg(name), 1);
        return false;
    }
    QStringList filters = templates.value(name);
    const QString suffix = assist->templateSuffix();
    if (!suffix.isEmpty() && filters.size() > 1) {
        const int index = filters.indexOf(TableFileAssist::filterOfSuffix(suffix));
        if (index > 0)
            filters.swapItemsAt(0, index);
    }
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("导出模板"),
                                                assist->currentFileDir() + QDir::separator()
                                                    + name.mid(name.lastIndexOf(QLatin1Char('/')) + 1),
                                                filters.join(QStringLiteral(";;")));
    if (path.isEmpty()) {
        qInfo() << QStringLiteral("用户取消导出！");
        return false;
    }
    qInfo() << QStringLiteral("导出路径：") << path;
    const QString chosenSuffix = path.mid(path.lastIndexOf(QLatin1Char('.')));
    const QString source = TradeUtils::GetTemplateFileDir() + name + chosenSuffix;
    if (chosenSuffix != QLatin1String(".zip"))
        assist->setTemplateSuffix(chosenSuffix);
    bool renamed = false;
    if (QFile::exists(path) && !QFile::remove(path)) {
        qInfo().noquote() << QStringLiteral("导出路径已存在且删除失败：%1").arg(path);
        const QString marker = QStringLiteral("_%1").arg(QRandomGenerator::global()->generate()).left(4);
        path.insert(path.lastIndexOf(QLatin1Char('.')), marker);
        qInfo().noquote() << QStringLiteral("导出路径替换为：%1").arg(path);
        renamed = true;
    }
    if (!QFile::copy(source, path)) {
        showBox(parent, QStringLiteral("模板文件【%1】导出失败，目标文件可能被占用！").arg(name), 1);
        return false;
    }
    const QString message = renamed ? QStringLiteral("目标文件替换失败，已将导出模板重命名为【%1】")
                                          .arg(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1))
                                    : QStringLiteral("模板文件导出成功");
    if (showBox(parent, QStringLiteral("%1，是否直接打开？").arg(message), 3) == 1)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    assist->SetCurrentFileDir(path, true);
    return true;
}
