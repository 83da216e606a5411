#include "support/AllocationCounter.h"

#include "support/Allocations.h"

// The test program replaces operator new once, in Allocations.cpp; this reads that tally. Only
// differences are ever asked for, so counting from this thread's first call is enough.
std::int64_t Quenvar::AllocationsOnThisThread() {
    thread_local const AllocationCounter sinceFirstCall;
    return std::int64_t(sinceFirstCall.Count());
}
