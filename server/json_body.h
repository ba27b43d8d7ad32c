#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// A request body read as a JSON object. Every accessor refuses a wrong shape with a 400
// that names the field, so no handler sees a value of an unexpected type.
class JsonBody {
public:
    static JsonBody parse(const QByteArray& body);

    // The key is present, null included.
    bool has(const QString& key) const;
    QString requiredText(const QString& key) const;
    // Required text, trimmed, refused when blank.
    QString requiredName(const QString& key) const;
    // Absent or null gives none.
    std::optional<QString> optionalText(const QString& key) const;
    // Absent, null or blank gives none; otherwise the trimmed text.
    std::optional<QString> optionalNonEmpty(const QString& key) const;
    std::optional<double> optionalNumber(const QString& key) const;
    bool requiredBool(const QString& key) const;

private:
    explicit JsonBody(QJsonObject object) : m_object(std::move(object)) {}

    QJsonObject m_object;
};
