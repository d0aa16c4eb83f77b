#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace drive {

class Driver;

/// Carries out one line of a script; `tree` prints to `out`. Throws when the line fails or makes no sense.
void runCommand(Driver& driver, std::string_view line, std::ostream& out);

/// Runs a script to its end. At the first failure it prints the line and the tree, saves a screenshot and gives false.
bool runScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out);

/// One line on each command.
std::string describeCommands();

}  // namespace drive
