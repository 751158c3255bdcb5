#pragma once
// The order in which the parts of a shown text are drawn, as a right-to-left window lays the
// text out.
#include <string>
#include <vector>

namespace guitest {

// The folders and the file name of a path, in their order.
std::vector<std::string> PathParts(const std::string& path);

// The folders and the file name of the path, in the order in which they are drawn from the
// left when the text that shows the path (with whatever marks around or inside it) is laid out
// on one line of a right-to-left paragraph, as the program's windows lay it out. A part the
// text does not show makes the answer "<path> not shown".
std::vector<std::string> PathPartsFromTheLeft(const std::string& shown, const std::string& path);

}  // namespace guitest
