/*
 * Checks that a failed host lookup is classed as a missing network. An ApiService aimed at a host
 * under the .invalid name must fail with a socket-kind TransportException that isConnectionError
 * accepts, and the widget built from it must show the no-network type and title in English and
 * French. initTestCase skips the test when any non-loopback interface is up.
 */
#include "core/connection_error.h"
#include "core/env_file.h"
#include "core/network/transport_error.h"
#include "core/widgets/connection_error_widget.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"
#include "scoped_language.h"

#include <QLabel>
#include <QNetworkInterface>
#include <QTest>

// Runs only inside the loopback-only namespace of loopback_only.sh: a lookup there fails
// like on a computer without network, and never asks a real resolver.
class TestHostLookup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void failedLookupReadsAsNoNetwork();
};

void TestHostLookup::initTestCase() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    // An up, non-loopback interface means a real resolver might answer, so the test is skipped.
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack)) {
            QSKIP("a network interface other than loopback is up: run through loopback_only.sh");
        }
    }
}

void TestHostLookup::failedLookupReadsAsNoNetwork() {
    FakePlatform platform;
    ApiService api(*platform.preferences, *platform.secureStore);
    QVERIFY(await(api.init(EnvFile::fromText(
                      QStringLiteral("VELTRIX_API_URL=http://corvane-api.invalid:8081/api"))))
                .ok());
    const auto outcome = await(api.getMachines());
    QVERIFY(!outcome.ok());
    QVERIFY2(outcome.error->startsWith("SocketException: Failed host lookup"),
             qPrintable(*outcome.error));
    // Rethrows the stored exception to read its kind; only a TransportException is caught here.
    try {
        std::rethrow_exception(outcome.exception);
    } catch (const TransportException& e) {
        QCOMPARE(e.kind(), TransportException::Kind::socket);
    }
    QVERIFY(isConnectionError(outcome.exception));

    for (const auto& [language, title] :
         {std::pair{"en", "No network connection"}, std::pair{"fr", "Pas de connexion réseau"}}) {
        ScopedLanguage texts(QString::fromLatin1(language));
        // fromError picks the widget type from the exception; the empty lambda is the retry
        // action.
        std::unique_ptr<ConnectionErrorWidget> widget(
            ConnectionErrorWidget::fromError(outcome.exception, [] {}));
        QCOMPARE(widget->errorType(), ConnectionErrorType::noNetwork);
        QCOMPARE(widget->findChild<QLabel*>("connectionErrorTitle")->text(),
                 QString::fromUtf8(title));
    }
}

QTEST_MAIN(TestHostLookup)
#include "tst_host_lookup.moc"
