#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The PDF report of a visit, drawn with QPdfWriter: company header, visit, client, machine,
// technician and remarks.
class ReportPdf {
public:
    struct Company {
        QString name;
        QString email;
        QByteArray logo; // image file bytes, may be empty
    };

    // `visit` is the visit's JSON record.
    static QByteArray render(const QJsonObject& visit, const Company& company);
};
