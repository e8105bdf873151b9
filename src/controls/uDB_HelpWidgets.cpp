/*
 * Turns what a line edit or combo box currently holds into SQL literal text or an id, treating a
 * null widget like an empty one and leaving the formatting to the literal helpers.
 */
#include "uDB_HelpWidgets.h"

#include "uDB_Help.h"

#include <QComboBox>
#include <QLineEdit>

QString editDatumZuSql(const QLineEdit* edit)
{
    return datumTextZuSql(edit ? edit->text() : QString());
}

QString editZuSqlZahl(const QLineEdit* edit)
{
    const QString text = edit ? edit->text() : QString();
    if (text.trimmed().isEmpty()) return QStringLiteral("0.0");
    return textZuSqlZahl(text);
}

int comboObjektId(const QComboBox* combo)
{
    if (!combo || combo->currentIndex() < 0) return 0;
    bool ok = false;
    const int id = combo->currentData().toInt(&ok);
    // A failed conversion and an id of 0 both give 0 as well.
    return (ok && id > 0) ? id : 0;
}

int comboIndex(const QComboBox* combo)
{
    if (!combo || combo->currentIndex() < 0) return 0;
    return combo->currentIndex();
}

QString comboTextSql(const QComboBox* combo)
{
    if (!combo || combo->currentIndex() < 0) return QStringLiteral("''");
    return sqlText(combo->currentText());
}
