#pragma once

// Turns a call that never returns into a failure: unless released within the
// given time, it ends the test program with a message. Released at once by
// its destructor, so a call that returns costs no waiting.

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

class Watchdog
{
public:
    Watchdog(int ms, const char* what)
        : m_what(what)
        , m_thread([this, ms] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_released.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_done; })) {
                std::fprintf(stderr, "FAIL!  : %s did not return within %d ms\n", m_what.c_str(), ms);
                std::fflush(stderr);
                _exit(1);
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_released.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::string m_what;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_done = false;
    std::thread m_thread;
};
