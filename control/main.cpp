#include <cstdio>

int main() {
  std::puts("ORB: the program is not built yet.");
  return 0;
}
