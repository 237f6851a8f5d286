// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FolderLister: reads a folder on a thread of its own and hands its entries to
// the GUI thread in small batches, one batch per turn of the event loop, so a
// folder that takes long to read (a slow network mount, 100,000 entries) never
// stops the window: it stays responsive and shows the entries as they come.
//
// Starting a new listing drops the one running; its thread stops at the next
// entry. The lister waits for its threads only when it is destroyed.

#include <QObject>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "qtcommon/folderentry.h"

namespace qtcommon {

class FolderLister final : public QObject {
    Q_OBJECT
  public:
    explicit FolderLister(QObject* parent = nullptr);
    ~FolderLister() override;

    // Lists `folder`: its sub-folders and the files whose shown names match
    // one of the wildcard `patterns` ("*.txt", letters in any case; "*.*" and
    // "*" match every name, also one without a dot); names starting with "."
    // only when `hidden`.
    void start(const std::filesystem::path& folder, const QStringList& patterns, bool hidden);
    // Drops the running listing: no more batches come from it.
    void stop();
    bool busy() const noexcept { return static_cast<bool>(m_job); }

  signals:
    void entriesReady(const std::vector<qtcommon::FolderEntry>& batch);
    // The listing is complete; `readable` is false when the folder could not
    // be read (gone, or no permission).
    void finished(bool readable);

  private:
    struct Job;
    void deliver(const std::shared_ptr<Job>& job);
    void reapThreads();

    std::shared_ptr<Job> m_job;
    std::vector<std::pair<std::thread, std::shared_ptr<Job>>> m_threads;
};

// True when `text` matches one of `patterns` as FolderLister::start() matches
// file names.
bool matchesPatterns(const QString& text, const QStringList& patterns);

}  // namespace qtcommon
