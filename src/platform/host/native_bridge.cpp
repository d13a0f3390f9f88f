/*
 * Carries calls both ways between the game and the native side. Outgoing calls go straight to the
 * attached activity on the caller's thread; with none attached they are logged, and queries return
 * the caller's fallback. Incoming calls pass through an inbox under a mutex: accept registers a
 * pair, post queues a matching call or notes a refusal, and deliverQueued empties both lists. The
 * mutex does not cover the activity pointer, so attach must not run alongside an outgoing call.
 */
#include "platform/host/native_bridge.hpp"

#include <mutex>
#include <set>
#include <utility>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace engine {
namespace {

std::string describeCall(std::string_view method, std::optional<int> arg) {
    std::string text = "\"";
    text += method;
    text += '"';
    if (arg) {
        text += '(';
        text += std::to_string(*arg);
        text += ')';
    }
    return text;
}

std::shared_ptr<NativeActivity>& activity() {
    static std::shared_ptr<NativeActivity> instance;
    return instance;
}

struct QueuedCall {
    std::string object;
    std::string method;
    std::string arg;
};

// What the native side's threads share with the main thread. The log is not thread-safe, so a
// refusal is only noted here and logged by the main thread at the next delivery.
struct Inbox {
    std::mutex mutex;
    // Pairs of object and method name. Both must match exactly, and accepting a pair twice changes
    // nothing.
    std::set<std::pair<std::string, std::string>, std::less<>> accepted;
    std::vector<QueuedCall> queue;
    std::vector<std::string> refusals;
};

Inbox& inbox() {
    static Inbox instance;
    return instance;
}

}  // namespace

// The bridge keeps ownership; attaching another activity can destroy the one this pointer refers
// to.
NativeActivity* NativeBridge::currentActivity() {
    return activity().get();
}

void NativeBridge::attach(std::shared_ptr<NativeActivity> newActivity) {
    activity() = std::move(newActivity);
}

void NativeBridge::call(std::string_view method, std::optional<int> arg) {
    if (NativeActivity* target = currentActivity()) {
        target->call(method, arg);
        return;
    }
    Log::debug("NativeBridge: no activity; skipped " + describeCall(method, arg));
}

bool NativeBridge::callBool(std::string_view method, bool fallback, std::optional<int> arg) {
    // The fallback serves only when no activity is attached; otherwise the activity's own answer
    // is returned as it is.
    if (NativeActivity* target = currentActivity()) return target->callBool(method, arg);
    Log::debug("NativeBridge: no activity; " + describeCall(method, arg) + " answers " +
               (fallback ? "true" : "false"));
    return fallback;
}

int NativeBridge::callInt(std::string_view method, int fallback, std::optional<int> arg) {
    if (NativeActivity* target = currentActivity()) return target->callInt(method, arg);
    Log::debug("NativeBridge: no activity; " + describeCall(method, arg) + " answers " +
               std::to_string(fallback));
    return fallback;
}

void NativeBridge::accept(std::string object, std::string method) {
    Inbox& box = inbox();
    std::lock_guard lock(box.mutex);
    box.accepted.emplace(std::move(object), std::move(method));
}

bool NativeBridge::post(std::string_view object, std::string_view method, std::string_view arg) {
    Inbox& box = inbox();
    std::lock_guard lock(box.mutex);
    // The names are copied because the views may be gone by the time the call is delivered.
    std::pair<std::string, std::string> pair{object, method};
    // Checked when the call is posted, so a pair accepted afterwards does not revive a call
    // already refused.
    if (!box.accepted.contains(pair)) {
        box.refusals.push_back("NativeBridge: refused the call \"" + pair.second + "\" on \"" +
                               pair.first + "\", which the game does not accept");
        return false;
    }
    box.queue.push_back({std::move(pair.first), std::move(pair.second), std::string(arg)});
    return true;
}

void NativeBridge::deliverQueued() {
    std::vector<QueuedCall> calls;
    std::vector<std::string> refusals;
    {
        // Taken out under the lock and delivered without it, so a receiver may post again (for
        // the next frame) and the native side never waits on the game.
        Inbox& box = inbox();
        std::lock_guard lock(box.mutex);
        calls.swap(box.queue);
        refusals.swap(box.refusals);
    }
    for (const std::string& refusal : refusals)
        Log::warning(refusal);
    for (const QueuedCall& call : calls) {
        // Looked up at delivery and afresh for each call, since the object may have come or gone
        // since the post, or through an earlier call of this batch.
        GameObject* target = GameObject::find(call.object);
        if (!target) {
            Log::warning("NativeBridge: no active object \"" + call.object + "\" for \"" +
                         call.method + "\"; call dropped");
            continue;
        }
        MessageArg arg;
        // An empty text leaves the argument unset, so posting "" is the same as posting no
        // argument.
        if (!call.arg.empty()) arg = call.arg;
        target->sendMessage(call.method, arg, SendOptions::DontRequireReceiver);
    }
}

}  // namespace engine
