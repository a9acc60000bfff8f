#pragma once

// Blocks the calling thread for a time, resuming after interruptions by
// signals; only for threads other than the GUI thread.

namespace Sleep {

// Returns at once for 0.
void sleep(unsigned long milliseconds);

} // namespace Sleep
