/*
 * Checks that Language::codeFor maps any French system locale to "fr" and every other tested one,
 * including the C locale, to "en", and that install loads French texts, Qt's own included, and
 * sets the default locale.
 */
#include "core/language.h"

#include <QCoreApplication>
#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void code_data();
    void code();
    void frenchTextsInstalled();
};

void TestLanguage::code_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("French of France") << "fr_FR"
                                      << "fr";
    QTest::newRow("French of Canada") << "fr_CA"
                                      << "fr";
    QTest::newRow("English") << "en_GB"
                             << "en";
    QTest::newRow("German gets English") << "de_DE"
                                         << "en";
    // A legacy code for a language with no texts still falls back to English.
    QTest::newRow("deprecated Hebrew code") << "iw_IL"
                                            << "en";
    QTest::newRow("C locale") << "C"
                              << "en";
}

void TestLanguage::code() {
    QFETCH(QString, system);
    QFETCH(QString, expected);
    QCOMPARE(Language::codeFor(QLocale(system)), expected);
}

void TestLanguage::frenchTextsInstalled() {
    Language::install(*QCoreApplication::instance(), QLocale(QStringLiteral("fr_FR")));
    // Qt's own French catalogue answers for a text of Qt's dialogs.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    // install also changes the default QLocale, so any later QLocale() reads as French.
    QCOMPARE(QLocale().language(), QLocale::French);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
