#pragma once

#include <iosfwd>

namespace tandrel {

class Driver;

// Reads one command a line and answers each with one line of JSON. At `quit`, or at the end of the input, it
// quits the game in the ordinary way.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace tandrel
