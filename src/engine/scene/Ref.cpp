#include "engine/scene/Ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <vector>

namespace Quenvar {
namespace {

std::vector<Tracked*> retired;

}  // namespace

Tracked::Life* Tracked::freeLives = nullptr;

Tracked::Tracked() {
    // Never freed: a handle in a static may still be checked while the process exits.
    static auto& lives = *new std::deque<Life>;
    life = freeLives ? std::exchange(freeLives, freeLives->nextFree) : &lives.emplace_back();
}

Tracked::~Tracked() {
    *life = {life->generation + 1, false, freeLives};
    freeLives = life;
}

Owner Owner::Forever() {
    static constexpr Tracked::Life Endless;
    Owner owner;
    owner.life = &Endless;
    return owner;
}

void ThrowNullRef(const char* mangledType) {
    std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(mangledType, nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(fmt::format("used a null handle ({}): it was never found, or has been destroyed",
                                       type ? type.get() : mangledType));
}

void Retire(Tracked* thing) {
    thing->Expire();
    retired.push_back(thing);
}

void FreeRetired() {
    // By index: a destructor may retire more.
    for (std::size_t i = 0; i < retired.size(); ++i) delete retired[i];
    retired.clear();
}

}  // namespace Quenvar
