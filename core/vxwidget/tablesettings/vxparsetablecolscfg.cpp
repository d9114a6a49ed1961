#include "vxparsetablecolscfg.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtXml/QDomDocument>

namespace {

// A column file describes a few dozen columns; anything this large is not one.
constexpr qint64 MaxColumnFileSize = 16 * 1024 * 1024;

// A decimal integer attribute: absent or empty gives the fallback, text that
// is not a decimal integer gives 0.
int intAttribute(const QDomElement &element, const QString &name, int fallback)
{
    const QString text = element.attribute(name, QString());
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

bool flagAttribute(const QDomElement &element, const QString &name)
{
    return intAttribute(element, name, 0) != 0;
}

} // namespace

VxParseTableColsCfg::VxParseTableColsCfg() = default;

VxGridSetting VxParseTableColsCfg::parseGridConfigure(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > MaxColumnFileSize) {
        qWarning() << "Error: Open column configuration file " << filePath;
        return VxGridSetting();
    }

    QDomDocument document;
    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    if (!document.setContent(&file, false, &errorMessage, &errorLine, &errorColumn)) {
        qWarning() << "Error: Parse column configuration file " << filePath << "error at line "
                   << errorLine << ", " << "column " << errorColumn << ": "
                   << errorMessage.toLocal8Bit().constData();
        return VxGridSetting();
    }

    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("GridSetting")) {
        qWarning() << "Error: column configuration file " << filePath << "Not a GridSetting file";
        return VxGridSetting();
    }
    return parseGridSetting(root);
}

VxGridSetting VxParseTableColsCfg::parseGridSetting(const QDomElement &root)
{
    VxGridSetting gridSetting;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && element.tagName() == QLatin1String("FieldSetting"))
            parseFieldSetting(element, gridSetting);
    }
    gridSetting.sortVxFieldSetting();
    return gridSetting;
}

void VxParseTableColsCfg::parseFieldSetting(const QDomElement &element, VxGridSetting &gridSetting)
{
    auto text = [&element](const char *name) {
        return element.attribute(QLatin1String(name), QString());
    };
    gridSetting.addFieldSetting(VxFieldSetting(
        intAttribute(element, QStringLiteral("Index"), -1), text("TitleName"), text("FieldNumber"),
        intAttribute(element, QStringLiteral("ColumnWidth"), -1), text("Type"),
        text("DisplayRole_Property"), text("UserRole_Property"), text("ExportViewRole_Property"),
        handleColAlignmentProperty(text("ColumnAlignment")),
        flagAttribute(element, QStringLiteral("KeyColumn")),
        flagAttribute(element, QStringLiteral("Filterable")),
        intAttribute(element, QStringLiteral("Decimal"), -1), text("Date_Style"), text("Role")));
}

int VxParseTableColsCfg::handleColAlignmentProperty(const QString &alignment)
{
    if (alignment == QLatin1String("Center"))
        return int(Qt::AlignCenter);
    if (alignment == QLatin1String("Left"))
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (alignment == QLatin1String("Right"))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return 0;
}
