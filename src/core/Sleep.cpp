/*
 * Suspends the thread with nanosleep, split into seconds and nanoseconds: 1500 becomes 1 s and
 * 500000000 ns.
 */
#include "core/Sleep.h"

#include <cerrno>
#include <ctime>

namespace Sleep {

void sleep(unsigned long milliseconds)
{
    if (milliseconds == 0)
        return;
    struct timespec request;
    request.tv_sec = static_cast<time_t>(milliseconds / 1000);
    request.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    struct timespec remaining;
    // Going on with the remaining time keeps a signal from shortening the wait; other errors end
    // it.
    while (nanosleep(&request, &remaining) != 0 && errno == EINTR)
        request = remaining;
}

} // namespace Sleep
