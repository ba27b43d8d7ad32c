#include "cli_commands.h"
#include "options.h"
#include "server_app.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // Reports are drawn with fonts, which need a GUI application; the server never shows a
    // window, so it runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-server"));

    QTextStream err(stderr);
    Options options;
    try {
        options = Options::parse(app.arguments());
    } catch (const UsageError& error) {
        err << "corvane-server: " << QString::fromUtf8(error.what()) << "\n";
        return 2;
    }
    if (options.command == Options::Command::Help) {
        QTextStream(stdout) << Options::helpText();
        return 0;
    }
    if (options.command != Options::Command::Serve) {
        return CliCommands::run(options);
    }
    ServerApp server(options);
    QString error;
    if (!server.start(&error)) {
        err << "corvane-server: " << error << "\n";
        return 1;
    }
    return app.exec();
}
