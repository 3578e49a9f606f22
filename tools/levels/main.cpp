/*
 * Passes the arguments after the program name on and returns the tool's status.
 */
#include <iostream>

#include "levels/levels_tool.h"

int main(int argc, char** argv) {
  return tandrel::RunLevelsTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
