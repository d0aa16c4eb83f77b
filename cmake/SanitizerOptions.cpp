// Linked into every sanitized program.

// The system's libraries leave a little of libdbus's memory behind when they ask for a bus that is not there.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The leak check guesses where a loaded library keeps its thread-local data, and now and then crashes on a wrong guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
