// Exits 0 only when run with no arguments, since argc is then 1.
int Twice(int x) { return 2 * x; }

int main(int argc, char**) { return Twice(argc) == 2 ? 0 : 1; }
