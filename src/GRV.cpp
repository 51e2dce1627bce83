// The program's main block.
#include "forms/gorvane.h"

int main(int argc, char **argv) { return LancerGorvane(argc, argv); }
