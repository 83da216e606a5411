#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace Quenvar {

/// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace Quenvar
