/*
 * Shows the pane body's pages one at a time in a QStackedLayout. The loading page and the content
 * stay in the stack. showFailure builds a new failure page for each failure, and showPage removes
 * it once another page is shown. m_page records the page that was asked for, so content set during
 * a load comes forward only when the content page is current. Retry buttons call back into this
 * view, so m_retry is read at click time.
 */
#include "core/widgets/load_state_view.h"

#include "core/connection_error.h"
#include "core/widgets/connection_error_widget.h"
#include "core/widgets/error_view.h"
#include "core/widgets/spinner.h"

#include <QStackedLayout>
#include <QVBoxLayout>

LoadStateView::LoadStateView(QWidget* parent) : QWidget(parent) {
    m_stack = new QStackedLayout(this);
    m_loading = new QWidget(this);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    auto* centre = new QVBoxLayout(m_loading);
    centre->addWidget(new Spinner(m_loading), 0, Qt::AlignCenter);
    m_stack->addWidget(m_loading);
    // The default factory makes an unparented ErrorView, which showPage then adds to the stack.
    m_errorViewFactory = [](const QString& text, std::function<void()> retry) -> QWidget* {
        return new ErrorView(text, std::move(retry));
    };
}

void LoadStateView::setContent(QWidget* content) {
    if (m_content) {
        m_stack->removeWidget(m_content);
        // The replaced content is removed from the stack and deleted later, not at once.
        m_content->deleteLater();
    }
    m_content = content;
    m_stack->addWidget(m_content);
    // Content set while the loading or a failure page is current stays hidden until showContent.
    if (m_page == Page::content) {
        m_stack->setCurrentWidget(m_content);
    }
}

void LoadStateView::setRetry(std::function<void()> retry) {
    m_retry = std::move(retry);
}

void LoadStateView::setErrorViewFactory(ErrorViewFactory factory) {
    m_errorViewFactory = std::move(factory);
}

void LoadStateView::showLoading() {
    showPage(Page::loading, m_loading);
}

void LoadStateView::showContent() {
    showPage(Page::content, m_content);
}

void LoadStateView::showFailure(const std::exception_ptr& error, const QString& text) {
    // Retry goes through this view so that a later setRetry still applies.
    auto retry = [this] { runRetry(); };
    // A connection failure gets the shared ConnectionErrorWidget; any other failure goes to the
    // pane's factory.
    if (isConnectionError(error)) {
        showPage(Page::connectionError, ConnectionErrorWidget::fromError(error, retry));
    } else {
        showPage(Page::error, m_errorViewFactory(text, retry));
    }
}

QWidget* LoadStateView::currentView() const {
    return m_stack->currentWidget();
}

void LoadStateView::showPage(Page page, QWidget* view) {
    m_page = page;
    // A failure view lives only while it is shown.
    if (m_failure && m_failure != view) {
        m_stack->removeWidget(m_failure);
        m_failure->deleteLater();
        m_failure = nullptr;
    }
    if (page == Page::connectionError || page == Page::error) {
        m_failure = view;
        m_stack->addWidget(view);
    }
    // showContent before any setContent passes null: the stack keeps its current widget while
    // m_page already says content.
    if (view) {
        m_stack->setCurrentWidget(view);
    }
}

void LoadStateView::runRetry() const {
    if (m_retry) {
        m_retry();
    }
}
