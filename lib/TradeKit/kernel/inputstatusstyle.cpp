#include "inputstatusstyle.h"

#include <TradeVocabulary/dazazaconstants.h>
#include <vxdatabase/database.h>

#include <QStyle>
#include <QWidget>

namespace {
QSharedPointer<const QMap<int, QString>> loadStatusStyles()
{
    const QMap<QString, QString> section =
        CDataBase::GetInstance()->GetStaticValuesBySection(DazazaConstants::DictionaryKey::InputStatusStyleFlag);
    auto table = QSharedPointer<QMap<int, QString>>::create();
    for (auto it = section.cbegin(); it != section.cend(); ++it)
        table->insert(it.key().toInt(), it.value());
    return table;
}
} // namespace

InputStatusStyle::InputStatusStyle() : m_styles(loadStatusStyles()) {}

InputStatusStyle::InputStatusStyle(const InputStatusStyle &other) = default;

InputStatusStyle::InputStatusStyle(InputStatusStyle &&other) noexcept
    : m_styles(std::move(other.m_styles)), m_status(other.m_status), m_widget(other.m_widget)
{
    other.m_styles.reset(new QMap<int, QString>);
}

InputStatusStyle &InputStatusStyle::operator=(const InputStatusStyle &other) = default;

InputStatusStyle &InputStatusStyle::operator=(InputStatusStyle &&other) noexcept
{
    m_styles = std::move(other.m_styles);
    other.m_styles.reset(new QMap<int, QString>);
    m_status = other.m_status;
    m_widget = other.m_widget;
    return *this;
}

InputStatusStyle::~InputStatusStyle() = default;

void InputStatusStyle::SetInputStatus(int status)
{
    if (!m_widget || status == m_status)
        return;
    QString sheet = m_widget->styleSheet();
    const QString old = getStyleSheetByStatus(m_status);
    if (!old.isEmpty())
        sheet.remove(old, Qt::CaseSensitive);
    sheet.append(getStyleSheetByStatus(status));
    m_widget->setStyleSheet(sheet);
    m_status = status;
    m_widget->style()->polish(m_widget);
}

void InputStatusStyle::ResetInputStatus()
{
    SetInputStatus(Normal);
}

QString InputStatusStyle::ClassName() const
{
    return QStringLiteral("*");
}

QString InputStatusStyle::getStyleSheetByStatus(int status) const
{
    if (status == Normal)
        return QString();
    return ClassName() + (m_styles ? m_styles->value(status) : QString());
}

void InputStatusStyle::setWidget(QWidget *widget)
{
    m_widget = widget;
}
