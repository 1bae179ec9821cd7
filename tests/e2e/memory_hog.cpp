// The end-to-end tests' memory hog: it takes memory a mebibyte at a time, touching every page, until
// the kernel ends it; given all it asks for (1 GiB), it waits to be ended.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

int main() {
  for (int i = 0; i < 1024; ++i) {
    void* block = std::malloc(1 << 20);
    if (!block) break;
    std::memset(block, i & 0xff, 1 << 20);
  }
  pause();
  return 0;
}
