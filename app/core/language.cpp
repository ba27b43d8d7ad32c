/*
 * Reduces any locale to French or English and makes that Qt's default locale, keeping the user's
 * territory. It then installs up to three translators for that language.
 */
#include "core/language.h"

#include "core/logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Language {

QString codeFor(const QLocale& locale) {
    return locale.language() == QLocale::French ? QStringLiteral("fr") : QStringLiteral("en");
}

namespace {

void load(QCoreApplication& app, const QString& name, const QString& folder) {
    // Parented to the application, so an installed translator lives as long as the application
    // does. A translator that fails to load is deleted at once.
    auto* translator = new QTranslator(&app);
    if (translator->load(name, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        qCWarning(lcStartup).noquote() << "missing translations" << name;
        delete translator;
    }
}

} // namespace

void install(QCoreApplication& app, const QLocale& locale) {
    const QString code = codeFor(locale);
    QLocale::setDefault(QLocale(code == QLatin1String("fr") ? QLocale::French : QLocale::English,
                                locale.territory()));
    load(app, QStringLiteral("corvane_") + code, QStringLiteral(":/i18n"));
    load(app, QStringLiteral("orrin_shared_") + code, QStringLiteral(":/i18n"));
    // Qt's own texts are loaded only for French, and they come from Qt's installed translations
    // folder, not from resources.
    if (code == QLatin1String("fr")) {
        load(app, QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

} // namespace Language
