// A real shared library for the library-probe tests.
extern "C" int quandrelProbe() { return 42; }
