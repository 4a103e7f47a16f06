// The helper thread of WriteBehind: one queue of open files, committed in order.
#include "platform/write_behind.h"

#include "platform/read_cache.h"

#include <QDebug>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace WriteBehind {

namespace {

// Commits replaced files on a helper thread and gathers the failures for whoever settles.
// commitLater() passes ownership of a file to the one Committer, whose thread commits it outside
// the lock; settle() waits for the pending count to reach zero, then reports the failures on its
// own thread. One mutex guards the queue, count and flags, and one condition variable serves both
// the helper and the settling threads.
struct Failure
{
    QString path;
    QString error;
};

class Committer
{
public:
    ~Committer()
    {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            // Stopping overrides a hold, and run() still empties the queue before it returns, so
            // the join waits for the remaining commits.
            m_stopping = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void start()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }

    void add(std::unique_ptr<QSaveFile> file)
    {
        // Called before the lock is taken here, since start() locks the same non-recursive mutex.
        start();
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_queue.push_back(std::move(file));
            ++m_pending;
        }
        m_changed.notify_all();
    }

    QList<Failure> settle()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        // Waits on the count, not the queue: a file being committed has already left the queue.
        m_changed.wait(guard, [this] { return m_pending == 0; });
        QList<Failure> failed;
        // Taking the list empties it, so each failure is reported once.
        failed.swap(m_failed);
        return failed;
    }

    void hold(bool held)
    {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_held = held;
        }
        m_changed.notify_all();
    }

    std::function<void(const QString &, const QString &)> report;

private:
    void run()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        for (;;) {
            m_changed.wait(guard, [this] { return m_stopping || (!m_queue.empty() && !m_held); });
            if (m_queue.empty())
                return;
            std::unique_ptr<QSaveFile> file = std::move(m_queue.front());
            m_queue.pop_front();
            // The disk wait happens unlocked, so add() can queue more files meanwhile.
            guard.unlock();
            const QString path = file->fileName();
            const bool committed = file->commit();
            const QString error = committed ? QString() : file->errorString();
            // Destroyed before the count drops, so no file object is left when settle() returns.
            file.reset();
            guard.lock();
            if (!committed)
                m_failed.append({path, error});
            --m_pending;
            m_changed.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<QSaveFile>> m_queue;
    int m_pending = 0; // handed over and not yet committed
    QList<Failure> m_failed;
    bool m_held = false;
    bool m_stopping = false;
    std::thread m_thread;
};

Committer &committer()
{
    static Committer one;
    return one;
}

} // namespace

void start()
{
    committer().start();
}

bool wanted(const QString &path)
{
    return ReadCache::inOpening() && QFileInfo(path).isFile();
}

void commitLater(std::unique_ptr<QSaveFile> file)
{
    // The file is used on the helper thread from now on; it takes part in no events.
    file->moveToThread(nullptr);
    committer().add(std::move(file));
}

void settle()
{
    const QList<Failure> failed = committer().settle();
    // The lock is no longer held here, so the report may itself hand over another file.
    for (const Failure &f : failed) {
        if (committer().report)
            committer().report(f.path, f.error);
        else
            qWarning("could not save %s: %s", qPrintable(f.path), qPrintable(f.error));
    }
}

// While held with a file pending, settle() cannot return; release the hold first or from another
// thread.
void holdForTest(bool held)
{
    committer().hold(held);
}

void setFailureReport(std::function<void(const QString &path, const QString &error)> report)
{
    committer().report = std::move(report);
}

} // namespace WriteBehind

