// The literal helpers that read widgets.
#include "TestMain.h"
#include "uDB_HelpWidgets.h"
#include "uFehler.h"

#include <QComboBox>
#include <QLineEdit>

// Checks how line edits and combo boxes become SQL literals for hand-built statements.
class TestDBHelpWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void edits()
    {
        QLineEdit e;
        // An empty or blank date gives SQL null. A blank number gives "0.0".
        QCOMPARE(editDatumZuSql(&e), QStringLiteral("null"));
        e.setText(QStringLiteral("  "));
        QCOMPARE(editDatumZuSql(&e), QStringLiteral("null"));
        QCOMPARE(editZuSqlZahl(&e), QStringLiteral("0.0"));
        e.setText(QStringLiteral("01.01.2000"));
        // A date becomes a bare day number, not a quoted string. A decimal comma turns into a
        // point, and text that is no number throws EConvertError.
        QCOMPARE(editDatumZuSql(&e), QStringLiteral("36526"));
        e.setText(QStringLiteral("12,5"));
        QCOMPARE(editZuSqlZahl(&e), QStringLiteral("12.5"));
        e.setText(QStringLiteral("zwölf"));
        QVERIFY_THROWS_EXCEPTION(EConvertError, editZuSqlZahl(&e));
    }
    void combos()
    {
        QComboBox c;
        QCOMPARE(comboObjektId(&c), 0);
        QCOMPARE(comboIndex(&c), 0);
        // Quoting doubles embedded quotes, and an empty combo gives ''. Item data of -3 yields 0
        // from comboObjektId.
        QCOMPARE(comboTextSql(&c), QStringLiteral("''"));
        c.addItem(QString(), 0);
        c.addItem(QStringLiteral("O'Brien"), 17);
        c.addItem(QStringLiteral("minus"), -3);
        c.setCurrentIndex(1);
        QCOMPARE(comboObjektId(&c), 17);
        QCOMPARE(comboIndex(&c), 1);
        QCOMPARE(comboTextSql(&c), QStringLiteral("'O''Brien'"));
        c.setCurrentIndex(2);
        QCOMPARE(comboObjektId(&c), 0);
    }
};

TARNISEL_TEST_MAIN(TestDBHelpWidgets)
#include "tst_dbhelpwidgets.moc"
