#include <cstdio>

int main() {
    std::puts("gunsim " GUNSIM_VERSION);
    return 0;
}
