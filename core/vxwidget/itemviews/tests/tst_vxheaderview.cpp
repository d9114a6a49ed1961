#include <vxwidget/vxheaderview.h>
#include <vxwidget/vxheaderview_p.h>
#include <vxwidget/vxitemmodeldeletage.h>
#include <vxwidget/vxitemmodeldeletage_p.h>
#include <vxwidget/vxmodelindex.h>
#include <vxwidget/vxtablemodel.h>
#include <vxwidget/vxtreemodel.h>

#include <vxcore/hcore.h>
#include <vxtesting/testmain.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <cstring>

using Record = QMap<int, QVariantMap>;

namespace {

Record tableRecord(const QString &key)
{
    Record r;
    r[0] = QVariantMap{{"256", key}, {"0", key}};
    r[1] = QVariantMap{{"256", 1}, {"0", "1"}};
    return r;
}

QVariantMap head(const QString &caption, int field)
{
    return QVariantMap{{"Head_DisplayRole", caption}, {"Head_ColumnIndex", field}};
}

// A table model with one row and the given leading columns.
void setUpTable(VxTableModel &model, bool checkBox, VxViewModel::SerialNumColumnOrder serial)
{
    model.setCheckBoxShow(checkBox);
    model.setSerialNumberColumnPropety(serial);
    model.setKeyColumn({0});
    model.setHeaderData({head("code", 0), head("qty", 1)});
    model.insertRecordData(0, tableRecord("A"));
}

void setUpTree(VxTreeModel &model, bool checkBox, int checkState = 0)
{
    model.setCheckBoxShow(checkBox);
    model.setKeyColumn({3});
    QMap<int, QVariantMap> h;
    h[0] = head("code", 3);
    h[1] = head("qty", 5);
    model.setHeaderData(h);
    Record r;
    r[3] = QVariantMap{{"256", "K"}, {"0", "K"}};
    model.setParentAndSubRowLinkColumnIndex(7);
    if (checkState == Qt::PartiallyChecked) {
        // A partly checked node: one of its two sub-rows is checked.
        model.addRecordData(r);
        for (int i = 0; i < 2; ++i) {
            Record sub;
            sub[3] = QVariantMap{{"256", QString::number(i)}};
            sub[7] = QVariantMap{{"256", "K"}};
            sub[-1] = QVariantMap{{"256", i == 0 ? 2 : 0}};
            model.addRecordData(sub);
        }
        return;
    }
    r[-1] = QVariantMap{{"256", checkState}};
    model.addRecordData(r);
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Stands in for the table view widget: the helpers and the header know it by
// its class name and read its images by property name.
class OwnerBase : public QWidget
{
    Q_OBJECT
};

class FakeTableView : public OwnerBase
{
public:
    void *qt_metacast(const char *name) override
    {
        if (name && std::strcmp(name, "VxTableView") == 0)
            return this;
        return OwnerBase::qt_metacast(name);
    }
};

// A table view as the owner builds it: owner > inner view > header, with a
// table model of six data columns.
struct HeaderFixture
{
    FakeTableView owner;
    QTableView *inner;
    VxTableModel *model;
    VxHeaderView *header;

    explicit HeaderFixture(bool checkBox, VxViewModel::SerialNumColumnOrder serial = VxViewModel::SerialNumNone,
                           const QStringList &groups = QStringList())
        : inner(new QTableView(&owner))
        , model(new VxTableModel(inner))
        , header(new VxHeaderView(Qt::Horizontal, inner))
    {
        model->setCheckBoxShow(checkBox);
        model->setSerialNumberColumnPropety(serial);
        model->setKeyColumn({0});
        QList<QVariantMap> heads;
        for (int i = 0; i < 6; ++i) {
            QVariantMap h = head(QStringLiteral("c%1").arg(i), i);
            if (i < groups.size() && !groups.at(i).isEmpty())
                h.insert(QStringLiteral("Head_GroupId"), groups.at(i));
            heads << h;
        }
        model->setHeaderData(heads);
        inner->setHorizontalHeader(header);
        inner->setModel(model);
        header->setCheckBoxShow(checkBox);
        header->setMinimumSectionSize(20);
        header->setStretchLastSection(false);
        for (int i = 0; i < header->count(); ++i)
            header->resizeSection(i, 60);
        owner.setProperty("checkPath", QUrl("check.png"));
        owner.setProperty("uncheckPath", QUrl("uncheck.png"));
        owner.setProperty("tristatePath", QUrl("tristate.png"));
        owner.setProperty("filterPath", QUrl("filter.png"));
        owner.setProperty("filteredPath", QUrl("filtered.png"));
        owner.setProperty("filterHoverPath", QUrl("filterhover.png"));
        owner.resize(600, 200);
        inner->resize(600, 200);
        owner.show();
    }

    QPoint centreOf(int logical) const
    {
        return QPoint(header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2,
                      header->height() / 2);
    }
    void click(int logical) const { QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centreOf(logical)); }
    // Drags the section at visual position `from` onto the middle of visual position `to`.
    void drag(int from, int to) const
    {
        QWidget *vp = header->viewport();
        const QPoint start = centreOf(header->logicalIndex(from));
        const int step = to > from ? 5 : -5;
        // Just past the target's middle in the direction of the move.
        const QPoint end = centreOf(header->logicalIndex(to)) + QPoint(step, 0);
        QTest::mousePress(vp, Qt::LeftButton, {}, start);
        for (int x = start.x() + step; (step > 0) ? x < end.x() : x > end.x(); x += step) {
            QMouseEvent move(QEvent::MouseMove, QPoint(x, start.y()), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        }
        QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, end);
    }
    QStringList order() const
    {
        QStringList captions;
        for (int v = 0; v < header->count(); ++v)
            captions << model->headerData(header->logicalIndex(v), Qt::Horizontal).toString();
        return captions;
    }
};

} // namespace

class TestHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // index helpers
    void tableColumn_data();
    void tableColumn();
    void treeColumnTakesOnlyTheCheckBox();
    void plainModelKeepsItsColumn();
    void viewColumnsOfOtherObjects();

    // cell delegate
    void delegateDefaults();
    void itemRectWithMargin();
    void updateEditorGeometryCentresFixedEditors();
    void noEditor();
    void gridLines_data();
    void gridLines();
    void tableCheckImage_data();
    void tableCheckImage();
    void treeCheckImage_data();
    void treeCheckImage();
    void marginElidesText();

    // header view
    void viewColumnsOfATableOwner();
    void checkBoxClickToggles();
    void tristateClickChecks();
    void hiddenCheckBoxSectionSorts();
    void serialSectionIgnoresPresses();
    void sortIndicatorFollowsSortable();
    void groupMoves_data();
    void groupMoves();
    void separatorLines();
    void copySharesSettings();
    void headerCheckImage_data();
    void headerCheckImage();
    void filterButton_data();
    void filterButton();
    void filterButtonHoverAndPress();
    void floatingImageOfAMove();

private:
    QImage paintCell(VxItemModelDeletage &delegate, const QModelIndex &index, const QRect &cell = QRect(0, 0, 60, 30),
                     QStyle::State state = QStyle::State_Enabled);

    QTemporaryDir m_skins;
};

void TestHeaderView::initTestCase()
{
    // Check images in three colours under the skin search path.
    QVERIFY(m_skins.isValid());
    const QString folder = m_skins.path() + QLatin1Char('/') + HCore::instance()->getCurrentSkinId();
    QVERIFY(QDir().mkpath(folder));
    const QList<QPair<QString, QColor>> images = {
        {"check.png", Qt::red},    {"uncheck.png", Qt::green},      {"tristate.png", Qt::blue},
        {"filter.png", Qt::yellow}, {"filtered.png", Qt::cyan}, {"filterhover.png", Qt::magenta}};
    for (const auto &image : images) {
        QImage square(16, 16, QImage::Format_ARGB32);
        square.fill(image.second);
        QVERIFY(square.save(folder + QLatin1Char('/') + image.first));
    }
    QDir::setSearchPaths(QStringLiteral("VXSkin"), {m_skins.path()});
}

void TestHeaderView::tableColumn_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("modelColumn");
    QTest::addColumn<int>("dataColumn");

    QTest::newRow("both leading, first data") << true << 2 << 2 << 0;
    QTest::newRow("both leading, check box") << true << 2 << 0 << -2;
    QTest::newRow("both leading, serial") << true << 3 << 1 << -1;
    QTest::newRow("serial none counts nothing") << true << 1 << 1 << 0;
    QTest::newRow("serial only") << false << 2 << 1 << 0;
    QTest::newRow("no leading") << false << 1 << 1 << 1;
}

void TestHeaderView::tableColumn()
{
    QFETCH(bool, checkBox);
    QFETCH(int, serial);
    QFETCH(int, modelColumn);
    QFETCH(int, dataColumn);

    VxTableModel model;
    setUpTable(model, checkBox, static_cast<VxViewModel::SerialNumColumnOrder>(serial));
    const QModelIndex index = model.index(0, modelColumn);
    QVERIFY(index.isValid());
    QCOMPARE(VxModelIndex::column(index), dataColumn);
    QCOMPARE(VxModelIndex::row(index), 0);
    // Header data is read with the model's own section, leading columns included.
    QCOMPARE(VxModelIndex::columnHeadData(index, Qt::Horizontal, Qt::DisplayRole),
             model.headerData(modelColumn, Qt::Horizontal, Qt::DisplayRole));
}

void TestHeaderView::treeColumnTakesOnlyTheCheckBox()
{
    VxTreeModel model;
    setUpTree(model, true);
    QCOMPARE(VxModelIndex::column(model.index(0, 0)), -1);
    QCOMPARE(VxModelIndex::column(model.index(0, 1)), 0);
    QCOMPARE(VxModelIndex::columnHeadData(model.index(0, 1), Qt::Horizontal, Qt::DisplayRole),
             model.headerData(1, Qt::Horizontal, Qt::DisplayRole));

    VxTreeModel plain;
    setUpTree(plain, false);
    QCOMPARE(VxModelIndex::column(plain.index(0, 1)), 1);
}

void TestHeaderView::plainModelKeepsItsColumn()
{
    QStandardItemModel model(2, 4);
    model.setHorizontalHeaderLabels({"a", "b", "c", "d"});
    const QModelIndex index = model.index(1, 3);
    QCOMPARE(VxModelIndex::column(index), 3);
    QVERIFY(!VxModelIndex::columnHeadData(index, Qt::Horizontal, Qt::DisplayRole).isValid());
    QCOMPARE(VxModelIndex::column(QModelIndex()), -1);
    QVERIFY(!VxModelIndex::columnHeadData(QModelIndex(), Qt::Horizontal, Qt::DisplayRole).isValid());
}

void TestHeaderView::viewColumnsOfOtherObjects()
{
    QWidget widget;
    QObject object;
    for (QObject *view : {static_cast<QObject *>(nullptr), static_cast<QObject *>(&widget), &object}) {
        QCOMPARE(VxModelIndex::getRealColumn(3, view), -1);
        QCOMPARE(VxModelIndex::getLogicColumn(3, view), -1);
    }
}

void TestHeaderView::delegateDefaults()
{
    VxItemModelDeletage delegate;
    VxItemModelDeletagePrivate *d = delegate.getDelegatePrivate();
    QVERIFY(d);
    QCOMPARE(d->gridColor, QColor(40, 40, 40, 255));
    QVERIFY(!d->checkBoxShown);
    QVERIFY(d->gridShown);
    QCOMPARE(delegate.gridLineStyle(), 1);
    QCOMPARE(d->defaultXMargin, 0);
    QVERIFY(!d->summaryLine);
    QCOMPARE(QString(delegate.metaObject()->className()), QStringLiteral("VxItemModelDeletage"));
}

void TestHeaderView::itemRectWithMargin()
{
    VxItemModelDeletage delegate;
    QCOMPARE(delegate.getItemRectWithMargin(QRect(10, 0, 100, 20)), QRect(10, 0, 100, 20));
    delegate.setColumnDefaultXMargin(4);
    QCOMPARE(delegate.getItemRectWithMargin(QRect(10, 0, 100, 20)), QRect(14, 0, 92, 20));
}

void TestHeaderView::updateEditorGeometryCentresFixedEditors()
{
    VxItemModelDeletage delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(10, 20, 100, 40);

    QLineEdit growing;
    growing.setMinimumSize(0, 0);
    delegate.updateEditorGeometry(&growing, option, QModelIndex());
    QCOMPARE(growing.geometry(), option.rect);

    QLineEdit fixed;
    fixed.setFixedSize(40, 10);
    delegate.updateEditorGeometry(&fixed, option, QModelIndex());
    QCOMPARE(fixed.geometry(), QRect(40, 35, 40, 10));
}

void TestHeaderView::noEditor()
{
    VxItemModelDeletage delegate;
    QWidget parent;
    QStandardItemModel model(1, 1);
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
}

QImage TestHeaderView::paintCell(VxItemModelDeletage &delegate, const QModelIndex &index, const QRect &cell,
                                 QStyle::State state)
{
    QImage image(cell.right() + 10, cell.bottom() + 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = cell;
    option.state = state;
    option.palette.setColor(QPalette::Base, Qt::white);
    delegate.paint(&painter, option, index);
    painter.end();
    return image;
}

void TestHeaderView::gridLines_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("topLine");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("left");

    QTest::newRow("default bottom line") << true << 1 << false << true << false << false;
    QTest::newRow("summary line at the top") << true << 1 << true << false << true << false;
    QTest::newRow("left edge only") << true << 2 << false << false << false << true;
    QTest::newRow("both") << true << 3 << false << true << false << true;
    QTest::newRow("style 0 draws none") << true << 0 << false << false << false << false;
    QTest::newRow("grid hidden") << false << 3 << false << false << false << false;
}

void TestHeaderView::gridLines()
{
    QFETCH(bool, shown);
    QFETCH(int, style);
    QFETCH(bool, topLine);
    QFETCH(bool, bottom);
    QFETCH(bool, top);
    QFETCH(bool, left);

    QStandardItemModel model(1, 1);
    VxItemModelDeletage delegate;
    const QColor grid(200, 0, 200);
    delegate.setItemGridColor(grid);
    delegate.setItemGridShow(shown);
    delegate.setGridLineStyle(style);
    delegate.getDelegatePrivate()->setSummaryLine(topLine);
    const QRect cell(5, 5, 60, 30);
    const QImage image = paintCell(delegate, model.index(0, 0), cell);
    QCOMPARE(pixel(image, 30, cell.bottom()) == grid, bottom);
    QCOMPARE(pixel(image, 30, cell.top()) == grid, top);
    QCOMPARE(pixel(image, cell.left(), 20) == grid, left);
}

void TestHeaderView::tableCheckImage_data()
{
    QTest::addColumn<bool>("checkBoxShown");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("centre");

    QTest::newRow("checked") << true << true << false << 0 << QColor(Qt::red);
    QTest::newRow("unchecked") << true << false << false << 0 << QColor(Qt::green);
    QTest::newRow("hidden by role 257") << true << true << true << 0 << QColor(Qt::white);
    QTest::newRow("check box not shown") << false << true << false << 0 << QColor(Qt::white);
    QTest::newRow("other column") << true << true << false << 1 << QColor(Qt::white);
}

void TestHeaderView::tableCheckImage()
{
    QFETCH(bool, checkBoxShown);
    QFETCH(bool, checked);
    QFETCH(bool, hidden);
    QFETCH(int, column);
    QFETCH(QColor, centre);

    VxTableModel model;
    model.setCheckBoxShow(true);
    model.setKeyColumn({0});
    model.setHeaderData({head("code", 0), head("qty", 1)});
    Record r = tableRecord("A");
    r[VxTableKeys::CheckBoxCellId] = QVariantMap{{"256", checked}, {"257", hidden}};
    model.insertRecordData(0, r);
    const QModelIndex index = model.index(0, column);
    if (column == 0) {
        QCOMPARE(index.data(256).toBool(), checked);
        QCOMPARE(index.data(257).toBool(), hidden);
    }

    VxItemModelDeletage delegate;
    delegate.setItemGridShow(false);
    delegate.setCheckBoxShow(checkBoxShown);
    delegate.setcheckPath(QUrl("check.png"));
    delegate.setUncheckPath(QUrl("uncheck.png"));
    const QImage image = paintCell(delegate, index, QRect(0, 0, 60, 30));
    // The square lies at ((60 - 16) / 2, (30 - 16) / 2) = (22, 7).
    QCOMPARE(pixel(image, 22, 7), centre);
    QCOMPARE(pixel(image, 37, 22), centre);
    QCOMPARE(pixel(image, 21, 7), QColor(Qt::white));
}

void TestHeaderView::treeCheckImage_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("centre");

    QTest::newRow("unchecked") << 0 << QColor(Qt::green);
    QTest::newRow("partly") << 1 << QColor(Qt::blue);
    QTest::newRow("checked") << 2 << QColor(Qt::red);
}

void TestHeaderView::treeCheckImage()
{
    QFETCH(int, state);
    QFETCH(QColor, centre);

    VxTreeModel model;
    setUpTree(model, true, state);
    const QModelIndex index = model.index(0, 0);
    QCOMPARE(index.data(256).toInt(), state);

    VxItemModelDeletage delegate;
    delegate.setItemGridShow(false);
    delegate.setCheckBoxShow(true);
    delegate.setcheckPath(QUrl("check.png"));
    delegate.setUncheckPath(QUrl("uncheck.png"));
    delegate.setTristatePath(QUrl("tristate.png"));
    const QImage image = paintCell(delegate, index, QRect(0, 0, 60, 30));
    // Five pixels right of the table's square.
    QCOMPARE(pixel(image, 27, 7), centre);
    QCOMPARE(pixel(image, 42, 22), centre);
}

void TestHeaderView::marginElidesText()
{
    QStandardItemModel model(1, 1);
    const QString longText(200, QLatin1Char('W'));
    model.setData(model.index(0, 0), longText);
    model.setData(model.index(0, 0), QColor(Qt::blue), Qt::ForegroundRole);

    VxItemModelDeletage delegate;
    delegate.setItemGridShow(false);
    delegate.setColumnDefaultXMargin(10);
    const QRect cell(0, 0, 120, 30);
    const QImage image = paintCell(delegate, model.index(0, 0), cell,
                                   QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active);
    // Nothing is written into the margins, while the text runs close to them.
    bool inMargin = false;
    bool inText = false;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QColor c = pixel(image, x, y);
            const bool text = c.blue() > 150 && c.red() < 100 && c.green() < 100;
            if (text && (x < 10 || x >= 110))
                inMargin = true;
            if (text && x >= 10 && x < 110)
                inText = true;
        }
    }
    QVERIFY(inText);
    QVERIFY(!inMargin);
}

void TestHeaderView::viewColumnsOfATableOwner()
{
    HeaderFixture f(true, VxViewModel::SerialNumAscending);
    for (int x = -2; x < 8; ++x) {
        QCOMPARE(VxModelIndex::getRealColumn(x, &f.owner), x - 2);
        QCOMPARE(VxModelIndex::getLogicColumn(VxModelIndex::getRealColumn(x, &f.owner), &f.owner), x);
    }
    HeaderFixture plain(false);
    QCOMPARE(VxModelIndex::getRealColumn(3, &plain.owner), 3);
}

void TestHeaderView::checkBoxClickToggles()
{
    HeaderFixture f(true);
    f.header->setSortbale(true);
    QSignalSpy state(f.header, &VxHeaderView::stateChanged);
    QSignalSpy clicked(f.header, &QHeaderView::sectionClicked);
    f.click(0);
    f.click(0);
    QCOMPARE(state.count(), 2);
    QCOMPARE(state.at(0).at(0).toInt(), 2);
    QCOMPARE(state.at(1).at(0).toInt(), 0);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!f.header->isSortIndicatorShown());

    f.header->setChecked(true);
    QCOMPARE(state.last().at(0).toInt(), 2);
    QVERIFY(f.header->headerPrivate()->checked);
}

void TestHeaderView::tristateClickChecks()
{
    HeaderFixture f(true);
    f.header->onStateChanged(Qt::PartiallyChecked);
    QVERIFY(f.header->headerPrivate()->tristate && f.header->headerPrivate()->partiallyChecked);
    QSignalSpy state(f.header, &VxHeaderView::stateChanged);
    f.click(0);
    QCOMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).toInt(), 2);
    QVERIFY(!f.header->headerPrivate()->partiallyChecked);
}

void TestHeaderView::hiddenCheckBoxSectionSorts()
{
    HeaderFixture f(false);
    f.header->setSortbale(true);
    QSignalSpy state(f.header, &VxHeaderView::stateChanged);
    QSignalSpy clicked(f.header, &QHeaderView::sectionClicked);
    f.click(0);
    QCOMPARE(state.count(), 0);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(f.header->isSortIndicatorShown());
}

void TestHeaderView::serialSectionIgnoresPresses()
{
    HeaderFixture f(true, VxViewModel::SerialNumAscending);
    f.header->setSortbale(true);
    f.header->setSectionsMovable(true);
    QSignalSpy clicked(f.header, &QHeaderView::sectionClicked);
    QSignalSpy state(f.header, &VxHeaderView::stateChanged);
    f.click(1);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(state.count(), 0);
    QVERIFY(!f.header->isSortIndicatorShown());
}

void TestHeaderView::sortIndicatorFollowsSortable()
{
    HeaderFixture f(false);
    f.click(2);
    QVERIFY(!f.header->isSortIndicatorShown());
    f.header->setSortbale(true);
    QVERIFY(!f.header->isSortIndicatorShown());
    f.click(2);
    QVERIFY(f.header->isSortIndicatorShown());
    QCOMPARE(f.header->sortIndicatorSection(), 2);
    f.header->setSortbale(false);
    QVERIFY(!f.header->isSortIndicatorShown());
}

void TestHeaderView::groupMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("allowed");

    // Visual positions 2 to 4 form a group.
    QTest::newRow("group member out to 1") << 3 << 1 << false;
    QTest::newRow("group member out to 5") << 3 << 5 << false;
    QTest::newRow("group member within") << 2 << 4 << true;
    QTest::newRow("left column right of the group") << 0 << 4 << true;
    QTest::newRow("left column into the group at 2") << 0 << 2 << false;
    QTest::newRow("left column into the group at 3") << 0 << 3 << false;
    QTest::newRow("right column left of the group") << 5 << 2 << true;
    QTest::newRow("right column into the group at 3") << 5 << 3 << false;
    QTest::newRow("right column into the group at 4") << 5 << 4 << false;
    QTest::newRow("ungrouped columns") << 0 << 1 << true;
}

void TestHeaderView::groupMoves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, allowed);

    HeaderFixture f(false, VxViewModel::SerialNumNone, {"", "", "g", "g", "g", ""});
    f.header->setSectionsMovable(true);
    const QStringList before = f.order();
    const QString moved = before.at(from);
    f.drag(from, to);
    if (allowed) {
        QCOMPARE(f.order().indexOf(moved), to);
    } else {
        QCOMPARE(f.order(), before);
    }
}

void TestHeaderView::separatorLines()
{
    HeaderFixture f(false, VxViewModel::SerialNumNone, {"", "g", "g"});
    f.header->setFixedHeight(40);
    QImage plain = f.header->grab().toImage();
    const QColor grid(250, 0, 250);
    f.header->setGridColor(grid);
    QImage lined = f.header->grab().toImage();
    const int right0 = f.header->sectionViewportPosition(0) + 59;
    const int right1 = f.header->sectionViewportPosition(1) + 59;
    QVERIFY(plain.pixelColor(right0, 20) != grid);
    // An ungrouped section: a full-height separator at its right edge.
    QCOMPARE(lined.pixelColor(right0, 20), grid);
    // Inside a group: the middle line, and a separator only in the bottom half.
    QCOMPARE(lined.pixelColor(right1 - 10, 20), grid);
    QVERIFY(lined.pixelColor(right1, 10) != grid);
    QCOMPARE(lined.pixelColor(right1, 30), grid);
}

void TestHeaderView::copySharesSettings()
{
    HeaderFixture f(true);
    VxHeaderView copy(f.header);
    QCOMPARE(copy.headerPrivate(), f.header->headerPrivate());
    copy.setViewFilterable(2, true);
    f.header->onStateChanged(Qt::PartiallyChecked);
    QVERIFY(f.header->headerPrivate()->columnFilterable.value(2));
    QVERIFY(copy.headerPrivate()->tristate);
    QCOMPARE(copy.orientation(), Qt::Horizontal);
    QCOMPARE(copy.parentWidget(), f.header->parentWidget());
}

void TestHeaderView::headerCheckImage_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QColor>("centre");

    QTest::newRow("unchecked") << -1 << QColor(Qt::green);
    QTest::newRow("partly reported") << 1 << QColor(Qt::blue);
    QTest::newRow("checked reported") << 2 << QColor(Qt::red);
    QTest::newRow("set checked") << 3 << QColor(Qt::red);
}

void TestHeaderView::headerCheckImage()
{
    QFETCH(int, action);
    QFETCH(QColor, centre);

    HeaderFixture f(true);
    f.header->setFixedHeight(30);
    if (action == 3)
        f.header->setChecked(true);
    else if (action >= 0)
        f.header->onStateChanged(action);
    const QImage image = f.header->grab().toImage();
    const QPoint c = f.centreOf(0);
    QCOMPARE(image.pixelColor(c), centre);
}

void TestHeaderView::filterButton_data()
{
    QTest::addColumn<bool>("alwaysVisible");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<bool>("columnOff");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QColor>("button");

    QTest::newRow("always visible") << true << false << false << false << QColor(Qt::yellow);
    QTest::newRow("filtered") << false << true << false << false << QColor(Qt::cyan);
    QTest::newRow("hidden until hovered") << false << false << false << false << QColor();
    QTest::newRow("column switched off") << true << true << true << false << QColor();
    // The next section of the group paints the band over the top half.
    QTest::newRow("grouped: in the lower band") << true << false << false << true << QColor(Qt::yellow);
}

void TestHeaderView::filterButton()
{
    QFETCH(bool, alwaysVisible);
    QFETCH(bool, filtered);
    QFETCH(bool, columnOff);
    QFETCH(bool, grouped);
    QFETCH(QColor, button);

    HeaderFixture f(false, VxViewModel::SerialNumNone,
                    grouped ? QStringList{"", "", "g", "g"} : QStringList());
    f.header->setFixedHeight(30);
    f.header->setViewFilterable(true);
    f.header->setViewFilterbuttonAlwayVisiable(alwaysVisible);
    if (columnOff)
        f.header->setViewFilterable(2, false);
    if (filtered)
        f.model->resetViewCurrentFilterList({{2, {{QVariantMap{{"13200", "2"}, {"10073", 1}}}}}});
    const QImage image = f.header->grab().toImage();
    const int right = f.header->sectionViewportPosition(2) + 59;
    if (grouped) {
        QCOMPARE(f.header->headerPrivate()->filterButtonRects.value(2), QRect(right - 16, 15, 16, 15));
        // The whole image lies in the lower band, down to its last rows.
        QCOMPARE(image.pixelColor(right - 8, 17), button);
        QCOMPARE(image.pixelColor(right - 8, 28), button);
        QVERIFY(image.pixelColor(right - 8, 8) != button);
        return;
    }
    const QColor pixel = image.pixelColor(right - 8, 15);
    if (button.isValid()) {
        QCOMPARE(pixel, button);
        QCOMPARE(f.header->headerPrivate()->filterButtonRects.value(2), QRect(right - 16, 0, 16, 30));
    } else {
        QVERIFY(pixel != QColor(Qt::yellow) && pixel != QColor(Qt::cyan));
    }
    if (columnOff)
        QVERIFY(!f.header->headerPrivate()->filterButtonRects.contains(2));
}

void TestHeaderView::filterButtonHoverAndPress()
{
    HeaderFixture f(false);
    f.header->setFixedHeight(30);
    f.header->setViewFilterable(true);
    f.header->setSortbale(true);
    f.header->grab();
    const QRect button = f.header->headerPrivate()->filterButtonRects.value(2);
    QVERIFY(button.isValid());

    QHoverEvent onButton(QEvent::HoverMove, button.center(), QPoint(0, 15));
    QApplication::sendEvent(f.header, &onButton);
    QCOMPARE(f.header->headerPrivate()->hoveredSection, 2);
    QHoverEvent away(QEvent::HoverMove, QPoint(button.left() - 20, 15), button.center());
    QApplication::sendEvent(f.header, &away);
    QCOMPARE(f.header->headerPrivate()->hoveredSection, -1);

    // A press on the button starts no sort.
    QSignalSpy clicked(f.header, &QHeaderView::sectionClicked);
    QTest::mouseClick(f.header->viewport(), Qt::LeftButton, {}, button.center());
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!f.header->isSortIndicatorShown());
}

void TestHeaderView::floatingImageOfAMove()
{
    HeaderFixture f(false, VxViewModel::SerialNumNone, {"", "g", "g"});
    f.header->setSectionsMovable(true);
    QWidget *vp = f.header->viewport();
    const QPoint start = f.centreOf(1);
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    for (int dx = 5; dx <= 40; dx += 5) {
        QMouseEvent move(QEvent::MouseMove, start + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    const auto labels = vp->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    QVERIFY(labels.first()->isVisible());
    const QPixmap pixmap = labels.first()->pixmap(Qt::ReturnByValue);
    QCOMPARE(pixmap.size(), QSize(60, f.header->height()));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, start + QPoint(40, 0));
}

VX_TEST_MAIN(TestHeaderView)
#include "tst_vxheaderview.moc"
