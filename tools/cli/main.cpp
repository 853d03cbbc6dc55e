#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: pennantry-cli <command> [options]\n");
        return 2;
    }
    std::fprintf(stderr, "pennantry-cli: unknown command '%s'\n", argv[1]);
    return 2;
}
