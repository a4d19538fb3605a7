#pragma once

// The coroutine library under one name, platform::co. The web build's libc++ (LLVM 14) still
// keeps it in <experimental/coroutine>; every other toolchain we build with has <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::co
#else
#include <experimental/coroutine>
namespace platform::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::co
#endif
