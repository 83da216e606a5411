#include "core/services/TimerHelper.h"

#include <map>
#include <string>

#include "core/services/TimerBehavior.h"
#include "engine/Shared.h"
#include "engine/scene/SceneObject.h"

namespace Quenvar::Music::TimerHelper {
namespace {

/// Per run of the game: a fresh start counts from 1 again.
struct Timers {
    int timerID = 1;
    std::map<int, TimerFunctionDelegate> timerFuncDic;
    std::map<int, Ref<SceneObject>> timerObj;
};

Timers& State() {
    return Shared<Timers>();
}

void DestroyObject(int id) {
    auto& objects = State().timerObj;
    auto found = objects.find(id);
    if (found == objects.end()) return;
    Ref<SceneObject> object = found->second;
    objects.erase(found);
    if (object) object->Destroy();
}

void OnTimerEnd(int id) {
    auto& functions = State().timerFuncDic;
    auto found = functions.find(id);
    TimerFunctionDelegate func;
    if (found != functions.end()) {
        // Taken out first, so that a function that kills its own timer, or sets new ones, is safe.
        func = std::move(found->second);
        functions.erase(found);
    }
    // Even when the function throws, the timer is done: its object goes rather than linger for good.
    struct Cleanup {
        int id;
        ~Cleanup() { DestroyObject(id); }
    } cleanup{id};
    if (func) func();
}

void OnRepeatTimerEvent(int id) {
    auto& functions = State().timerFuncDic;
    auto found = functions.find(id);
    if (found == functions.end()) return;
    // A copy, as the function may kill its own timer while it runs.
    TimerFunctionDelegate func = found->second;
    func();
}

Ref<TimerBehavior> NewTimer(int id, TimerFunctionDelegate func) {
    auto object = SceneObject::Create(std::to_string(id));
    object->KeepAcrossLoads();
    auto behavior = object->Add<TimerBehavior>();
    State().timerFuncDic[id] = std::move(func);
    State().timerObj[id] = object;
    return behavior;
}

}  // namespace

int SetTimer(TimerFunctionDelegate func, float fTime, bool ignoreTimeScale) {
    if (!func || !(fTime > 0)) return RejectedTimer;
    int id = GetTimerID();
    NewTimer(id, std::move(func))->BeginTimer(OnTimerEnd, id, fTime, ignoreTimeScale);
    return id;
}

int SetRepeatTimer(TimerFunctionDelegate func, float fTime, bool ignoreTimeScale) {
    if (!func || !(fTime > 0)) return RejectedRepeatTimer;
    int id = GetTimerID();
    NewTimer(id, std::move(func))->BeginRepeatTimer(OnRepeatTimerEvent, id, fTime, ignoreTimeScale);
    return id;
}

void KillTimer(int timerID) {
    State().timerFuncDic.erase(timerID);
    DestroyObject(timerID);
}

int GetTimerID() {
    return State().timerID++;
}

bool IsLive(int timerID) {
    return State().timerObj.contains(timerID);
}

std::size_t LiveCount() {
    return State().timerObj.size();
}

}  // namespace Quenvar::Music::TimerHelper
