// Overflows a signed integer once. In a sanitizer build the report must end the program with a
// failure, so that a test which causes such a report fails too.
#include <climits>
#include <cstdio>

int main(int argc, char**) {
  int total = INT_MAX;
  total += argc;
  std::printf("carried on after undefined behaviour: %d\n", total);
  return 0;
}
