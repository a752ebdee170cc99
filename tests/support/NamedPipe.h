#pragma once

// A named pipe made at a path for one test. While it lives, a helper thread
// looks now and then whether a reader waits on the pipe and frees it: code
// that waits on the pipe for ever fails the test (FreedAWaiter) instead of
// hanging it. The first look comes after a second, when code that only
// glances at the pipe is long done with it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class NamedPipe {
public:
    explicit NamedPipe(std::string path) : m_path(std::move(path))
    {
        if (::mkfifo(m_path.c_str(), 0600) != 0)
            ADD_FAILURE() << "no named pipe at " << m_path;
        m_thread = std::thread([this]() { Release(); });
    }
    ~NamedPipe()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    // A reader was found waiting on the pipe (and freed).
    bool FreedAWaiter() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bFreed;
    }

private:
    void Release()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto pause = std::chrono::milliseconds(1000);
        while (!m_wake.wait_for(lock, pause, [this]() { return m_bStop; })) {
            pause = std::chrono::milliseconds(200);
            // A writer that does not wait opens only while a reader has the
            // pipe open, and frees a reader waiting for a writer.
            int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_bFreed = true;
                ::close(fd);
            }
            // Read and write at once: frees a waiting writer.
            fd = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }

    std::string m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    bool m_bFreed = false;
    std::thread m_thread;
};
