#include "entries.h"

#include <vxappfolder/appfolder.h>
#include <vxcfg/hconfig.h>
#include <vxmsg/unpackmessagecommon.h>
#include <vxutils/vxcommonutils.h>
#include <vxutils/vxparseinportexcelfile.h>
#include <vxwidget/vxautobuildwidget.h>
#include <vxwidget/vxparsetablecolscfg.h>
#include <vxwidget/vxtabledefine.h>
#include <vxwidget/vxtablefilterparse.h>
#include <xlsx/xlsxdocument.h>

#include <quazip.h>
#include <quazipfile.h>

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

namespace vxfuzz {

namespace {

QTemporaryDir *g_workspace = nullptr;

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    // Inputs past 1 MB add nothing the smaller ones do not reach.
    const int n = int(std::min<std::size_t>(size, 1 << 20));
    return QByteArray(reinterpret_cast<const char *>(data), n);
}

QString workPath(const QString &relative)
{
    return g_workspace->filePath(relative);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// ---- packages ---------------------------------------------------------------

const char kRootRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
const char kWorkbook[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const char kWorkbookRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/styles\" Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
const char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/"
    "vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";

// Input that is not a zip file lists package parts, each after a line
// "--- <path>"; the parts a one-sheet workbook needs and the input leaves
// out are added, so a mutation of one part reaches its reader.
QByteArray packageOf(const QByteArray &input)
{
    if (input.startsWith("PK"))
        return input;

    QMap<QString, QByteArray> parts{
        {QStringLiteral("[Content_Types].xml"), kContentTypes},
        {QStringLiteral("_rels/.rels"), kRootRels},
        {QStringLiteral("xl/workbook.xml"), kWorkbook},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), kWorkbookRels},
    };
    QString current;
    QByteArray content;
    const auto flush = [&]() {
        if (!current.isEmpty())
            parts.insert(current, content);
        content.clear();
    };
    for (const QByteArray &line : input.split('\n')) {
        if (line.startsWith("--- ")) {
            flush();
            current = QString::fromUtf8(line.mid(4)).trimmed();
        } else {
            content += line;
            content += '\n';
        }
    }
    flush();

    QByteArray zipped;
    QBuffer buffer(&zipped);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(it.key())))
            return QByteArray();
        file.write(it.value());
        file.close();
    }
    zip.close();
    return zipped;
}

QString writeWorkbook(const std::uint8_t *data, std::size_t size)
{
    const QByteArray package = packageOf(bytesOf(data, size));
    const QString path = workPath(QStringLiteral("input.xlsx"));
    return writeFile(path, package) ? path : QString();
}

// ---- filter lists -----------------------------------------------------------

const int kFilterTypes[] = {QMetaType::Int,      QMetaType::UInt,  QMetaType::LongLong,
                            QMetaType::ULongLong, QMetaType::Double, QMetaType::QString,
                            QMetaType::QDate,     QMetaType::QTime, QMetaType::QDateTime};

// A cell from one line of text, typed as the column's cells are: the value
// under the raw-value key or, when the line starts with '=', as display text.
QVariantMap filterCell(int type, const QByteArray &line)
{
    const bool display = line.startsWith('=');
    const QString text = QString::fromUtf8(display ? line.mid(1) : line).trimmed();
    QVariant value;
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong n = text.toLongLong(&ok);
        value = ok ? QVariant(n) : QVariant(text);
        break;
    }
    case QMetaType::Double: {
        bool ok = false;
        const double d = text.toDouble(&ok);
        value = ok ? QVariant(d) : QVariant(text);
        break;
    }
    case QMetaType::QDate:
        value = QDate::fromString(text, Qt::ISODate);
        break;
    case QMetaType::QTime:
        value = QTime::fromString(text, Qt::ISODate);
        break;
    case QMetaType::QDateTime:
        value = QDateTime::fromString(text, Qt::ISODate);
        break;
    default:
        value = text;
        break;
    }
    return QVariantMap{{display ? VxTableKeys::DisplayRole : VxTableKeys::UserRole, value}};
}

} // namespace

void initialize(int *argc, char ***argv)
{
    if (g_workspace)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance()) {
        // Lives as long as the process, as libFuzzer never returns.
        new QApplication(*argc, *argv);
    }
    qInstallMessageHandler(dropMessage);
    g_workspace = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/vxfuzz-XXXXXX"));
    QDir::setCurrent(g_workspace->path());
    AppFolder::setPath(g_workspace->path());
}

int messageGroups(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    // The whole input is one field value; its lines are the values of a
    // second row, so several groups can meet in one row.
    QVariantMap whole{{QStringLiteral("1"), QString::fromUtf8(bytes)}};
    QVariantMap fields;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size() && i < 64; ++i)
        fields.insert(QString::number(i), QString::fromUtf8(lines.at(i)));
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(QVariantList{whole, fields}, true);
    unpack.SetUnPackMsg(QVariantList{whole}, false);
    for (int r = 0; r < unpack.GetRowCount(); ++r) {
        unpack.SetCurrentRow(r);
        (void)unpack.GetRowValue();
    }
    return 0;
}

int formParams(const std::uint8_t *data, std::size_t size)
{
    if (!writeFile(workPath(QStringLiteral("res/plugindata/algo/input.json")), bytesOf(data, size)))
        return 0;
    QList<QVariantMap> basic, params, perform, report, log;
    QVariantMap monitor, create;
    if (VxCommonUtils::praseAlgoParamJsonFile(QStringLiteral("input.json"), basic, params, perform,
                                              report, log, monitor, create)
        != 0)
        return 0;
    VxAutoBuildWidget form;
    form.setAutoBuildWidgetDetails(params, 1);
    QVariantMap values;
    for (const QVariantMap &entry : qAsConst(basic)) {
        for (auto it = entry.cbegin(); it != entry.cend(); ++it)
            values.insert(it.key(), it.value());
    }
    form.setInitialBasicParamData(values);
    (void)form.getAutoBuildData();
    form.setAutoBuildWidgetDetails(basic, 2);
    (void)form.getAutoBuildData();
    return 0;
}

int filterLists(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int type = kFilterTypes[data[0] % (sizeof kFilterTypes / sizeof kFilterTypes[0])];
    QList<QVariantMap> cells;
    const QList<QByteArray> lines = bytesOf(data + 1, size - 1).split('\n');
    for (const QByteArray &line : lines)
        cells.append(filterCell(type, line));
    (void)VxTableFilterParse::getFilterRecordList(type, cells);
    return 0;
}

int columnConfig(const std::uint8_t *data, std::size_t size)
{
    const QString path = workPath(QStringLiteral("columns.xml"));
    if (!writeFile(path, bytesOf(data, size)))
        return 0;
    VxGridSetting setting = VxParseTableColsCfg::parseGridConfigure(path);
    setting.sortVxFieldSetting();
    (void)setting.getFieldSetList();
    return 0;
}

int xlsxWorkbook(const std::uint8_t *data, std::size_t size)
{
    const QString path = writeWorkbook(data, size);
    if (path.isEmpty())
        return 0;
    QXlsx::Document document(path);
    const QStringList names = document.sheetNames();
    for (const QString &name : names) {
        if (!document.selectSheet(name))
            continue;
        const QXlsx::CellRange range = document.dimension();
        // A few cells of the used range are enough to reach the value reader.
        if (range.isValid()) {
            (void)document.read(range.firstRow(), range.firstColumn());
            (void)document.read(range.lastRow(), range.lastColumn());
        }
    }
    return 0;
}

int excelImport(const std::uint8_t *data, std::size_t size)
{
    const QString path = writeWorkbook(data, size);
    if (path.isEmpty())
        return 0;
    QMap<QString, QList<QVariantMap>> sheets;
    QString error;
    (void)VxParseInportExcelFile::readWorkbook(path, sheets, &error);
    return 0;
}

int iniFiles(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    // root.cfg of the application folder; the data folder it names is put
    // back to the working folder, whose config.ini and modules.cfg are the
    // same bytes.
    if (!writeFile(workPath(QStringLiteral("root.cfg")), bytes)
        || !writeFile(workPath(QStringLiteral("config.ini")), bytes)
        || !writeFile(workPath(QStringLiteral("modules.cfg")), bytes))
        return 0;
    HConfig &config = HConfig::instance();
    (void)config.loadRootCfg();
    config.appDataPath = g_workspace->path();
    (void)config.loadADLocalCfg();
    (void)config.loadModuleCfg();
    return 0;
}

const std::vector<Target> &targets()
{
    static const std::vector<Target> all{
        {"msggroup", messageGroups},  {"formparams", formParams}, {"filterlist", filterLists},
        {"colscfg", columnConfig},    {"xlsx", xlsxWorkbook},     {"excelimport", excelImport},
        {"inifile", iniFiles},
        {"quoteframes", quoteFrames}, {"quoteinflate", quoteInflate},
        {"quote2", quoteReplyOf<2>},
        {"quote3", quoteReplyOf<3>},
        {"quote4", quoteReplyOf<4>},
        {"quote5", quoteReplyOf<5>},
        {"quote6", quoteReplyOf<6>},
        {"quote32", quoteReplyOf<32>},
        {"quote33", quoteReplyOf<33>},
        {"quote34", quoteReplyOf<34>},
        {"quote35", quoteReplyOf<35>},
        {"quote36", quoteReplyOf<36>},
        {"quote37", quoteReplyOf<37>},
        {"quote38", quoteReplyOf<38>},
        {"quote40", quoteReplyOf<40>},
        {"quote41", quoteReplyOf<41>},
        {"quote42", quoteReplyOf<42>},
        {"quote43", quoteReplyOf<43>},
        {"quote44", quoteReplyOf<44>},
        {"quote45", quoteReplyOf<45>},
        {"quote55", quoteReplyOf<55>},
        {"quote59", quoteReplyOf<59>},
        {"quote67", quoteReplyOf<67>},
        {"quote178", quoteReplyOf<178>},
        {"quote180", quoteReplyOf<180>},
    };
    return all;
}

Entry entryOf(const char *name)
{
    for (const Target &target : targets()) {
        if (std::strcmp(target.name, name) == 0)
            return target.entry;
    }
    return nullptr;
}

} // namespace vxfuzz
