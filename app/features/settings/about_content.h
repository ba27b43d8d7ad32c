#pragma once

#include "core/widgets/pane_context.h"

#include <QWidget>

class PaneHeader;

// The About pane: this application's texts in the shared About view, and the support
// address from the settings.
class AboutContent : public QWidget, public PaneContextFollower {
    Q_OBJECT
public:
    static constexpr const char* supportEmailKey = "SUPPORT_EMAIL";
    static constexpr const char* defaultSupportEmail = "support@corvane.fr";

    explicit AboutContent(PaneContext context, QWidget* parent = nullptr);

    void setPaneContext(const PaneContext& context) override;
    static QString supportEmail();

private:
    PaneHeader* m_header;
};

// The "/about" page: the About pane on its own, without a menu button.
class AboutScreen : public QWidget {
    Q_OBJECT
public:
    explicit AboutScreen(QWidget* parent = nullptr);
};
