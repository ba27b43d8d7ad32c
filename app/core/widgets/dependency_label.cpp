/*
 * Builds a one-line reference whose look follows DependencyState: the plain name; the name struck
 * through in grey, followed by a bin icon; or an italic grey "--" instead of the name.
 */
#include "core/widgets/dependency_label.h"

#include "core/theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
const QColor grey400(0xBD, 0xBD, 0xBD);
}

DependencyLabel::DependencyLabel(const QString& name, DependencyState state, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("dependencyName"));
    layout->addWidget(text);
    switch (state) {
    case DependencyState::active:
        text->setText(name);
        break;
    case DependencyState::deleted: {
        text->setText(name);
        QFont struck = text->font();
        struck.setStrikeOut(true);
        text->setFont(struck);
        text->setStyleSheet(QStringLiteral("color: grey;"));
        auto* bin = Icons::label(MaterialIcon::deleteOutline, grey400, 16, this);
        bin->setObjectName(QStringLiteral("binIcon"));
        layout->addWidget(bin);
        break;
    }
    case DependencyState::unknown: {
        // For an unknown reference the given name is not shown at all.
        text->setText(QStringLiteral("--"));
        QFont italic = text->font();
        italic.setItalic(true);
        text->setFont(italic);
        text->setStyleSheet(QStringLiteral("color: %1;").arg(grey400.name()));
        break;
    }
    }
    // The stretch keeps the text and the icon packed at the left when the label is wider than they
    // are.
    layout->addStretch();
}
