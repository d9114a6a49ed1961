#pragma once

#include <vxmsg/vxmsg_global.h>

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

// Builds the body of a message: a list of rows, each a map from a field key
// to a value. Row 0 carries a client message id (key "10029") and the login
// name at construction (key "11440"). Every packer has its own fresh id; it
// is drawn the first time it is needed (the id read, the body packed, the
// packer copied), so a packer that is never sent draws none.
//
// GetPackedMsg turns the rows into the wire form that the back end and every
// library read: scalar numbers, bools and characters become text, unset
// values are dropped, and with the group flag a list value travels as compact
// group JSON (see CUnPackMessageCommon for the way back).
//
// Cursor rule: AddRow appends a row and moves the current row on by one; it
// does not jump to the new row. Building rows in sequence (AddRow, fill,
// AddRow, fill ...) therefore fills each new row, but after SetCurrentRow(0)
// on three rows, AddRow makes row 1 current. Call SetCurrentRow(GetRowCount()
// - 1) after AddRow when the new row is meant.
class VXMSG_EXPORT CPackMessageCommon
{
public:
    CPackMessageCommon();
    CPackMessageCommon(const CPackMessageCommon &other);
    CPackMessageCommon &operator=(const CPackMessageCommon &other);
    ~CPackMessageCommon();

    // Appends an empty row and moves the current row on by one; always 0.
    int AddRow();

    // Sets key in the current row. A null value (unset, null text, null
    // bytes, null date ...) stores nothing and gives -1; otherwise 0.
    int AddVaule(QString key, QVariant value);

    // Stores the value as text with precision decimals in fixed notation.
    int AddVaule(QString key, double value, int precision);

    // Sets every entry of row into the current row, null values included; 0.
    int AddRowVaule(const QMap<QString, QVariant> &row);

    // Makes row current when it exists; false (cursor unchanged) otherwise.
    bool SetCurrentRow(int row);

    // The current row's value of key; a variant holding 0 when absent.
    QVariant GetValue(const QString &key) const;

    int GetRowCount() const;

    void delValue(const QString &key);

    // The packed body; the rows are left as they are.
    const QVariant GetPackedMsg(bool groupFlag) const;

private:
    // Puts the id into row 0 when it has not been drawn yet.
    void stampId() const;
    // A write of `key` into the current row: an id the caller sets or
    // removes before one was drawn is never drawn.
    void keyWritten(const QString &key);

    // A row: its entries in ascending key order (QMap's order), so packing
    // lays each packed map out in one pass and a filled row costs one
    // allocation rather than one per entry.
    using Row = QVector<QPair<QString, QVariant>>;

    int m_currentRow;
    mutable QVector<Row> m_rows;
    // Where the last write went: where the next one of ascending keys goes.
    int m_lastAt = -1;
    mutable bool m_idPending;
    QString m_idLogin; // the login name at construction, for the id
};

Q_DECLARE_METATYPE(CPackMessageCommon)
