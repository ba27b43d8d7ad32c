/*
 * Installs the application's and the shared package's translation catalogues for one language from
 * the :/i18n resources, and aborts the run through qFatal if either is missing. The destructor
 * removes and deletes both translators.
 */
#include "scoped_language.h"

#include <QCoreApplication>
#include <QTranslator>

ScopedLanguage::ScopedLanguage(const QString& code) {
    for (const char* catalogue : {"corvane_", "orrin_shared_"}) {
        auto* translator = new QTranslator();
        if (!translator->load(QString::fromLatin1(catalogue) + code, QStringLiteral(":/i18n"))) {
            qFatal("missing translations %s%s", catalogue, qPrintable(code));
        }
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    }
}

ScopedLanguage::~ScopedLanguage() {
    for (QTranslator* translator : m_translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
