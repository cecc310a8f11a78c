// Linked into every sanitized program that uses the platform, so that the leak check reports our leaks and
// only those, however the program is started.

// Neither library calls back into our code, so these match nothing that we allocate.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"  // It links its patterns by offsets, which the check cannot follow.
         "leak:libdbus-1.so\n";     // SDL never shuts it down, since others may be using it.
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The graphics drivers keep caches for the life of the process, which would look lost once SDL had unloaded
// the code that points to them.
extern "C" int dlclose(void*) { return 0; }
