#include "rkeditmenu.h"

#include <rkcore/rkcustommenu.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>

namespace RkEditMenu {

QString clipboardText()
{
    return QGuiApplication::clipboard()->text().simplified();
}

void build(QLineEdit *edit, QMenu *menu, ExtraEntries extra)
{
    const bool selected = edit->hasSelectedText();
    QAction *undo = menu->addAction(QStringLiteral("撤销(&U)"), edit, &QLineEdit::undo);
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(edit->isUndoAvailable());
    menu->addSeparator();
    QAction *cut = menu->addAction(QStringLiteral("剪切(&T)"), edit, &QLineEdit::cut);
    cut->setShortcut(QKeySequence::Cut);
    cut->setEnabled(selected);
    QAction *copy = menu->addAction(QStringLiteral("复制(&C)"), edit, &QLineEdit::copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(selected);
    QAction *paste = menu->addAction(QStringLiteral("粘贴(&P)"), edit, &QLineEdit::paste);
    paste->setShortcut(QKeySequence::Paste);
    paste->setEnabled(!clipboardText().isEmpty());
    if (extra)
        extra(edit, menu);
    QAction *del = menu->addAction(QStringLiteral("删除(&D)"), edit, &QLineEdit::del);
    del->setEnabled(selected);
    menu->addSeparator();
    QAction *all = menu->addAction(QStringLiteral("全选(&A)"), edit, &QLineEdit::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!edit->text().isEmpty());
}

void exec(QLineEdit *edit, const QPoint &globalPos, ExtraEntries extra)
{
    RkCustomMenu menu(edit);
    build(edit, &menu, extra);
    menu.exec(globalPos);
}

} // namespace RkEditMenu
