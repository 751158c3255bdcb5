#pragma once
// The boxes of the protection form and of its twin, the diagnosis and treatment form: the same
// fields, labels, lists and columns; only the names of the product and quantity boxes differ.
#include <string>
#include <vector>

#include "platform/forms/bound_boxes.h"

namespace farmdb {

std::vector<forms::BoxDecl> ProtectionBoxes(const std::string& materialName,
                                            const std::string& materialQty);

}  // namespace farmdb
