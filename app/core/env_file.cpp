/*
 * Parses key=value environment files into a hash. load chooses the path from CORVANE_ENV_FILE or
 * the packaged resource, fromFile reads the bytes as UTF-8, and fromText applies the line rules.
 * All three paths therefore parse alike, and only an unreadable file raises.
 */
#include "core/env_file.h"

#include <QFile>
#include <QFileInfo>

EnvFile EnvFile::load() {
    const QString overridePath = qEnvironmentVariable(overrideVariable);
    return fromFile(overridePath.isEmpty() ? QString::fromLatin1(packagedPath) : overridePath);
}

EnvFile EnvFile::fromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EnvFileException(QStringLiteral("cannot read the environment file %1: %2")
                                   .arg(QFileInfo(path).fileName(), file.errorString()));
    }
    return fromText(QString::fromUtf8(file.readAll()), QFileInfo(path).fileName());
}

EnvFile EnvFile::fromText(const QString& text, QString name) {
    EnvFile env;
    env.m_name = std::move(name);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Only the first '=' splits the line, so "A=b=c" gives key A and value "b=c". A line with
        // no '=', or with '=' as its first character, is skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            continue;
        }
        // The key is trimmed but the value keeps its spaces. insert replaces, so a repeated key
        // keeps its last value.
        env.m_values.insert(line.left(equals).trimmed(), line.mid(equals + 1));
    }
    return env;
}

std::optional<QString> EnvFile::value(const QString& key) const {
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

QString EnvFile::valueOr(const QString& key, const QString& fallback) const {
    return value(key).value_or(fallback);
}
