#include <cstdio>

int main()
{
    std::puts("Gorvane: the game model is built; the game window does not exist yet.");
    return 0;
}
