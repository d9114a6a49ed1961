#pragma once

#include "../widgetparts_global.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVector>

class RkViewScrollbarExpand;

// One entry of a symbol-search dictionary: texts by position (0 tag, 1 code,
// 2 name, 3 spelling abbreviation) and the page address it opens. A record
// with fewer than four texts reads the missing ones as empty.
struct WIDGETPARTS_EXPORT quickMacroItem
{
    QStringList listValue;
    QString strUrl;

    const QString &value(int position) const
    {
        static const QString missing;
        return position < listValue.size() ? listValue.at(position) : missing;
    }
};

using QuickMacroDict = QVector<quickMacroItem *>;
using QuickMacroGroups = QList<QList<QStringList>>;

// The case-folded code, name and abbreviation of every entry of a
// dictionary, kept side by side in one buffer so that a search reads memory
// in order. Built when a widget gets its dictionary; it copies the texts, so
// a producer that changes its records hands the dictionary over again.
class WIDGETPARTS_EXPORT QuickMacroIndex
{
public:
    QuickMacroIndex() = default;
    explicit QuickMacroIndex(const QuickMacroDict &dict);

    bool matches(const QuickMacroDict &dict) const;
    int size() const { return m_bounds.size() / 4; }
    int longestCode() const { return m_longestCode; }
    // Position of the folded needle in text t (1 code, 2 name, 3 abbreviation)
    // of entry i, or -1; equality likewise.
    int indexIn(int i, int t, const QVector<ushort> &needle) const;
    bool equals(int i, int t, const QVector<ushort> &needle) const;

    static QVector<ushort> fold(const QString &text);

private:
    QuickMacroDict m_dict;
    QVector<ushort> m_chars;
    QVector<int> m_bounds; // per entry: code, name, abbreviation starts and the end
    int m_longestCode = 0;
};

// Ranks a dictionary against typed text: exact code or name first, then by
// where the text starts in the code, then name or abbreviation containing
// it; at most 200 results (an empty text gives the whole dictionary).
// Matching ignores case.
WIDGETPARTS_EXPORT QuickMacroDict matchQuickMacroItems(const QString &text, const QuickMacroDict &dict);
// The same over a prepared index of that dictionary.
WIDGETPARTS_EXPORT QuickMacroDict matchQuickMacroItems(const QString &text, const QuickMacroDict &dict,
                                                       const QuickMacroIndex &index);

// Model of a result list: the results, then titled groups of extra rows.
class WIDGETPARTS_EXPORT DataModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DataModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void resetData(const QuickMacroDict &results, const QStringList &titles, const QuickMacroGroups &groups);
    int resultCount() const { return m_results.size(); }
    // Group and position of an extended row; false for a result row or none.
    bool extendedRow(int row, int *group, int *position) const;

private:
    QuickMacroDict m_results;
    QStringList m_titles;
    QuickMacroGroups m_groups;
};

// Paints column 0 as a pill holding the tag (or the group title).
class WIDGETPARTS_EXPORT DataDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DataDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The result list of the search widgets.
class WIDGETPARTS_EXPORT QuickMacroView : public QTableView
{
    Q_OBJECT

public:
    explicit QuickMacroView(QWidget *parent = nullptr);

    // The model the view made for itself (it may show another one).
    DataModel *dataModel() const { return m_model; }

private:
    DataModel *m_model;
};

// Puts ranked results and up to (200 - results) extended rows into a view.
WIDGETPARTS_EXPORT void fillResultView(QuickMacroView *view, const QuickMacroDict &results,
                                       const QStringList &titles, const QuickMacroGroups &groups,
                                       bool showTag);
// The same steps into a given model (the view's spans and tag column too).
WIDGETPARTS_EXPORT void fillResultModel(QuickMacroView *view, DataModel *model, const QuickMacroDict &results,
                                        const QStringList &titles, const QuickMacroGroups &groups,
                                        bool showTag);
