#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace Quenvar {

/// Children one below another, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace Quenvar
