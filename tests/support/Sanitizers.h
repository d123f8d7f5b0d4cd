#pragma once

// AddressSanitizer makes every stack frame several times larger and does not
// follow an exception unwinding a very deep stack on a thread with a huge
// stack (it reports false stack overflows there). Tests of the deepest
// recursion skip themselves in such builds.
#if defined(__SANITIZE_ADDRESS__)
#define LUMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef LUMORA_ADDRESS_SANITIZER
constexpr bool AddressSanitizerBuild = true;
#else
constexpr bool AddressSanitizerBuild = false;
#endif
