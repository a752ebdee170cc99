#pragma once

// Symbols that leave a shared library. Everything else is hidden.
#define PLATFORM_API __attribute__((visibility("default")))
