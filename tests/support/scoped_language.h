#pragma once

#include <QList>
#include <QString>

class QTranslator;

// The application's and the shared package's texts in `code` ("en" or "fr") while it lives,
// so one test can check both languages.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& code);
    ~ScopedLanguage();
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    QList<QTranslator*> m_translators;
};
