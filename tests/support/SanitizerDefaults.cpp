// Allocations that system libraries keep for the life of the process are not ours to free;
// without this every widget test fails the leak check on fontconfig's caches.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
