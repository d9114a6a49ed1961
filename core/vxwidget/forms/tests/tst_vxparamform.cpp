#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <vxwidget/vxautobuildsubwidgetobject.h>
#include <vxwidget/vxautobuildwidget.h>
#include <vxwidget/vxbuttongroupwidget.h>
#include <vxwidget/vxlabel.h>
#include <vxwidget/vxmulticombobox.h>
#include <vxwidget/vxradiobutton.h>
#include <vxwidget/vxsearchbox.h>
#include <vxwidget/vxsearchbox_p.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QValidator>
#include <QVBoxLayout>
#include <QtTest>

using C = Constants;
using Factory = VxAutoBuildSubWidgetObject;

namespace {

const int Display = Qt::DisplayRole;
const int Stored = Qt::UserRole;
const int NoValidator = -1;

QVariantMap option(const QString &display, const QVariant &value)
{
    return {{C::STRATEGYPARAM_DISPLAYROLE, display}, {C::STRATEGYPARAM_USERROLE, value}};
}

QVariantList abcOptions()
{
    return {option("A", "a"), option("B", "b"), option("C", "c")};
}

QVariantMap desc(const QString &ui, const QString &valueType = QString(),
                 const QVariantMap &extra = {})
{
    QVariantMap d{{C::STRATEGYPARAM_PARAMID, QStringLiteral("p")}};
    if (!ui.isNull())
        d.insert(C::STRATEGYPARAM_WIDGETTYPE, ui);
    if (!valueType.isNull())
        d.insert(C::STRATEGYPARAM_VALUETYPE, valueType);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

QVariantMap described(const QString &id, const QString &ui, const QString &valueType, int row,
                      const QVariantMap &extra = {})
{
    QVariantMap d = desc(ui, valueType, extra);
    d.insert(C::STRATEGYPARAM_PARAMID, id);
    d.insert(C::STRATEGYPARAM_PARAMNAME, id.toUpper());
    if (row >= 0)
        d.insert(C::STRATEGYPARAM_ROW, row);
    return d;
}

// Linked to "market": "SH" allows 2 decimals, "HK" a letter code, "US" no options.
QVariantMap linkedDesc(const QString &ui, const QString &valueType, const QVariantMap &extra = {})
{
    QVariantMap d = desc(ui, valueType, extra);
    d.insert(C::STRATEGYPARAM_LINKPARAMID, QStringLiteral("market"));
    d.insert(C::STRATEGYPARAM_LINKTYPE,
             QVariantList{QVariantMap{{C::STRATEGYPARAM_PARAMVALUE, "SH"},
                                      {C::STRATEGYPARAM_PRECISION, 2},
                                      {C::STRATEGYPARAM_OPTIONS, QVariantList{option("X", "x")}}},
                          QVariantMap{{C::STRATEGYPARAM_PARAMVALUE, "HK"},
                                      {C::STRATEGYPARAM_REGEXPVALIDATOR, "[A-Z]{2}"},
                                      {C::STRATEGYPARAM_OPTIONS,
                                       QVariantList{option("Y", "y"), option("Z", "z")}}},
                          QVariantMap{{C::STRATEGYPARAM_PARAMVALUE, "US"}}});
    return d;
}

int validate(QLineEdit *edit, QString text)
{
    if (!edit->validator())
        return NoValidator;
    int pos = 0;
    return edit->validator()->validate(text, pos);
}

QVariantList manyOptions(int count)
{
    QVariantList options;
    for (int i = 0; i < count; ++i)
        options.append(option(QStringLiteral("o"), 1));
    return options;
}

QStringList comboTexts(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QStringList radioTexts(VxButtonGroupWidget *group)
{
    QStringList texts;
    for (QAbstractButton *button : group->buttons())
        texts << button->text();
    return texts;
}

bool isLocked(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->isReadOnly();
    return !widget->isEnabled();
}

QHBoxLayout *rowLayout(VxAutoBuildWidget &form, int row)
{
    QWidget *inner = form.layout()->itemAt(0)->widget();
    return qobject_cast<QHBoxLayout *>(inner->layout()->itemAt(row - 1)->layout());
}

} // namespace

class TestVxParamForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void widgetForEachKind_data();
    void widgetForEachKind();
    void lineEditPattern_data();
    void lineEditPattern();
    void spinBoxRange_data();
    void spinBoxRange();
    void readBack_data();
    void readBack();
    void showValue_data();
    void showValue();
    void priceKeepsItsDecimals_data();
    void priceKeepsItsDecimals();
    void lockedInputStaysLocked_data();
    void lockedInputStaysLocked();
    void linkedParameterChanges();
    void malformedDescriptions_data();
    void malformedDescriptions();
    void accountList();
    void securityList();

    void setBuildFillRead();
    void focusChain();
    void searchBoxChoiceMovesOn();

    void formRows();
    void formPairs();
    void formSpacingAndRebuild();

private:
    VxTesting::TestWorkspace *m_workspace = nullptr;
};

void TestVxParamForm::initTestCase()
{
    m_workspace = new VxTesting::TestWorkspace;
}

void TestVxParamForm::widgetForEachKind_data()
{
    QTest::addColumn<QVariantMap>("description");
    QTest::addColumn<QString>("className"); // empty: no widget

    QTest::newRow("lineedit") << desc(C::WIDGETTYPE_LINEEDIT) << "QLineEdit";
    QTest::newRow("label") << desc(C::WIDGETTYPE_LABEL) << "QLabel";
    QTest::newRow("radio") << desc(C::WIDGETTYPE_RADIOBUTTON) << "VxButtonGroupWidget";
    QTest::newRow("checkbox") << desc(C::WIDGETTYPE_CHECKBOX) << "QCheckBox";
    QTest::newRow("combobox") << desc(C::WIDGETTYPE_COMBOBOX) << "QComboBox";
    QTest::newRow("multicombobox") << desc(C::WIDGETTYPE_MULTICOMBOBOX) << "VxMultiComboBox";
    QTest::newRow("spinbox int32") << desc(C::WIDGETTYPE_SPINBOX, C::VALUETYPE_INT) << "QSpinBox";
    QTest::newRow("spinbox int64") << desc(C::WIDGETTYPE_SPINBOX, C::VALUETYPE_INT64) << "QSpinBox";
    QTest::newRow("spinbox double") << desc(C::WIDGETTYPE_SPINBOX, C::VALUETYPE_DOUBLE)
                                    << "QDoubleSpinBox";
    QTest::newRow("spinbox string") << desc(C::WIDGETTYPE_SPINBOX, C::VALUETYPE_STRING) << "";
    QTest::newRow("spinbox untyped") << desc(C::WIDGETTYPE_SPINBOX) << "";
    QTest::newRow("timeedit") << desc(C::WIDGETTYPE_TIMEEDIT) << "QTimeEdit";
    QTest::newRow("datetime") << desc(C::WIDGETTYPE_DATETIME) << "QDateTimeEdit";
    QTest::newRow("vxsearchbox") << desc(C::WIDGETTYPE_VXSEARCHBOX) << "VxSearchBox";
    QTest::newRow("accountcombobox") << desc(C::WIDGETTYPE_ACCOUNTCOMBOBOX) << "QComboBox";
    QTest::newRow("no ui") << desc(QString()) << "";
    QTest::newRow("unknown ui") << desc("slider") << "";
    QTest::newRow("ui differs in case") << desc("LineEdit") << "";
}

void TestVxParamForm::widgetForEachKind()
{
    QFETCH(QVariantMap, description);
    QFETCH(QString, className);
    QWidget parent;
    QWidget *widget = Factory::createWidget(description, &parent, {});
    if (className.isEmpty()) {
        QVERIFY(!widget);
        QVERIFY(parent.findChildren<QWidget *>().isEmpty());
        return;
    }
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget(), &parent);
}

void TestVxParamForm::lineEditPattern_data()
{
    QTest::addColumn<QVariantMap>("description");
    QTest::addColumn<QVariantMap>("allParams");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    const int ok = QValidator::Acceptable;
    const int bad = QValidator::Invalid;
    const QString le = C::WIDGETTYPE_LINEEDIT;
    const QVariantMap p2{{C::STRATEGYPARAM_PRECISION, 2}};

    QTest::newRow("int32 ten digits") << desc(le, C::VALUETYPE_INT) << QVariantMap() << "1234567890" << ok;
    QTest::newRow("int32 eleven digits") << desc(le, C::VALUETYPE_INT) << QVariantMap() << "12345678901" << bad;
    QTest::newRow("int32 sign") << desc(le, C::VALUETYPE_INT) << QVariantMap() << "-1" << bad;
    QTest::newRow("int64 nineteen digits") << desc(le, C::VALUETYPE_INT64) << QVariantMap()
                                           << "1234567890123456789" << ok;
    QTest::newRow("int64 twenty digits") << desc(le, C::VALUETYPE_INT64) << QVariantMap()
                                         << "12345678901234567890" << bad;
    QTest::newRow("double p2 12.34") << desc(le, C::VALUETYPE_DOUBLE, p2) << QVariantMap() << "12.34" << ok;
    QTest::newRow("double p2 12.") << desc(le, C::VALUETYPE_DOUBLE, p2) << QVariantMap() << "12." << ok;
    QTest::newRow("double p2 ceiling") << desc(le, C::VALUETYPE_DOUBLE, p2) << QVariantMap()
                                       << "10000000000000" << ok;
    QTest::newRow("double p2 12.345") << desc(le, C::VALUETYPE_DOUBLE, p2) << QVariantMap() << "12.345" << bad;
    // The general pattern's dot matches any character.
    QTest::newRow("double general 1a2") << desc(le, C::VALUETYPE_DOUBLE) << QVariantMap() << "1a2" << ok;
    QTest::newRow("double general -1.5") << desc(le, C::VALUETYPE_DOUBLE) << QVariantMap() << "-1.5" << ok;
    QTest::newRow("string: none") << desc(le, C::VALUETYPE_STRING) << QVariantMap() << "x" << NoValidator;
    QTest::newRow("untyped: none") << desc(le) << QVariantMap() << "x" << NoValidator;
    QTest::newRow("empty pattern beats int32")
        << desc(le, C::VALUETYPE_INT, {{C::STRATEGYPARAM_REGEXPVALIDATOR, ""}}) << QVariantMap() << "x"
        << NoValidator;
    QTest::newRow("own pattern beats int32")
        << desc(le, C::VALUETYPE_INT, {{C::STRATEGYPARAM_REGEXPVALIDATOR, "[A-Z]{2}"}}) << QVariantMap()
        << "12" << bad;
    QTest::newRow("pattern is case-sensitive")
        << desc(le, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_REGEXPVALIDATOR, "[A-Z]{2}"}}) << QVariantMap()
        << "ab" << bad;
    QTest::newRow("linked, no entry: no decimals")
        << linkedDesc(le, C::VALUETYPE_DOUBLE) << QVariantMap{{"market", "SZ"}} << "12.5" << bad;
    QTest::newRow("linked, no entry: whole number")
        << linkedDesc(le, C::VALUETYPE_DOUBLE) << QVariantMap{{"market", "SZ"}} << "12" << ok;
    QTest::newRow("linked entry precision")
        << linkedDesc(le, C::VALUETYPE_DOUBLE) << QVariantMap{{"market", "SH"}} << "12.55" << ok;
    QTest::newRow("linked entry pattern replaces own")
        << linkedDesc(le, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_REGEXPVALIDATOR, "[0-9]+"}})
        << QVariantMap{{"market", "HK"}} << "AB" << ok;
    QTest::newRow("own pattern when no entry")
        << linkedDesc(le, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_REGEXPVALIDATOR, "[0-9]+"}})
        << QVariantMap() << "AB" << bad;
    QTest::newRow("negative precision refuses decimals")
        << desc(le, C::VALUETYPE_DOUBLE, {{C::STRATEGYPARAM_PRECISION, -1}}) << QVariantMap() << "1.5" << bad;
    QTest::newRow("huge precision") << desc(le, C::VALUETYPE_DOUBLE, {{C::STRATEGYPARAM_PRECISION, 1 << 30}})
                                    << QVariantMap() << "1.5" << bad;
}

void TestVxParamForm::lineEditPattern()
{
    QFETCH(QVariantMap, description);
    QFETCH(QVariantMap, allParams);
    QFETCH(QString, text);
    QFETCH(int, state);
    QWidget parent;
    auto *edit = qobject_cast<QLineEdit *>(Factory::createWidget(description, &parent, allParams));
    QVERIFY(edit);
    QCOMPARE(validate(edit, text), state);
}

void TestVxParamForm::spinBoxRange_data()
{
    QTest::addColumn<QVariantMap>("description");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals"); // -1: integer spin box
    QTest::addColumn<double>("value");

    const QString sb = C::WIDGETTYPE_SPINBOX;
    QTest::newRow("int32 defaults") << desc(sb, C::VALUETYPE_INT) << 0.0 << 268435455.0 << 1.0 << -1 << 0.0;
    QTest::newRow("int64 defaults") << desc(sb, C::VALUETYPE_INT64) << 0.0 << 2147483647.0 << 1.0 << -1 << 0.0;
    QTest::newRow("int32 bounds and init")
        << desc(sb, C::VALUETYPE_INT, {{C::STRATEGYPARAM_MINVALUE, -5}, {C::STRATEGYPARAM_MAXVALUE, 50},
                                       {C::STRATEGYPARAM_STEP, 5}, {C::STRATEGYPARAM_INIT, "20"}})
        << -5.0 << 50.0 << 5.0 << -1 << 20.0;
    QTest::newRow("double defaults") << desc(sb, C::VALUETYPE_DOUBLE) << 0.0 << 1152921504606846976.0 << 1.0
                                     << 2 << 0.0;
    QTest::newRow("double step 0.25") << desc(sb, C::VALUETYPE_DOUBLE, {{C::STRATEGYPARAM_STEP, 0.25}})
                                      << 0.0 << 1152921504606846976.0 << 0.25 << 1 << 0.0;
    QTest::newRow("double step 0.01") << desc(sb, C::VALUETYPE_DOUBLE, {{C::STRATEGYPARAM_STEP, "0.01"}})
                                      << 0.0 << 1152921504606846976.0 << 0.01 << 2 << 0.0;
    QTest::newRow("double step 0.001") << desc(sb, C::VALUETYPE_DOUBLE, {{C::STRATEGYPARAM_STEP, 0.001}})
                                       << 0.0 << 1152921504606846976.0 << 0.001 << 3 << 0.0;
    QTest::newRow("double step 5") << desc(sb, C::VALUETYPE_DOUBLE, {{C::STRATEGYPARAM_STEP, 5}})
                                   << 0.0 << 1152921504606846976.0 << 5.0 << 2 << 0.0;
    QTest::newRow("double bounds and init")
        << desc(sb, C::VALUETYPE_DOUBLE, {{C::STRATEGYPARAM_MINVALUE, 1.5}, {C::STRATEGYPARAM_MAXVALUE, 9.5},
                                          {C::STRATEGYPARAM_INIT, 3.25}})
        << 1.5 << 9.5 << 1.0 << 2 << 3.25;
    QTest::newRow("init above maximum is clamped")
        << desc(sb, C::VALUETYPE_INT, {{C::STRATEGYPARAM_MAXVALUE, 10}, {C::STRATEGYPARAM_INIT, 99}})
        << 0.0 << 10.0 << 1.0 << -1 << 10.0;
}

void TestVxParamForm::spinBoxRange()
{
    QFETCH(QVariantMap, description);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QWidget parent;
    QWidget *widget = Factory::createWidget(description, &parent, {});
    if (decimals < 0) {
        auto *box = qobject_cast<QSpinBox *>(widget);
        QVERIFY(box);
        QCOMPARE(double(box->minimum()), minimum);
        QCOMPARE(double(box->maximum()), maximum);
        QCOMPARE(double(box->singleStep()), step);
        QCOMPARE(double(box->value()), value);
    } else {
        auto *box = qobject_cast<QDoubleSpinBox *>(widget);
        QVERIFY(box);
        QCOMPARE(box->decimals(), decimals);
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->singleStep(), step); // rounded to the decimals
        QCOMPARE(box->value(), value);
    }
}

void TestVxParamForm::readBack_data()
{
    QTest::addColumn<QVariantMap>("description");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const QVariantMap abc{{C::STRATEGYPARAM_OPTIONS, abcOptions()}};
    auto withInit = [](QVariantMap d, const QVariant &init) {
        d.insert(C::STRATEGYPARAM_INIT, init);
        return d;
    };
    const QVariantList numbers{option("One", 1), option("Two", 2)};

    QTest::newRow("empty line edit, role 0") << desc(C::WIDGETTYPE_LINEEDIT) << Display << QVariant();
    QTest::newRow("empty line edit, role 256") << desc(C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT) << Stored
                                               << QVariant();
    QTest::newRow("line edit int32 role 256")
        << withInit(desc(C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT), "42") << Stored << QVariant(42);
    QTest::newRow("line edit int32 role 0")
        << withInit(desc(C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT), "42") << Display << QVariant("42");
    QTest::newRow("line edit int64")
        << withInit(desc(C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT64), "9000000000") << Stored
        << QVariant(Q_INT64_C(9000000000));
    QTest::newRow("line edit double")
        << withInit(desc(C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_DOUBLE), "1.25") << Stored << QVariant(1.25);
    QTest::newRow("label") << withInit(desc(C::WIDGETTYPE_LABEL, C::VALUETYPE_STRING), "hi") << Stored
                           << QVariant("hi");
    QTest::newRow("check box unchecked") << desc(C::WIDGETTYPE_CHECKBOX, C::VALUETYPE_BOOL) << Stored
                                         << QVariant(false);
    QTest::newRow("check box init") << withInit(desc(C::WIDGETTYPE_CHECKBOX, C::VALUETYPE_BOOL), "true")
                                    << Display << QVariant(true);
    QTest::newRow("radio role 0 is text")
        << withInit(desc(C::WIDGETTYPE_RADIOBUTTON, C::VALUETYPE_INT, {{C::STRATEGYPARAM_OPTIONS, numbers}}), 2)
        << Display << QVariant("2");
    QTest::newRow("radio role 256 is typed")
        << withInit(desc(C::WIDGETTYPE_RADIOBUTTON, C::VALUETYPE_INT, {{C::STRATEGYPARAM_OPTIONS, numbers}}), 2)
        << Stored << QVariant(2);
    QTest::newRow("radio init matches nothing")
        << withInit(desc(C::WIDGETTYPE_RADIOBUTTON, C::VALUETYPE_INT, {{C::STRATEGYPARAM_OPTIONS, numbers}}), 7)
        << Stored << QVariant();
    QTest::newRow("combo box data") << withInit(desc(C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, abc), "b")
                                    << Stored << QVariant("b");
    QTest::newRow("combo box text") << withInit(desc(C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, abc), "b")
                                    << Display << QVariant("B");
    QTest::newRow("combo box init matches nothing")
        << withInit(desc(C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, abc), "z") << Stored << QVariant();
    QTest::newRow("combo box without init") << desc(C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, abc)
                                            << Stored << QVariant("a");
    QTest::newRow("multi-select nothing checked") << desc(C::WIDGETTYPE_MULTICOMBOBOX, QString(), abc)
                                                  << Stored << QVariant();
    QTest::newRow("multi-select init")
        << withInit(desc(C::WIDGETTYPE_MULTICOMBOBOX, QString(), abc), "c") << Stored
        << QVariant(QVariantList{"c"});
    QTest::newRow("multi-select stays a list as text")
        << withInit(desc(C::WIDGETTYPE_MULTICOMBOBOX, C::VALUETYPE_STRING, abc), "c") << Stored
        << QVariant(QVariantList{"c"});
    QTest::newRow("spin box int") << withInit(desc(C::WIDGETTYPE_SPINBOX, C::VALUETYPE_INT), 5) << Stored
                                  << QVariant(5);
    QTest::newRow("spin box zero is a value") << desc(C::WIDGETTYPE_SPINBOX, C::VALUETYPE_INT) << Stored
                                              << QVariant(0);
    QTest::newRow("spin box double") << withInit(desc(C::WIDGETTYPE_SPINBOX, C::VALUETYPE_DOUBLE), 1.5)
                                     << Stored << QVariant(1.5);
    QTest::newRow("time") << withInit(desc(C::WIDGETTYPE_TIMEEDIT, C::VALUETYPE_TIME), "09:30:15") << Stored
                          << QVariant("09:30:15");
    QTest::newRow("unreadable time keeps default")
        << withInit(desc(C::WIDGETTYPE_TIMEEDIT, C::VALUETYPE_TIME), "25:99") << Stored << QVariant("00:00:00");
    QTest::newRow("date and time")
        << withInit(desc(C::WIDGETTYPE_DATETIME, C::VALUETYPE_DATE), "2024-03-01 14:05:00") << Display
        << QVariant("2024-03-01 14:05:00");
    QTest::newRow("empty search box") << desc(C::WIDGETTYPE_VXSEARCHBOX, C::VALUETYPE_STRING) << Stored
                                      << QVariant();
}

void TestVxParamForm::readBack()
{
    QFETCH(QVariantMap, description);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    QWidget parent;
    QWidget *widget = Factory::createWidget(description, &parent, {});
    QVERIFY(widget);
    const QVariant actual = Factory::getWidgetData(description, widget, role);
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
}

void TestVxParamForm::showValue_data()
{
    QTest::addColumn<QVariantMap>("description");
    QTest::addColumn<QVariantList>("shown"); // one after the other, mode 1
    QTest::addColumn<QVariant>("expected");

    const QVariantMap abc{{C::STRATEGYPARAM_OPTIONS, abcOptions()}};
    const QVariantMap numbers{{C::STRATEGYPARAM_OPTIONS, QVariantList{option("One", 1), option("Two", 2)}}};

    QTest::newRow("line edit double") << desc(C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_DOUBLE)
                                      << QVariantList{"12.50"} << QVariant(12.5);
    QTest::newRow("line edit empty value clears")
        << desc(C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING) << QVariantList{"x", ""} << QVariant();
    QTest::newRow("combo box") << desc(C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, abc)
                               << QVariantList{"c"} << QVariant("c");
    QTest::newRow("combo box unknown value") << desc(C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, abc)
                                             << QVariantList{"c", "q"} << QVariant();
    QTest::newRow("radio from a number") << desc(C::WIDGETTYPE_RADIOBUTTON, C::VALUETYPE_INT, numbers)
                                         << QVariantList{2} << QVariant(2);
    QTest::newRow("radio unknown value keeps check")
        << desc(C::WIDGETTYPE_RADIOBUTTON, C::VALUETYPE_INT, numbers) << QVariantList{1, 9} << QVariant(1);
    QTest::newRow("multi-select adds to checks")
        << desc(C::WIDGETTYPE_MULTICOMBOBOX, QString(), abc) << QVariantList{QVariantList{"a"}, QVariantList{"c", "q"}}
        << QVariant(QVariantList{"a", "c"});
    QTest::newRow("check box from text") << desc(C::WIDGETTYPE_CHECKBOX, C::VALUETYPE_BOOL)
                                         << QVariantList{"true"} << QVariant(true);
    QTest::newRow("spin box") << desc(C::WIDGETTYPE_SPINBOX, C::VALUETYPE_INT64) << QVariantList{"77"}
                              << QVariant(qint64(77));
    QTest::newRow("time") << desc(C::WIDGETTYPE_TIMEEDIT, C::VALUETYPE_TIME) << QVariantList{"13:00:01"}
                          << QVariant("13:00:01");
    QTest::newRow("unreadable time changes nothing")
        << desc(C::WIDGETTYPE_TIMEEDIT, C::VALUETYPE_TIME) << QVariantList{"13:00:01", "later"}
        << QVariant("13:00:01");
    QTest::newRow("date and time") << desc(C::WIDGETTYPE_DATETIME, C::VALUETYPE_STRING)
                                   << QVariantList{"2025-12-31 23:59:59"} << QVariant("2025-12-31 23:59:59");
    QTest::newRow("label") << desc(C::WIDGETTYPE_LABEL) << QVariantList{"text"} << QVariant("text");
}

void TestVxParamForm::showValue()
{
    QFETCH(QVariantMap, description);
    QFETCH(QVariantList, shown);
    QFETCH(QVariant, expected);
    QWidget parent;
    QWidget *widget = Factory::createWidget(description, &parent, {});
    QVERIFY(widget);
    for (const QVariant &value : shown)
        Factory::setSingleSubWidgetParamValue(description, widget, value, 1);
    const QVariant actual = Factory::getWidgetData(description, widget, Stored);
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
}

void TestVxParamForm::priceKeepsItsDecimals_data()
{
    QTest::addColumn<QString>("ui");
    QTest::addColumn<QVariant>("shown"); // invalid: only the initial value
    QTest::addColumn<QString>("text");
    QTest::newRow("line edit, initial") << QString(C::WIDGETTYPE_LINEEDIT) << QVariant() << "1688.00";
    QTest::newRow("line edit, shown number") << QString(C::WIDGETTYPE_LINEEDIT) << QVariant(1702.5) << "1702.50";
    QTest::newRow("line edit, shown text") << QString(C::WIDGETTYPE_LINEEDIT) << QVariant("1688") << "1688.00";
    QTest::newRow("label, initial") << QString(C::WIDGETTYPE_LABEL) << QVariant() << "1688.00";
}

// A price described with two decimals shows two decimals, as a JSON
// number (1688.00 reads as 1688) would otherwise lose them.
void TestVxParamForm::priceKeepsItsDecimals()
{
    QFETCH(QString, ui);
    QFETCH(QVariant, shown);
    QFETCH(QString, text);
    const QVariantMap description =
        desc(ui, C::VALUETYPE_DOUBLE, {{C::STRATEGYPARAM_PRECISION, 2}, {C::STRATEGYPARAM_INIT, 1688.00}});
    QWidget parent;
    QWidget *widget = Factory::createWidget(description, &parent, {});
    QVERIFY(widget);
    if (shown.isValid())
        Factory::setSingleSubWidgetParamValue(description, widget, shown, 1);
    QCOMPARE(Factory::getWidgetData(description, widget, 0).toString(), text);
    QCOMPARE(Factory::getWidgetData(description, widget, Stored), QVariant(text.toDouble()));
}

void TestVxParamForm::lockedInputStaysLocked_data()
{
    QTest::addColumn<QString>("ui");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("editableAfterRunning");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<bool>("locked");

    for (const QString &ui : {C::WIDGETTYPE_LINEEDIT, C::WIDGETTYPE_CHECKBOX}) {
        QTest::addRow("%s mode 1", qPrintable(ui)) << ui << 1 << false << true << false;
        QTest::addRow("%s mode 2 editable", qPrintable(ui)) << ui << 2 << true << true << false;
        QTest::addRow("%s mode 2 locked", qPrintable(ui)) << ui << 2 << false << true << true;
        QTest::addRow("%s mode 3", qPrintable(ui)) << ui << 3 << true << true << true;
        QTest::addRow("%s mode 0", qPrintable(ui)) << ui << 0 << false << false << false;
    }
}

void TestVxParamForm::lockedInputStaysLocked()
{
    QFETCH(QString, ui);
    QFETCH(int, mode);
    QFETCH(bool, editableAfterRunning);
    QFETCH(bool, shows);
    QFETCH(bool, locked);
    const QVariantMap d =
        desc(ui, C::VALUETYPE_STRING, {{C::STRATEGYPARAM_EDITABLEAFTERRUNNING, editableAfterRunning}});
    QWidget parent;
    QWidget *widget = Factory::createWidget(d, &parent, {});
    Factory::setSingleSubWidgetParamValue(d, widget, "1", mode);
    // A line edit shows "1", a check box is checked; mode 0 leaves both blank.
    const QVariant seen = Factory::getWidgetData(d, widget, Display);
    QCOMPARE(seen.isValid() && seen != QVariant(false), shows);
    QCOMPARE(isLocked(widget), locked);
    // Showing again in mode 1 never unlocks.
    Factory::setSingleSubWidgetParamValue(d, widget, "true", 1);
    QCOMPARE(isLocked(widget), locked);
    // A null widget is ignored.
    Factory::setSingleSubWidgetParamValue(d, nullptr, "1", 1);
}

void TestVxParamForm::linkedParameterChanges()
{
    QWidget parent;
    const QVariantMap abc{{C::STRATEGYPARAM_OPTIONS, abcOptions()}, {C::STRATEGYPARAM_INIT, "y"}};

    // Choices: the matching entry's options, an entry without options gives
    // none, and no matching entry gives the description's own options.
    const QVariantMap comboDesc = linkedDesc(C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, abc);
    auto *combo = qobject_cast<QComboBox *>(
        Factory::createWidget(comboDesc, &parent, {{"market", "SH"}}));
    QVERIFY(combo);
    QCOMPARE(comboTexts(combo), QStringList{"X"});
    QCOMPARE(combo->currentIndex(), -1);
    Factory::singleSubWidgetLinkParamValueChanged(comboDesc, combo, "HK");
    QCOMPARE(comboTexts(combo), (QStringList{"Y", "Z"}));
    QCOMPARE(combo->currentData(), QVariant("y"));
    Factory::singleSubWidgetLinkParamValueChanged(comboDesc, combo, "US");
    QCOMPARE(combo->count(), 0);
    Factory::singleSubWidgetLinkParamValueChanged(comboDesc, combo, "SZ");
    QCOMPARE(comboTexts(combo), (QStringList{"A", "B", "C"}));

    const QVariantMap radioDesc = linkedDesc(C::WIDGETTYPE_RADIOBUTTON, C::VALUETYPE_STRING, abc);
    auto *radio = qobject_cast<VxButtonGroupWidget *>(Factory::createWidget(radioDesc, &parent, {}));
    QCOMPARE(radioTexts(radio), (QStringList{"A", "B", "C"}));
    Factory::singleSubWidgetLinkParamValueChanged(radioDesc, radio, "HK");
    QCOMPARE(radioTexts(radio), (QStringList{"Y", "Z"}));
    QCOMPARE(Factory::getWidgetData(radioDesc, radio, Stored), QVariant("y"));

    const QVariantMap multiDesc = linkedDesc(C::WIDGETTYPE_MULTICOMBOBOX, C::VALUETYPE_STRING, abc);
    auto *multi = qobject_cast<VxMultiComboBox *>(Factory::createWidget(multiDesc, &parent, {}));
    QCOMPARE(multi->count(), 3);
    Factory::singleSubWidgetLinkParamValueChanged(multiDesc, multi, "HK");
    QCOMPARE(multi->count(), 2);
    QCOMPARE(Factory::getWidgetData(multiDesc, multi, Stored), QVariant(QVariantList{"y"}));

    // A decimal line edit: no decimals until the linked value has an entry;
    // then thirteen integer digits at most, or exactly the ceiling. The point
    // is optional in the pattern, so the decimal places may follow without
    // it: fifteen digits pass, sixteen do not.
    const QVariantMap editDesc = linkedDesc(C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_DOUBLE);
    auto *edit = qobject_cast<QLineEdit *>(Factory::createWidget(editDesc, &parent, {}));
    QCOMPARE(validate(edit, "1.5"), int(QValidator::Invalid));
    edit->setText("123");
    Factory::singleSubWidgetLinkParamValueChanged(editDesc, edit, "SH");
    QCOMPARE(edit->text(), QStringLiteral("123"));
    QCOMPARE(validate(edit, "1.55"), int(QValidator::Acceptable));
    QCOMPARE(validate(edit, "123456789012345"), int(QValidator::Acceptable));
    QCOMPARE(validate(edit, "1234567890123456"), int(QValidator::Invalid));
    QCOMPARE(validate(edit, "12345678901234.5"), int(QValidator::Invalid));
    QCOMPARE(validate(edit, "10000000000000"), int(QValidator::Acceptable));
    // An entry without precision or pattern keeps the validator in place.
    const QValidator *before = edit->validator();
    Factory::singleSubWidgetLinkParamValueChanged(editDesc, edit, "US");
    QCOMPARE(edit->validator(), before);
    Factory::singleSubWidgetLinkParamValueChanged(editDesc, edit, "HK");
    QCOMPARE(validate(edit, "AB"), int(QValidator::Acceptable));
    QCOMPARE(validate(edit, "1.5"), int(QValidator::Invalid));

    // A widget of the wrong class or none at all is left alone.
    QLabel label;
    Factory::singleSubWidgetLinkParamValueChanged(comboDesc, &label, "HK");
    Factory::singleSubWidgetLinkParamValueChanged(comboDesc, nullptr, "HK");
    QCOMPARE(Factory::getWidgetData(comboDesc, &label, Stored), QVariant());
}

void TestVxParamForm::malformedDescriptions_data()
{
    QTest::addColumn<QVariantMap>("description");
    QTest::addColumn<int>("choices"); // -1: not a choice widget
    QTest::addColumn<QVariant>("stored");

    const QString cb = C::WIDGETTYPE_COMBOBOX;
    QTest::newRow("options as text") << desc(cb, QString(), {{C::STRATEGYPARAM_OPTIONS, "a,b"}}) << 0 << QVariant();
    QTest::newRow("options as map")
        << desc(cb, QString(), {{C::STRATEGYPARAM_OPTIONS, QVariantMap{{"display", "A"}}}}) << 0 << QVariant();
    QTest::newRow("options that are not maps")
        << desc(cb, QString(), {{C::STRATEGYPARAM_OPTIONS, QVariantList{1, "x", QVariant()}}}) << 3 << QVariant();
    QTest::newRow("link types as text")
        << desc(cb, QString(), {{C::STRATEGYPARAM_LINKPARAMID, "m"}, {C::STRATEGYPARAM_LINKTYPE, "SH"},
                                {C::STRATEGYPARAM_OPTIONS, abcOptions()}})
        << 3 << QVariant("a");
    QTest::newRow("too many options") << desc(cb, QString(), {{C::STRATEGYPARAM_OPTIONS, manyOptions(20000)}})
                                      << 10000 << QVariant(1);
    QTest::newRow("spin box bounds as text")
        << desc(C::WIDGETTYPE_SPINBOX, C::VALUETYPE_INT, {{C::STRATEGYPARAM_MAXVALUE, "lots"}, {C::STRATEGYPARAM_INIT, 3}})
        << -1 << QVariant(0);
    QTest::newRow("negative length") << desc(C::WIDGETTYPE_LINEEDIT, QString(), {{C::STRATEGYPARAM_VALUELENGTH, -4},
                                                                             {C::STRATEGYPARAM_INIT, "abc"}})
                                     << -1 << QVariant("abc");
    QTest::newRow("search box options as list")
        << desc(C::WIDGETTYPE_VXSEARCHBOX, QString(), {{C::STRATEGYPARAM_OPTIONS, abcOptions()}}) << -1 << QVariant();
    QTest::newRow("search box many groups")
        << desc(C::WIDGETTYPE_VXSEARCHBOX, QString(), {{C::STRATEGYPARAM_OPTIONS, QString("1|2/").repeated(5000)}})
        << -1 << QVariant();
}

void TestVxParamForm::malformedDescriptions()
{
    QFETCH(QVariantMap, description);
    QFETCH(int, choices);
    QFETCH(QVariant, stored);
    QWidget parent;
    QWidget *widget = Factory::createWidget(description, &parent, {{"m", "SH"}});
    QVERIFY(widget);
    if (choices >= 0)
        QCOMPARE(qobject_cast<QComboBox *>(widget)->count(), choices);
    QCOMPARE(Factory::getWidgetData(description, widget, Stored), stored);
}

void TestVxParamForm::accountList()
{
    using UA = Quorix_Fields::UserAccount;
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    auto account = [](const QString &trading, const QString &name, const QString &authority) {
        return QVariantMap{{UA::investorAccount, "I9"},
                           {UA::productAccount, "P9"},
                           {UA::assetAccount, "A9"},
                           {UA::tradingAccount, trading},
                           {UA::tradingAccountName, name},
                           {UA::AuthorityType, authority}};
    };
    data->AddAccount(account("T91", "Main", Quorix_Values::AuthorityType::AccountTrade));
    data->AddAccount(account("T92", "Watch only", Quorix_Values::AuthorityType::AccountQuery));
    data->AddAccount(account("T93", "Second", Quorix_Values::AuthorityType::AccountTrade));

    const QVariantMap d = desc(C::WIDGETTYPE_ACCOUNTCOMBOBOX, C::VALUETYPE_STRING);
    QWidget parent;
    auto *box = qobject_cast<QComboBox *>(Factory::createWidget(d, &parent, {}));
    QVERIFY(box);
    QCOMPARE(comboTexts(box), (QStringList{"Main", "Second"}));
    Factory::setSingleSubWidgetParamValue(d, box, "T93", 3);
    QCOMPARE(Factory::getWidgetData(d, box, Stored), QVariant("T93"));
    QCOMPARE(Factory::getWidgetData(d, box, Display), QVariant("Second"));
    QVERIFY(!box->isEnabled());
}

void TestVxParamForm::securityList()
{
    using Sec = Quorix_Fields::Security;
    using UA = Quorix_Fields::UserAccount;
    using MDC = Quorix_Fields::MDCFieldDefine;
    auto record = [](const QString &symbol, const QString &type, const QString &subType) {
        return QVariantMap{{Sec::symbol, symbol},
                           {Sec::ExchangeSymbol, symbol.section(QLatin1Char('.'), 0, 0)},
                           {UA::securityExchange, QStringLiteral("1")},
                           {MDC::mdcSecurityType, type},
                           {MDC::mdcSubSecurityType, subType},
                           {Sec::chineseName, symbol},
                           {Sec::TimeVersion, QStringLiteral("1")}};
    };
    CBusinessDataBase *data = CBusinessDataBase::GetInstance();
    QCOMPARE(data->AddSecurityProductInfoList({record("601111.SH", "2", "20"),
                                               record("601398.SH", "2", "21"),
                                               record("510050.SH", "3", "30")}),
             0);
    data->EndAddSecurityProductInfo();

    auto entries = [](const QString &options) {
        QWidget parent;
        auto *box = qobject_cast<VxSearchBox *>(Factory::createWidget(
            desc(C::WIDGETTYPE_VXSEARCHBOX, QString(), {{C::STRATEGYPARAM_OPTIONS, options}}), &parent, {}));
        return box ? box->d_func()->codeEntries.size() : -1;
    };
    QCOMPARE(entries(QString()), 0);
    QCOMPARE(entries("2"), 2);
    QCOMPARE(entries("2|21"), 1);
    QCOMPARE(entries("2|20/3"), 2);
    QCOMPARE(entries("3/2"), 3);
}

void TestVxParamForm::setBuildFillRead()
{
    QWidget parent;
    VxAutoBuildSubWidgetObject set;
    const QList<QVariantMap> list{
        described("qty", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT, 1),
        described("nothing", "unknown", QString(), 1),
        described("side", C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, 1,
                  {{C::STRATEGYPARAM_OPTIONS, abcOptions()}, {C::STRATEGYPARAM_INIT, "a"}}),
        described("note", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 2),
        described("dup", C::WIDGETTYPE_LABEL, C::VALUETYPE_STRING, 2),
        described("dup", C::WIDGETTYPE_CHECKBOX, C::VALUETYPE_BOOL, 2),
    };
    const QMap<QString, QWidget *> widgets = set.setAutoBuildWidgetDetails(list, &parent);
    QCOMPARE(widgets.keys(), (QStringList{"dup", "note", "qty", "side"}));
    QCOMPARE(widgets, set.getSubWidgetMap());
    QVERIFY(qobject_cast<QCheckBox *>(widgets.value("dup")));
    QCOMPARE(widgets.value("qty")->property("paramId").toString(), QStringLiteral("qty"));
    QCOMPARE(widgets.value("qty")->parentWidget(), &parent);

    set.setInitialBasicParamData({{"qty", 300}, {"side", "c"}, {"note", ""}, {"dup", "true"}, {"other", 1}}, 2);
    const QVariantMap read = set.getAutoBuildData();
    QCOMPARE(read.keys(), (QStringList{"dup", "note", "qty", "side"}));
    QCOMPARE(read.value("qty"), QVariant(300));
    QCOMPARE(read.value("qty").userType(), int(QMetaType::Int));
    QCOMPARE(read.value("side"), QVariant("c"));
    QCOMPARE(read.value("dup"), QVariant(true));
    QVERIFY(!read.value("note").isValid()); // present, empty
    // Mode 2 without "editableafterrunning" locks; the skipped empty value did not.
    QVERIFY(qobject_cast<QLineEdit *>(widgets.value("qty"))->isReadOnly());
    QVERIFY(!qobject_cast<QLineEdit *>(widgets.value("note"))->isReadOnly());

    // Inputs deleted by their parent drop out of the set instead of dangling.
    delete widgets.value("side");
    QCOMPARE(set.getAutoBuildData().keys(), (QStringList{"dup", "note", "qty"}));
    QVERIFY(!set.getSubWidgetMap().contains("side"));
}

void TestVxParamForm::focusChain()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    VxAutoBuildSubWidgetObject set;
    const QMap<QString, QWidget *> widgets = set.setAutoBuildWidgetDetails(
        {described("a", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 1),
         described("b", C::WIDGETTYPE_SPINBOX, C::VALUETYPE_INT, 1),
         described("c", C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, 1)},
        &window);
    for (QWidget *w : {widgets.value("a"), widgets.value("b"), widgets.value("c")})
        layout->addWidget(w);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy spy(&set, &VxAutoBuildSubWidgetObject::signalParamValueChanged);

    widgets.value("a")->setFocus();
    QTRY_VERIFY(widgets.value("a")->hasFocus());
    QTest::keyClick(widgets.value("a"), Qt::Key_Return);
    QTRY_VERIFY(widgets.value("b")->hasFocus());
    QTest::keyClick(widgets.value("b"), Qt::Key_Enter);
    QTRY_VERIFY(widgets.value("c")->hasFocus());
    QTest::keyClick(widgets.value("c"), Qt::Key_Tab);
    QTRY_VERIFY(widgets.value("a")->hasFocus());
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("b"));
    QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("c"));

    // Other keys pass through.
    QTest::keyClick(widgets.value("a"), Qt::Key_X);
    QCOMPARE(qobject_cast<QLineEdit *>(widgets.value("a"))->text(), QStringLiteral("x"));
    QCOMPARE(spy.count(), 3);
}

void TestVxParamForm::searchBoxChoiceMovesOn()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    VxAutoBuildSubWidgetObject set;
    const QMap<QString, QWidget *> widgets = set.setAutoBuildWidgetDetails(
        {described("name", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 1),
         described("stock", C::WIDGETTYPE_VXSEARCHBOX, C::VALUETYPE_STRING, 1),
         described("qty", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_INT, 1)},
        &window);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy spy(&set, &VxAutoBuildSubWidgetObject::signalParamValueChanged);

    auto *box = qobject_cast<VxSearchBox *>(widgets.value("stock"));
    QVERIFY(box);
    emit box->selectStockCodeChange(QStringLiteral("600000.SH"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), Quorix_Fields::Security::symbol);
    QCOMPARE(Quorix_Fields::Security::symbol, QStringLiteral("55"));
    QTRY_VERIFY(widgets.value("qty")->hasFocus());
}

void TestVxParamForm::formRows()
{
    VxAutoBuildWidget form;
    form.setAutoBuildWidgetDetails(
        {described("a", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 3),
         described("b", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 1),
         described("c", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 1),
         described("hidden", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, -1),
         described("zero", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 0),
         described("stray", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 1000000000),
         described("none", "unknown", QString(), 2)},
        1);
    QWidget *inner = form.layout()->itemAt(0)->widget();
    QVERIFY(inner);
    QCOMPARE(form.layout()->count(), 1);
    QCOMPARE(inner->layout()->count(), 4); // three rows and the spacer
    QVERIFY(inner->layout()->itemAt(3)->spacerItem());
    QCOMPARE(rowLayout(form, 1)->count(), 3);
    QCOMPARE(rowLayout(form, 2)->count(), 1);
    QVERIFY(rowLayout(form, 2)->itemAt(0)->spacerItem());
    QCOMPARE(rowLayout(form, 3)->count(), 2);

    // Inputs without a row exist and read back but get no caption.
    const QMap<QString, QWidget *> widgets = form.getAutoBuildSubWidgetObject()->getSubWidgetMap();
    QCOMPARE(widgets.keys(), (QStringList{"a", "b", "c", "hidden", "stray", "zero"}));
    QCOMPARE(inner->findChildren<VxLabel *>().size(), 3);
    form.setInitialBasicParamData({{"zero", "z"}, {"b", "bee"}});
    const QVariantMap read = form.getAutoBuildData();
    QCOMPARE(read.value("zero"), QVariant("z"));
    QCOMPARE(read.value("b"), QVariant("bee"));
    QVERIFY(read.contains("hidden"));

    // No rows at all: one empty row.
    form.setAutoBuildWidgetDetails({described("x", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, -1)}, 1);
    inner = form.layout()->itemAt(0)->widget();
    QCOMPARE(inner->layout()->count(), 2);
    QCOMPARE(rowLayout(form, 1)->count(), 1);
    QCOMPARE(form.getAutoBuildData().keys(), QStringList{"x"});
}

void TestVxParamForm::formPairs()
{
    VxAutoBuildWidget form;
    form.setAutoBuildWidgetDetails(
        {described("flag", C::WIDGETTYPE_CHECKBOX, C::VALUETYPE_BOOL, 1),
         described("qty", C::WIDGETTYPE_SPINBOX, C::VALUETYPE_INT, 1,
                   {{C::STRATEGYPARAM_NAMEWIDTH, 80}, {C::STRATEGYPARAM_WIDGETWIDTH, 120}})},
        3);
    const QMap<QString, QWidget *> widgets = form.getAutoBuildSubWidgetObject()->getSubWidgetMap();
    QHBoxLayout *row = rowLayout(form, 1);
    QCOMPARE(row->spacing(), 15);

    auto *checkPair = qobject_cast<QHBoxLayout *>(row->itemAt(0)->layout());
    QCOMPARE(checkPair->spacing(), 1);
    QCOMPARE(checkPair->itemAt(0)->widget(), widgets.value("flag"));
    auto *checkCaption = qobject_cast<VxLabel *>(checkPair->itemAt(1)->widget());
    QVERIFY(checkCaption);
    QCOMPARE(checkCaption->text(), QStringLiteral("FLAG"));

    auto *pair = qobject_cast<QHBoxLayout *>(row->itemAt(1)->layout());
    QCOMPARE(pair->spacing(), 5);
    auto *caption = qobject_cast<VxLabel *>(pair->itemAt(0)->widget());
    QVERIFY(caption);
    QCOMPARE(caption->text(), QString(QStringLiteral("QTY") + QChar(0xFF1A)));
    QCOMPARE(caption->minimumWidth(), 80);
    QCOMPARE(caption->maximumWidth(), 80);
    QCOMPARE(pair->itemAt(1)->widget(), widgets.value("qty"));
    QCOMPARE(widgets.value("qty")->maximumWidth(), 120);

    // The build's value mode locks the inputs it fills.
    form.setInitialBasicParamData({{"qty", 4}});
    QVERIFY(qobject_cast<QSpinBox *>(widgets.value("qty"))->isReadOnly());
    QCOMPARE(form.getAutoBuildData().value("qty"), QVariant(4));
}

void TestVxParamForm::formSpacingAndRebuild()
{
    VxAutoBuildWidget form;
    const QList<QVariantMap> first{described("a", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 1)};
    form.setAutoBuildWidgetDetails(first, 1);
    QPointer<QWidget> oldInput = form.getAutoBuildSubWidgetObject()->getSubWidgetMap().value("a");
    QWidget *oldInner = form.layout()->itemAt(0)->widget();
    QCOMPARE(oldInner->layout()->spacing(), 6);

    form.setHBoxSpacing(30);
    form.setVBoxSpacing(9);
    QCOMPARE(rowLayout(form, 1)->spacing(), 15);
    QCOMPARE(oldInner->layout()->spacing(), 6);

    form.setAutoBuildWidgetDetails({described("b", C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 1)}, 1);
    QVERIFY(oldInput.isNull());
    QCOMPARE(form.layout()->count(), 1);
    QCOMPARE(form.layout()->itemAt(0)->widget()->layout()->spacing(), 9);
    QCOMPARE(rowLayout(form, 1)->spacing(), 30);
    QCOMPARE(form.getAutoBuildData().keys(), QStringList{"b"});
}

VX_TEST_MAIN(TestVxParamForm)
#include "tst_vxparamform.moc"
