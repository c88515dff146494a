// A shared library that loads but exports none of the functions of a control library.
extern "C" int probe_answer() { return 42; }
