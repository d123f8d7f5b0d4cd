#pragma once

#include <cstddef>
#include <functional>

namespace script {

// The stack hosts give the thread that runs a script: some 850,000 nested
// calls of a small routine, more than compiled code on an 8 MB stack. Larger
// would let endless recursion run longer before its "Stack overflow", and
// unwinding from it takes about 3 us per nested call.
constexpr size_t ScriptStackSize = size_t(256) << 20;

// Runs `work` on a new thread whose stack reserves `bytes`, waits for it and
// rethrows what it threw. Deep script recursion needs more stack than a
// thread usually has; reserving costs address space only, the pages are
// committed as the recursion touches them.
void runWithStack(size_t bytes, const std::function<void()> &work);

// How many bytes of stack lie below the caller's frame on this thread, as
// far as the system tells; 0 where it cannot.
size_t nativeStackLeft();

} // namespace script
