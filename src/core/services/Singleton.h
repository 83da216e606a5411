#pragma once

#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music {

namespace SingletonLog {
/// The readable name of a type, for the log lines below.
std::string TypeName(const std::type_info& type);
void TooMany();
void Created(const std::string& typeName, const SceneObject& object);
void Reused(const SceneObject& object);
}  // namespace SingletonLog

/// The base of a component that exists once and lives across scene loads. `Instance` takes the one in the
/// scene, or makes one on an object of its own when there is none.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        std::lock_guard hold(lock);
        if (instance) return instance;
        std::vector<Ref<T>> found;
        for (Scene* scene : Scene::All())
            for (SceneObject* root : scene->Roots()) root->template GetAllInChildren<T>(found);
        if (found.size() > 1) {
            SingletonLog::TooMany();
            instance = found.front();
        } else if (found.empty()) {
            std::string name = SingletonLog::TypeName(typeid(T));
            auto object = SceneObject::Create("(singleton) " + name);
            instance = object->template Add<T>();
            object->KeepAcrossLoads();
            SingletonLog::Created(name, *object);
        } else {
            instance = found.front();
            SingletonLog::Reused(instance->Object());
        }
        return instance;
    }

private:
    static inline Ref<T> instance;
    static inline std::mutex lock;
};

}  // namespace Quenvar::Music
