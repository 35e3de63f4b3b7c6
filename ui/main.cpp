#include <cstdio>

int main()
{
    std::puts("Skerrow: the game core is built; there is no window yet.");
    return 0;
}
