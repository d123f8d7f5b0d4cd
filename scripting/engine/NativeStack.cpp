/*
 * Runs a callable to its end on a thread with a stack of the requested size, and measures how much
 * stack the current thread has left. Each platform branch starts the thread with its own system
 * calls, but both pass a StackJob that carries the work in and an exception out. The starting
 * thread blocks until the work is done, so to its caller runWithStack behaves like a plain call.
 */
#include "scripting/engine/NativeStack.h"

#include <exception>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace script {

namespace {

// Lives on the stack of runWithStack and merely points at the work. That holds because
// runWithStack does not return before the thread has ended.
struct StackJob {
    const std::function<void()> *work;
    std::exception_ptr error;

    void run()
    {
        try {
            (*work)();
        } catch (...) {
            // An exception that left the thread's entry function would terminate the process, so
            // it is kept for the waiting thread to rethrow.
            error = std::current_exception();
        }
    }
};

const char *frameAddress()
{
    return static_cast<const char *>(__builtin_frame_address(0));
}

} // namespace

#if defined(_WIN32)

// std::thread cannot choose its stack; _beginthreadex can, and with
// STACK_SIZE_PARAM_IS_A_RESERVATION the size is reserved, not committed.
void runWithStack(size_t bytes, const std::function<void()> &work)
{
    StackJob job{&work, nullptr};
    auto entry = [](void *argument) -> unsigned {
        static_cast<StackJob *>(argument)->run();
        return 0;
    };
    const uintptr_t handle =
        _beginthreadex(nullptr, unsigned(bytes), entry, &job, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    // _beginthreadex reports failure as 0 and leaves the reason in errno.
    if (handle == 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a thread");
    WaitForSingleObject(reinterpret_cast<HANDLE>(handle), INFINITE);
    CloseHandle(reinterpret_cast<HANDLE>(handle));
    if (job.error)
        std::rethrow_exception(job.error);
}

size_t nativeStackLeft()
{
    ULONG_PTR low = 0, high = 0;
    GetCurrentThreadStackLimits(&low, &high);
    const auto here = reinterpret_cast<ULONG_PTR>(frameAddress());
    return here > low ? size_t(here - low) : 0;
}

#else

void runWithStack(size_t bytes, const std::function<void()> &work)
{
    StackJob job{&work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // The pthread calls return their error code instead of setting errno. A refused size skips the
    // thread's creation and ends in the same throw.
    int failure = pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    if (failure == 0) {
        failure = pthread_create(
            &thread, &attributes,
            [](void *argument) -> void * {
                static_cast<StackJob *>(argument)->run();
                return nullptr;
            },
            &job);
    }
    pthread_attr_destroy(&attributes);
    if (failure != 0)
        throw std::system_error(failure, std::generic_category(), "cannot start a thread");
    // error may be read without a lock only after the join, which makes the thread's writes
    // visible here.
    pthread_join(thread, nullptr);
    if (job.error)
        std::rethrow_exception(job.error);
}

size_t nativeStackLeft()
{
    const char *low = nullptr;
#if defined(__APPLE__)
    const pthread_t self = pthread_self();
    // This call gives the highest address of the stack, so the size is subtracted;
    // pthread_attr_getstack below gives the lowest one directly.
    low = static_cast<const char *>(pthread_get_stackaddr_np(self)) - pthread_get_stacksize_np(self);
#elif defined(__linux__)
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    void *address = nullptr;
    size_t size = 0;
    if (pthread_attr_getstack(&attributes, &address, &size) == 0)
        low = static_cast<const char *>(address);
    pthread_attr_destroy(&attributes);
#endif
    const char *here = frameAddress();
    // low is still null where neither branch applies or the query failed, and the answer is then
    // 0.
    return low && here > low ? size_t(here - low) : 0;
}

#endif

} // namespace script
