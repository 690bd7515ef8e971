// Compiled as a backend's code is, with the one header the build names in
// ZIBBO_PROBE_HEADER. Whether it compiles is the test.
#include ZIBBO_PROBE_HEADER
