// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/folderlister.h"

#include <QCollator>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>

#include "common/gbk.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {
namespace fs = std::filesystem;

namespace {

// Entries handed over per turn of the event loop, and read before the thread
// hands them over.
constexpr std::size_t kBatch = 2000;
constexpr std::size_t kReadAhead = 256;

// "*.*" stands for every file, as on the systems the filters come from.
QList<QRegularExpression> wildcards(const QStringList& patterns) {
    QList<QRegularExpression> expressions;
    for (const QString& pattern : patterns) {
        const QString p = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
        expressions << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                          QRegularExpression::CaseInsensitiveOption);
    }
    return expressions;
}

bool matchesAny(const QString& text, const QList<QRegularExpression>& expressions) {
    return std::any_of(expressions.begin(), expressions.end(),
                       [&](const QRegularExpression& e) { return e.match(text).hasMatch(); });
}

}  // namespace

bool matchesPatterns(const QString& text, const QStringList& patterns) {
    return matchesAny(text, wildcards(patterns));
}

struct FolderLister::Job {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> threadDone{false};
    std::mutex mutex;
    std::vector<FolderEntry> ready;  // read, not yet handed over
    bool complete = false;
    bool readable = true;
    bool delivering = false;  // a hand-over is on its way to the GUI thread
};

FolderLister::FolderLister(QObject* parent) : QObject(parent) {}

FolderLister::~FolderLister() {
    stop();
    for (auto& [thread, job] : m_threads) thread.join();
}

void FolderLister::stop() {
    if (m_job)
        m_job->cancelled = true;
    m_job.reset();
}

void FolderLister::reapThreads() {
    std::erase_if(m_threads, [](auto& t) {
        if (!t.second->threadDone)
            return false;
        t.first.join();
        return true;
    });
}

void FolderLister::start(const fs::path& folder, const QStringList& patterns, bool hidden) {
    stop();
    reapThreads();
    auto job = std::make_shared<Job>();
    m_job = job;
    // Posts a hand-over unless one is already on its way; called with the
    // job's mutex held.
    auto notify = [this, job] {
        if (job->delivering)
            return;
        job->delivering = true;
        QMetaObject::invokeMethod(
            this, [this, job] { deliver(job); }, Qt::QueuedConnection);
    };
    std::thread thread([job, folder, patterns, hidden, notify] {
        const QList<QRegularExpression> expressions = wildcards(patterns);
        const QCollator collator = nameCollator();
        std::vector<FolderEntry> read;
        const auto handOver = [&] {
            const std::lock_guard lock(job->mutex);
            std::move(read.begin(), read.end(), std::back_inserter(job->ready));
            read.clear();
            notify();
        };
        std::error_code ec;
        fs::directory_iterator it(folder, ec);
        const bool readable = !ec;
        for (; !ec && it != fs::directory_iterator() && !job->cancelled; it.increment(ec)) {
            std::string name = it->path().filename().native();
            if (!hidden && name.starts_with('.'))
                continue;
            FolderEntry entry = readFolderEntry(folder, name, collator);
            if (!entry.folder && !matchesAny(entry.text, expressions))
                continue;
            read.push_back(std::move(entry));
            if (read.size() >= kReadAhead)
                handOver();
        }
        {
            const std::lock_guard lock(job->mutex);
            std::move(read.begin(), read.end(), std::back_inserter(job->ready));
            job->complete = true;
            job->readable = readable;
            notify();
        }
        job->threadDone = true;
    });
    m_threads.emplace_back(std::move(thread), job);
}

void FolderLister::deliver(const std::shared_ptr<Job>& job) {
    if (job != m_job)
        return;
    std::vector<FolderEntry> batch;
    bool more = false, complete = false, readable = true;
    {
        const std::lock_guard lock(job->mutex);
        const std::size_t n = std::min(kBatch, job->ready.size());
        batch.assign(std::make_move_iterator(job->ready.begin()),
                     std::make_move_iterator(job->ready.begin() + static_cast<std::ptrdiff_t>(n)));
        job->ready.erase(job->ready.begin(), job->ready.begin() + static_cast<std::ptrdiff_t>(n));
        more = !job->ready.empty();
        complete = job->complete && !more;
        readable = job->readable;
        job->delivering = more;
    }
    // The rest after the next turn of the event loop, so timers and input
    // are served between batches.
    if (more)
        QTimer::singleShot(0, this, [this, job] { deliver(job); });
    if (!batch.empty())
        emit entriesReady(batch);
    if (complete && job == m_job) {
        m_job.reset();
        emit finished(readable);
    }
}

}  // namespace qtcommon
