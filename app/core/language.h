#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace Language {

// "fr" for French, "en" for every other language (after Qt's normalisation of
// deprecated codes such as "iw").
QString codeFor(const QLocale& locale);

// Installs the application's, the shared package's and Qt's own texts for `locale`.
void install(QCoreApplication& app, const QLocale& locale);

} // namespace Language
