#pragma once
// The literal helpers that read a widget. Kept apart from
// uDB_Help so that the logic units never include QtWidgets; windows include
// this file.
#include <QString>

class QComboBox;
class QLineEdit;

// "null" when the trimmed text is empty (or "0"), else the date as a day
// number (as datumTextZuSql); EConvertError for an invalid date.
QString editDatumZuSql(const QLineEdit* edit);
// "0.0" when the trimmed text is empty, else textZuSqlZahl of the text.
QString editZuSqlZahl(const QLineEdit* edit);
// The number stored with the selected item (its item data); 0 when nothing
// is selected or the number is negative.
int comboObjektId(const QComboBox* combo);
// The selected index; 0 when nothing is selected.
int comboIndex(const QComboBox* combo);
// '' when nothing is selected, else the shown text as a literal (sqlText:
// quotes doubled, so a quote in the text cannot end the literal).
QString comboTextSql(const QComboBox* combo);
