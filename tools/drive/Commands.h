#pragma once

#include <string>
#include <string_view>

namespace tavik {

class Driver;

/// Carries out one line of a script and returns what it prints. Throws `DriveError`.
std::string RunCommand(Driver& driver, std::string_view line);
/// The commands, one a line.
std::string DescribeCommands();

}  // namespace tavik
