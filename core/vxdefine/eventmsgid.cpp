#include <vxdefine/eventmsgid.h>

EventMsgID::EventMsgID() = default;

EventStruct::EventStruct() = default;

const QString EventStruct::Event_Details = QStringLiteral("EventDetails");
const QString EventStruct::Event_Level = QStringLiteral("EventLevel");
const QString EventStruct::Event_Src = QStringLiteral("EventSrc");
const QString EventStruct::Event_SrcName = QStringLiteral("EventSrcName");
const QString EventStruct::Event_Time = QStringLiteral("EventTime");

MenuOperatorType::MenuOperatorType() = default;

const QString MenuOperatorType::closeMenu = QStringLiteral("2");
const QString MenuOperatorType::openMenu = QStringLiteral("1");
const QString MenuOperatorType::openRkMenu = QStringLiteral("3");

tagMessageField::tagMessageField() = default;

const QString tagMessageField::msgBackColor = QStringLiteral("msgBackColor");
const QString tagMessageField::msgContents = QStringLiteral("msgContents");
const QString tagMessageField::msgDbSaveFlag = QStringLiteral("msgDbSave");
const QString tagMessageField::msgLevel = QStringLiteral("msgLevel");
const QString tagMessageField::msgPopFlag = QStringLiteral("msgPop");
const QString tagMessageField::msgRollingFlag = QStringLiteral("msgRolling");
const QString tagMessageField::msgTime = QStringLiteral("msgTime");
const QString tagMessageField::msgType = QStringLiteral("msgType");
const QString tagMessageField::serverType = QStringLiteral("serverType");

tagMessageValue::tagMessageValue() = default;
