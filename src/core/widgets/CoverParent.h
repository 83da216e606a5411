#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Quenvar::Music {

/// Sizes a picture to cover its parent's whole rectangle with its proportions kept, centred, so what
/// spills over is cut evenly: a full-screen background drawn for the reference shape stays round on a
/// taller or a wider window, rather than stretched. Follows the parent as the window changes size.
///
///     <Object name="Background"><Image style="picture"
///     sprite="Sprites/Loading/background"/><CoverParent/></Object>
class CoverParent : public Component {
public:
    CoverParent();

    /// Fits now, whatever was fitted before.
    void Fit();

protected:
    void Start() override;
    void LateUpdate(float deltaTime) override;

private:
    Vec2 covered;
};

}  // namespace Quenvar::Music
