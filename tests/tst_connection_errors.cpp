/*
 * Tests connection error handling in four parts. Classification decides which stored exceptions
 * count as connection failures and whether they read as no network or server unavailable. The
 * connection error widget must show the right texts, icon and retry callback in English and
 * French. A refused connection from a real API call must show up as server unavailable, and a
 * failed action must report the right snackbar text. Errors travel as std::exception_ptr, so one
 * column can hold transport, API, format, generic and non-std exceptions alike.
 */
#include "core/connection_error.h"
#include "core/env_file.h"
#include "core/network/transport_error.h"
#include "core/theme/icons.h"
#include "core/widgets/action_feedback.h"
#include "core/widgets/connection_error_widget.h"
#include "services/api_exception.h"
#include "services/api_service.h"

#include "await.h"
#include "fakes.h"
#include "scoped_language.h"
#include "stub_server.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Registering exception_ptr and the error type as metatypes lets them be columns in QtTest data
// tables.
Q_DECLARE_METATYPE(std::exception_ptr)
Q_DECLARE_METATYPE(ConnectionErrorType)

namespace {

// Wraps any exception value in an exception_ptr, so rows can mix unrelated exception types.
template <typename E> std::exception_ptr stored(E error) {
    return std::make_exception_ptr(std::move(error));
}

// Builds the transport exception from a network reply code and detail text, the way a failed reply
// would be turned into one.
std::exception_ptr transport(QNetworkReply::NetworkError code, const char* detail) {
    return stored(TransportException::fromReply(code, QString::fromLatin1(detail)));
}

// Looks up a child label by object name and returns its text.
QString labelText(const QWidget& widget, const char* name) {
    return widget.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

class TestConnectionErrors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void classification_data();
    void classification();
    void widget_data();
    void widget();
    void refusedConnectionReadsAsServerUnavailable();
    void actionFailureSnackbar_data();
    void actionFailureSnackbar();
};

// The rows expect refused, host-not-found, closed, protocol and timeout failures to count as
// connection errors. UnknownNetworkError counts through its "unreachable" detail, but an SSL
// failure does not. Server and wrapped errors count only when their text contains "Connection
// refused" or "No address associated with hostname". A lowercase phrase in a runtime_error does
// not count, and neither does a non-std exception such as an int.
void TestConnectionErrors::classification_data() {
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<bool>("connection");
    QTest::addColumn<ConnectionErrorType>("type");

    using T = ConnectionErrorType;
    // The type column is only checked when connection is true, as the test slot below shows.
    QTest::newRow("none") << std::exception_ptr() << false << T::serverUnavailable;
    QTest::newRow("refused") << transport(QNetworkReply::ConnectionRefusedError, "refused") << true
                             << T::serverUnavailable;
    QTest::newRow("host lookup") << transport(QNetworkReply::HostNotFoundError,
                                              "Host corvane-api.invalid not found")
                                 << true << T::noNetwork;
    QTest::newRow("network unreachable")
        << transport(QNetworkReply::UnknownNetworkError, "Network unreachable") << true
        << T::noNetwork;
    QTest::newRow("host unreachable")
        << transport(QNetworkReply::UnknownNetworkError, "Host unreachable") << true
        << T::noNetwork;
    QTest::newRow("closed while reading")
        << transport(QNetworkReply::RemoteHostClosedError, "closed") << true
        << T::serverUnavailable;
    QTest::newRow("malformed response")
        << transport(QNetworkReply::ProtocolFailure, "bad status line") << true
        << T::serverUnavailable;
    QTest::newRow("timeout") << stored(TransportException::timeout("http://127.0.0.1:1/api"))
                             << true << T::serverUnavailable;
    QTest::newRow("other transport failure")
        << transport(QNetworkReply::SslHandshakeFailedError, "certificate") << false
        << T::serverUnavailable;
    QTest::newRow("server error") << stored(ApiException(500, "Internal error")) << false
                                  << T::serverUnavailable;
    QTest::newRow("server error naming a refusal")
        << stored(ApiException(502, "upstream: Connection refused")) << true
        << T::serverUnavailable;
    QTest::newRow("wrapped refusal")
        << stored(CorvaneError("Sync failed: Connection refused by peer")) << true
        << T::serverUnavailable;
    QTest::newRow("wrapped lookup")
        << stored(CorvaneError("SocketException: No address associated with hostname")) << true
        << T::noNetwork;
    QTest::newRow("phrase in other case")
        << stored(std::runtime_error("connection refused")) << false << T::serverUnavailable;
    QTest::newRow("format error") << stored(FormatException("Client: \"name\" is missing")) << false
                                  << T::serverUnavailable;
    QTest::newRow("not a std::exception")
        << std::make_exception_ptr(42) << false << T::serverUnavailable;
}

void TestConnectionErrors::classification() {
    QFETCH(std::exception_ptr, error);
    QFETCH(bool, connection);
    QFETCH(ConnectionErrorType, type);
    QCOMPARE(isConnectionError(error), connection);
    // _detectErrorType is only compared for errors that isConnectionError accepts.
    if (connection) {
        QCOMPARE(_detectErrorType(error), type);
    }
}

// The glyph column holds the MaterialIcon value as an int, because the icon label exposes it
// through its "glyph" property.
void TestConnectionErrors::widget_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<ConnectionErrorType>("type");
    QTest::addColumn<int>("glyph");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("retry");

    QTest::newRow("no network, English") << "en" << ConnectionErrorType::noNetwork
                                         << int(MaterialIcon::wifiOff) << "No network connection"
                                         << "Check your internet connection and try again."
                                         << "Retry";
    QTest::newRow("no network, French") << "fr" << ConnectionErrorType::noNetwork
                                        << int(MaterialIcon::wifiOff) << "Pas de connexion réseau"
                                        << "Vérifiez votre connexion internet et réessayez."
                                        << "Réessayer";
    QTest::newRow("server unavailable, English")
        << "en" << ConnectionErrorType::serverUnavailable << int(MaterialIcon::cloudOff)
        << "Server unavailable"
        << "We're sorry, the server is temporarily unavailable. It will be back online very soon."
        << "Retry";
    QTest::newRow("server unavailable, French")
        << "fr" << ConnectionErrorType::serverUnavailable << int(MaterialIcon::cloudOff)
        << "Serveur indisponible"
        << "Nous sommes désolés, le serveur est temporairement indisponible. Il sera de nouveau "
           "accessible très bientôt."
        << "Réessayer";
}

void TestConnectionErrors::widget() {
    QFETCH(QString, language);
    QFETCH(ConnectionErrorType, type);
    QFETCH(int, glyph);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, retry);
    // ScopedLanguage switches the texts for this test function only, so rows in different
    // languages don't affect each other.
    ScopedLanguage texts(language);
    int retries = 0;
    ConnectionErrorWidget widget(type, [&] { ++retries; });
    QCOMPARE(labelText(widget, "connectionErrorTitle"), title);
    QCOMPARE(labelText(widget, "connectionErrorMessage"), message);
    QCOMPARE(widget.findChild<QLabel*>("connectionErrorIcon")->property("glyph").toInt(), glyph);
    auto* button = widget.findChild<QPushButton*>("retryButton");
    QCOMPARE(button->text(), retry);
    // Clicking the retry button must run the callback given to the constructor exactly once.
    button->click();
    QCOMPARE(retries, 1);
}

// closedPort gives a local port with nothing listening, so getClients fails with a real refused
// connection, and its error text must contain "Connection refused".
void TestConnectionErrors::refusedConnectionReadsAsServerUnavailable() {
    FakePlatform platform;
    ApiService api(*platform.preferences, *platform.secureStore);
    const quint16 port = StubServer::closedPort();
    QVERIFY(await(api.init(EnvFile::fromText(
                      QStringLiteral("VELTRIX_API_URL=http://127.0.0.1:%1/api").arg(port))))
                .ok());
    const auto outcome = await(api.getClients());
    QVERIFY(!outcome.ok());
    QVERIFY2(outcome.error->contains("Connection refused"), qPrintable(*outcome.error));

    for (const auto& [language, title] :
         {std::pair{"en", "Server unavailable"}, std::pair{"fr", "Serveur indisponible"}}) {
        ScopedLanguage texts(QString::fromLatin1(language));
        // The widget is built straight from the outcome's exception and has no parent, so the
        // unique_ptr deletes it at the end of each loop pass.
        std::unique_ptr<ConnectionErrorWidget> widget(
            ConnectionErrorWidget::fromError(outcome.exception, [] {}));
        QCOMPARE(widget->errorType(), ConnectionErrorType::serverUnavailable);
        QCOMPARE(labelText(*widget, "connectionErrorTitle"), QString::fromUtf8(title));
    }
}

// A connection error gives a fixed text in each language. Any other error shows "Error: " or
// "Erreur : " followed by the exception text, which stays untranslated.
void TestConnectionErrors::actionFailureSnackbar_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("text");

    const auto refused = transport(QNetworkReply::ConnectionRefusedError, "refused");
    const auto rejected = stored(ApiException(409, "Name already used"));
    QTest::newRow("connection, English")
        << "en" << refused << "The server is temporarily unavailable. Please try again.";
    QTest::newRow("connection, French")
        << "fr" << refused << "Le serveur est temporairement indisponible. Veuillez réessayer.";
    QTest::newRow("other, English")
        << "en" << rejected << "Error: ApiException: 409 - Name already used";
    QTest::newRow("other, French")
        << "fr" << rejected << "Erreur : ApiException: 409 - Name already used";
}

void TestConnectionErrors::actionFailureSnackbar() {
    QFETCH(QString, language);
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, text);
    // The fake platform supplies the snackbars fake that records each reported message.
    FakePlatform platform;
    ScopedLanguage texts(language);
    QWidget pane;
    // Both overloads, one taking the exception_ptr and one taking the caught std::exception, are
    // called with the same error and must produce the same message twice.
    reportActionFailure(&pane, error);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reportActionFailure(&pane, e);
    }
    QCOMPARE(platform.snackbars->messages, QStringList({text, text}));
}

QTEST_MAIN(TestConnectionErrors)
#include "tst_connection_errors.moc"
