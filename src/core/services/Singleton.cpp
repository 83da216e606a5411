/*
 * Names types and writes the log lines for `Singleton::Instance`, outside the template so that its
 * users need neither the logger nor the demangler.
 */
#include "core/services/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"

namespace Quenvar::Music::SingletonLog {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with `free`, not
    // `delete`.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    // The bare class name, as the object's name shows it.
    if (auto colons = name.rfind("::"); colons != name.npos) name.erase(0, colons + 2);
    return name;
}

// Only logs: `Instance` then carries on with the first one found.
void TooMany() {
    Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the scene might fix it.");
}

void Created(const std::string& typeName, const SceneObject& object) {
    Log::Info(
        "[Singleton] An instance of {} is needed in the scene, so '{}' was created and kept across scene "
        "loads.",
        typeName, object.Name());
}

// Logged when `Instance` finds the component in a scene; later calls return the kept reference
// before reaching this.
void Reused(const SceneObject& object) {
    Log::Info("[Singleton] Using instance already created: {}", object.Name());
}

}  // namespace Quenvar::Music::SingletonLog
