#pragma once

#include "standin/host/layout/Nodes.h"

namespace sample {

/// A closed path of four smooth points that fills the box: at its top, right, bottom and left.
standin::Node* AddOval(standin::Node* parent, const LXRect& box);
/// Turns the item about the centre of its box.
void Rotate(standin::Node* item, LXReal degrees);

} // namespace sample
