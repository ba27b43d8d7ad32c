/*
 * Implements the pane base. The constructor puts the header above the body and wires both the
 * refresh button and the body's Retry to reload. reload starts runLoad without waiting. runLoad
 * bumps a generation counter, resets the state, shows the spinner and awaits the derived load().
 * Only if the pane still exists and no newer load has started does it then record the failure or
 * show the content, and emit loadFinished.
 */
#include "core/widgets/data_pane.h"

#include "core/async.h"
#include "core/connection_error.h"
#include "core/logging.h"
#include "core/widgets/load_state_view.h"
#include "core/widgets/pane_header.h"

#include <QPointer>
#include <QVBoxLayout>

DataPane::DataPane(const QString& title, const PaneContext& context, QWidget* parent)
    : QWidget(parent), m_header(new PaneHeader(title, context, this)),
      m_body(new LoadStateView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    // Stretch factor 1 gives the body all the height the header does not take.
    layout->addWidget(m_body, 1);
    connect(m_header, &PaneHeader::refreshRequested, this, &DataPane::reload);
    m_body->setRetry([this] { reload(); });
}

void DataPane::setPaneContext(const PaneContext& context) {
    m_header->setPaneContext(context);
}

void DataPane::setContent(QWidget* content) {
    m_body->setContent(content);
}

void DataPane::reload() {
    startDetached(runLoad(), lcUi, "loading a pane");
}

QCoro::Task<> DataPane::runLoad() {
    QPointer<DataPane> self(this);
    // Each load takes a new number. If refresh is pressed twice, the first load finishes seeing 1
    // != 2 and leaves the state to the second.
    const int generation = ++m_generation;
    m_loading = true;
    m_error = nullptr;
    m_errorText.reset();
    m_body->showLoading();

    std::exception_ptr failure;
    try {
        co_await load();
    } catch (...) {
        failure = std::current_exception();
    }
    // self is tested first, so m_generation is never read on a pane destroyed during the await.
    if (!self || generation != m_generation) {
        co_return;
    }
    m_loading = false;
    if (failure) {
        m_error = failure;
        m_errorText = ::errorText(failure);
        m_body->showFailure(m_error, *m_errorText);
    } else {
        m_body->showContent();
    }
    Q_EMIT loadFinished();
}
