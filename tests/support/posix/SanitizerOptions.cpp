/// The sanitizer guesses the bounds of a loaded library's thread-local block from its address. Now and then it guesses
/// wrongly, and the leak check at the end of the program crashes.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
