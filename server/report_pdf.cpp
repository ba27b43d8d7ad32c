/*
 * Renders a visit's JSON record into a one-page A4 PDF held in memory. render opens a QPdfWriter
 * on a QBuffer and drives a ReportPainter, which keeps a running vertical position m_y and
 * advances it by the height each block used. Calls must come in drawing order: header, then a
 * section title followed by its rows or its paragraph. No page break is made, so all content goes
 * on the one page. Missing visit fields show as a dash, and empty remarks show as a fixed
 * sentence.
 */
#include "report_pdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Left and top margin in points; render also passes the page width minus this, which leaves the
// same space on the right.
constexpr int kMargin = 48;
constexpr int kLabelWidth = 150;

// Draws the report top to bottom on a 72-dpi page, so sizes are in points.
class ReportPainter {
public:
    // `width` is the x coordinate of the right edge, not the content width. Each text box is
    // therefore as wide as m_width minus its own left x.
    explicit ReportPainter(QPainter& painter, int width) : m_painter(painter), m_width(width) {}

    void header(const ReportPdf::Company& company, const QString& title) {
        int textLeft = kMargin;
        // Empty or unreadable logo bytes give a null image, so the header falls back to text
        // starting at the margin.
        const QImage logo = QImage::fromData(company.logo);
        if (!logo.isNull()) {
            // The logo is fitted into a 64-point box with its ratio kept. For example, a 200x100
            // logo becomes 64x32, and the text then starts at 48 + 64 + 16 = 128.
            const QImage scaled =
                logo.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            m_painter.drawImage(QPoint(kMargin, m_y), scaled);
            textLeft += scaled.width() + 16;
        }
        m_painter.setFont(font(16, true));
        m_painter.drawText(QRect(textLeft, m_y, m_width - textLeft, 24), Qt::AlignLeft,
                           company.name.isEmpty() ? QStringLiteral("Corvane") : company.name);
        m_painter.setFont(font(10, false));
        m_painter.drawText(QRect(textLeft, m_y + 26, m_width - textLeft, 16), Qt::AlignLeft,
                           company.email);
        // 84 points are reserved for the logo and company lines, whether or not a logo was drawn.
        m_y += 84;
        m_painter.setFont(font(20, true));
        m_painter.drawText(QRect(kMargin, m_y, m_width - kMargin, 30), Qt::AlignLeft, title);
        m_y += 40;
    }

    void section(const QString& title) {
        m_y += 10;
        m_painter.setFont(font(13, true));
        m_painter.drawText(QRect(kMargin, m_y, m_width - kMargin, 20), Qt::AlignLeft, title);
        m_y += 22;
        // The rule runs from the margin to the right edge, under the title.
        m_painter.drawLine(kMargin, m_y, m_width, m_y);
        m_y += 8;
    }

    void row(const QString& label, const QString& value) {
        m_painter.setFont(font(10, true));
        // Labels get a 150-point column, so values start at x = 48 + 150 = 198.
        m_painter.drawText(QRect(kMargin, m_y, kLabelWidth, 16), Qt::AlignLeft, label);
        m_painter.setFont(font(10, false));
        m_painter.drawText(QRect(kMargin + kLabelWidth, m_y, m_width - kMargin - kLabelWidth, 16),
                           Qt::AlignLeft, value.isEmpty() ? QStringLiteral("-") : value);
        m_y += 18;
    }

    void paragraph(const QString& text) {
        m_painter.setFont(font(10, false));
        // boundingRect measures the wrapped text with the same box and flags as drawText, so m_y
        // moves down by the height the text really took.
        const QRect area(kMargin, m_y, m_width - kMargin, 400);
        const QRect used = m_painter.boundingRect(area, Qt::TextWordWrap, text);
        m_painter.drawText(area, Qt::TextWordWrap, text);
        m_y += used.height() + 8;
    }

private:
    static QFont font(int points, bool bold) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(points);
        font.setBold(bold);
        return font;
    }

    QPainter& m_painter;
    int m_width;
    int m_y = kMargin;
};

// A missing key or a non-string value gives an empty string, which row() then shows as a dash.
QString text(const QJsonObject& visit, const char* key) {
    return visit.value(QLatin1String(key)).toString();
}

// A valid ISO date or date-time is shown as day/month/year and hours:minutes; text that does not
// parse is shown unchanged.
QString readableDate(const QString& isoDate) {
    const QDateTime date = QDateTime::fromString(isoDate, Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : isoDate;
}

} // namespace

QByteArray ReportPdf::render(const QJsonObject& visit, const Company& company) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in this block, and painter.end() finishes the PDF into
        // `bytes` before it is returned.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 72 dpi one device unit is one point, which matches the sizes ReportPainter uses.
        writer.setResolution(72);
        writer.setTitle(QStringLiteral("Rapport d'intervention %1").arg(text(visit, "id")));
        writer.setCreator(QStringLiteral("corvane-server"));
        QPainter painter(&writer);
        // The right edge is the page width minus the margin.
        const int width = writer.width() - kMargin;
        ReportPainter report(painter, width);
        report.header(company, QStringLiteral("Rapport d'intervention"));

        report.section(QStringLiteral("Visite"));
        report.row(QStringLiteral("Référence"), text(visit, "id"));
        report.row(QStringLiteral("Date"), readableDate(text(visit, "visit_date")));
        report.row(QStringLiteral("Intervention"), text(visit, "intervention_type"));

        report.section(QStringLiteral("Client"));
        report.row(QStringLiteral("Nom"), text(visit, "customer_name"));
        report.row(QStringLiteral("Identifiant"), text(visit, "customer_id"));
        // The location's name is preferred; without it, the location identifier is shown.
        report.row(QStringLiteral("Emplacement"), text(visit, "site_location_name").isEmpty()
                                                      ? text(visit, "site_location")
                                                      : text(visit, "site_location_name"));
        report.row(QStringLiteral("Signataire"), text(visit, "customer_signatory"));

        report.section(QStringLiteral("Machine"));
        report.row(QStringLiteral("N° de série"), text(visit, "machine_serial_number"));
        report.row(QStringLiteral("Type"), text(visit, "machine_type_name"));

        report.section(QStringLiteral("Technicien"));
        report.row(QStringLiteral("Nom"), text(visit, "technician_name"));

        report.section(QStringLiteral("Remarques"));
        report.paragraph(text(visit, "remarks").isEmpty() ? QStringLiteral("Aucune remarque.")
                                                          : text(visit, "remarks"));
        painter.end();
    }
    return bytes;
}
