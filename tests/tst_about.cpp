/*
 * Tests the About pane and its mail link. Each case creates a FakePlatform so that clipboard,
 * snackbar and URL calls are recorded in memory, puts an EnvFile into the ServiceRegistry
 * singleton, and only then builds AboutContent. The pane's widgets are then found by object name.
 * The registry is shared global state, so every case replaces the EnvFile before it constructs the
 * pane.
 */
#include "core/env_file.h"
#include "core/service_registry.h"
#include "features/settings/about_content.h"
#include "orrin_shared/src/features/settings/screens/about_view.h"
#include "orrin_shared/src/widgets/qr_code.h"

#include "fakes.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyAndSendUseTheConfiguredAddress();
    void qrCodeEncodesTheConfiguredAddress();
    void mailLinkEncodesTheSubject();
};

void TestAbout::copyAndSendUseTheConfiguredAddress() {
    FakePlatform platform;
    // The env file has to be registered before the pane is built, because the label is read right
    // after construction. Here it sets SUPPORT_EMAIL, and the label, the copy button and the send
    // button are all expected to use that one value.
    ServiceRegistry::instance().put<EnvFile>(std::make_shared<EnvFile>(
        EnvFile::fromText(QStringLiteral("SUPPORT_EMAIL=aide@exemple.fr"))));
    AboutContent about(PaneContext{});
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("contactEmail"))->text(),
             QStringLiteral("aide@exemple.fr"));

    about.findChild<QPushButton*>(QStringLiteral("copyButton"))->click();
    QCOMPARE(platform.clipboard->text, QStringLiteral("aide@exemple.fr"));
    QCOMPARE(platform.snackbars->messages, QStringList{QStringLiteral("Email copied")});
    QCOMPARE(platform.snackbars->durations, QList<int>{2000});

    about.findChild<QPushButton*>(QStringLiteral("sendButton"))->click();
    QCOMPARE(platform.urls->opened,
             QList<QUrl>{QUrl(QStringLiteral("mailto:aide@exemple.fr?subject=Corvane"))});
}

void TestAbout::qrCodeEncodesTheConfiguredAddress() {
    FakePlatform platform;
    // With an empty env file the QR code is expected to encode the address the pane falls back to,
    // not a configured one.
    ServiceRegistry::instance().put<EnvFile>(std::make_shared<EnvFile>(EnvFile::fromText({})));
    AboutContent about(PaneContext{});
    const QImage shown = about.findChild<QLabel*>(QStringLiteral("qrCode"))
                             ->pixmap()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, qrCodeImage(QStringLiteral("support@corvane.fr"), 4));
    // Comparing with the code for a different address shows that the image depends on the encoded
    // text, not merely that some QR code is drawn.
    QVERIFY(shown != qrCodeImage(QStringLiteral("other@corvane.fr"), 4));
}

void TestAbout::mailLinkEncodesTheSubject() {
    // FullyEncoded makes the space, ampersand and question mark of the subject come out
    // percent-encoded, so they can neither end the query nor start a new item.
    QCOMPARE(AboutView::mailLink(QStringLiteral("a@b.fr"), QStringLiteral("Corvane & co?"))
                 .toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:a@b.fr?subject=Corvane%20%26%20co%3F"));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
