#pragma once

/// Random picks for looks alone: which music note rises, which way a spark flies. They draw from their
/// own numbers, so a seeded game's lanes and gifts come out the same whatever the effects did.
namespace Quenvar::Music::EffectRandom {

/// A whole number from `min` up to but not including `end`; `min` when there is none.
int Range(int min, int end);

}  // namespace Quenvar::Music::EffectRandom
