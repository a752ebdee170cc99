// A library for the load-by-name tests: libqel_loadtest.so beside the tests.

extern "C" __attribute__((visibility("default"))) int QelLoadTestAnswer() { return 42; }
