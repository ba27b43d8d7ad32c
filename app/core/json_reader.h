#pragma once

#include "core/errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QStringList>
#include <cmath>
#include <optional>

// Reads the fields of one JSON object for a record. Every check raises FormatException
// naming the record and the key, so the record readers stay one line per field.
//   required: the key must be present with the stated type
//   optional: absent or null gives none (or the fallback); another type is an error
//   validate: like optional, but the value is dropped
class JsonReader {
public:
    JsonReader(const QJsonObject& object, const char* record)
        : m_object(object), m_record(record) {}

    QString text(const char* key) const { return checked(key, QJsonValue::String).toString(); }
    std::optional<QString> optionalText(const char* key) const {
        const QJsonValue value = present(key, QJsonValue::String);
        return value.isUndefined() ? std::nullopt : std::optional(value.toString());
    }
    QString textOr(const char* key, const QString& fallback) const {
        return optionalText(key).value_or(fallback);
    }

    // Any JSON number is read as a real number.
    double real(const char* key) const { return checked(key, QJsonValue::Double).toDouble(); }
    std::optional<double> optionalReal(const char* key) const {
        const QJsonValue value = present(key, QJsonValue::Double);
        return value.isUndefined() ? std::nullopt : std::optional(value.toDouble());
    }

    int integer(const char* key) const { return toInteger(key, checked(key, QJsonValue::Double)); }
    int integerOr(const char* key, int fallback) const {
        const QJsonValue value = present(key, QJsonValue::Double);
        return value.isUndefined() ? fallback : toInteger(key, value);
    }

    bool booleanOr(const char* key, bool fallback) const {
        const QJsonValue value = present(key, QJsonValue::Bool);
        return value.isUndefined() ? fallback : value.toBool();
    }

    // Absent or null gives an empty object.
    QJsonObject objectOr(const char* key) const {
        return present(key, QJsonValue::Object).toObject();
    }

    std::optional<QStringList> optionalTextList(const char* key) const {
        const QJsonValue value = present(key, QJsonValue::Array);
        if (value.isUndefined()) {
            return std::nullopt;
        }
        QStringList texts;
        const QJsonArray array = value.toArray();
        texts.reserve(array.size());
        for (const QJsonValue element : array) {
            if (element.type() != QJsonValue::String) {
                fail(key,
                     QStringLiteral("must hold only text, found %1").arg(typeName(element.type())));
            }
            texts.append(element.toString());
        }
        return texts;
    }

    // A list of records; absent or null gives an empty list.
    template <typename T> QList<T> listOr(const char* key) const {
        const QJsonValue value = present(key, QJsonValue::Array);
        return value.isUndefined() ? QList<T>() : readList<T>(value.toArray(), m_record, key);
    }

    void validateText(const char* key) const { present(key, QJsonValue::String); }
    void validateInteger(const char* key) const { integerOr(key, 0); }
    void requireText(const char* key) const { checked(key, QJsonValue::String); }

    // Reads every element of `array` with T::fromJson; one bad element fails the whole list.
    // `key` is null for a list that is the whole body.
    template <typename T>
    static QList<T> readList(const QJsonArray& array, const char* record, const char* key) {
        QList<T> records;
        records.reserve(array.size());
        for (const QJsonValue element : array) {
            if (element.type() != QJsonValue::Object) {
                const QString where = key ? QStringLiteral("\"%1\"").arg(QLatin1StringView(key))
                                          : QStringLiteral("the body");
                throw FormatException(
                    QStringLiteral("%1: %2 must hold only objects, found %3")
                        .arg(QLatin1StringView(record), where, typeName(element.type())));
            }
            records.append(T::fromJson(element.toObject()));
        }
        return records;
    }

    // A response body that must be one JSON object.
    static QJsonObject parseObject(const QByteArray& body, const char* what) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            throw FormatException(
                QStringLiteral("%1: the body is not a JSON object").arg(QLatin1StringView(what)));
        }
        return document.object();
    }

    // A response body that must be a JSON array or null (null gives an empty array).
    static QJsonArray parseArrayOrNull(const QByteArray& body, const char* what) {
        // Qt only parses objects and arrays at the top level, so a bare null is wrapped.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &error);
        const QJsonArray wrapper = document.array();
        if (error.error != QJsonParseError::NoError || wrapper.size() != 1 ||
            !(wrapper.first().isArray() || wrapper.first().isNull())) {
            throw FormatException(
                QStringLiteral("%1: the body is not a JSON array").arg(QLatin1StringView(what)));
        }
        return wrapper.first().toArray();
    }

    static QString typeName(QJsonValue::Type type) {
        switch (type) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return QStringLiteral("a truth value");
        case QJsonValue::Double:
            return QStringLiteral("a number");
        case QJsonValue::String:
            return QStringLiteral("text");
        case QJsonValue::Array:
            return QStringLiteral("a list");
        case QJsonValue::Object:
            return QStringLiteral("an object");
        case QJsonValue::Undefined:
            break;
        }
        return QStringLiteral("nothing");
    }

private:
    [[noreturn]] void fail(const char* key, const QString& problem) const {
        throw FormatException(
            QStringLiteral("%1: \"%2\" %3")
                .arg(QLatin1StringView(m_record), QLatin1StringView(key), problem));
    }

    // The value of a key that must be there with `type`.
    QJsonValue checked(const char* key, QJsonValue::Type type) const {
        const QJsonValue value = m_object.value(QLatin1StringView(key));
        if (value.type() != type) {
            fail(key, value.isUndefined() ? QStringLiteral("is missing")
                                          : QStringLiteral("must be %1, found %2")
                                                .arg(typeName(type), typeName(value.type())));
        }
        return value;
    }

    // The value of an optional key with `type`, or Undefined when absent or null.
    QJsonValue present(const char* key, QJsonValue::Type type) const {
        const QJsonValue value = m_object.value(QLatin1StringView(key));
        if (value.type() == type) {
            return value;
        }
        if (value.isUndefined() || value.isNull()) {
            return QJsonValue(QJsonValue::Undefined);
        }
        fail(key,
             QStringLiteral("must be %1, found %2").arg(typeName(type), typeName(value.type())));
    }

    int toInteger(const char* key, const QJsonValue& value) const {
        const double number = value.toDouble();
        if (number != std::trunc(number) || std::abs(number) > 2147483647.0) {
            fail(key, QStringLiteral("must be a whole number, found %1").arg(number));
        }
        return int(number);
    }

    const QJsonObject& m_object;
    const char* m_record;
};
