#include "common/BackgroundRun.h"

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent), m_progress(std::make_shared<parallel::Progress>()) {
    m_ticker.setInterval(100);
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        if (m_onProgress) m_onProgress();
    });
}

BackgroundRun::~BackgroundRun() {
    m_onFinished = nullptr;
    m_onProgress = nullptr;
    if (m_worker.joinable()) {
        m_progress->cancel = true;
        m_worker.join();
    }
}

void BackgroundRun::start(std::function<void(parallel::Progress&)> work, std::function<void()> onProgress,
                          std::function<void(bool cancelled)> onFinished) {
    if (isRunning()) cancel();
    m_progress = std::make_shared<parallel::Progress>();
    m_onProgress = std::move(onProgress);
    m_onFinished = std::move(onFinished);
    const quint64 generation = ++m_generation;
    auto progress = m_progress;
    m_worker = std::thread([this, progress, generation, work = std::move(work)] {
        // A run behind the screen leaves the screen's thread a core of its own.
        parallel::runBesideTheScreen([&] { work(*progress); });
        // Queued to this object's thread; it is dropped with the object if the
        // owner goes first (the destructor joins before the object dies).
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation && m_worker.joinable()) finish();
            },
            Qt::QueuedConnection);
    });
    m_ticker.start();
}

void BackgroundRun::cancel() {
    if (!isRunning()) return;
    m_progress->cancel = true;
    finish();
}

void BackgroundRun::finish() {
    m_worker.join();
    m_ticker.stop();
    const bool cancelled = m_progress->cancelled();
    auto onFinished = std::move(m_onFinished);
    m_onFinished = nullptr;
    m_onProgress = nullptr;
    if (onFinished) onFinished(cancelled);
}
