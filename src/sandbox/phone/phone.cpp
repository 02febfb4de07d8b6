/*
 * Stands in for the phone's own services, answering from public fields that a test can set and
 * counting what the app asks for. Answers to permission prompts, sign-in and achievement requests
 * are posted through Runtime instead of being given inside the call. Deep links wait in `_intents`
 * until a posted delivery, and system pages are played by a routine that takes the focus away and
 * gives it back.
 */
#include "sandbox/phone/phone.h"

#include "engine/runtime.h"
#include "engine/ui/graphics.h"
#include "platform/qt/desktop.h"

namespace Sandbox {
namespace {

constexpr double PageVisitSeconds = 1.2;

// The titles are indexed by the enumerator's value, so they must keep the order of Phone::Page.
const char* TitleOf(Phone::Page page) {
    constexpr const char* titles[] = {"App settings", "Bluetooth settings", "NFC settings", "The app's store page"};
    return titles[static_cast<size_t>(page)];
}

} // namespace

Ref<SceneObject> ShowPhonePanel(std::string_view name) {
    const Ref<SceneObject> panel = Instantiate(Resources::Load<Template>(fmt::format("ui/phone/{}", name)));
    panel->KeepAcrossScenes();
    return panel;
}

Platform::MemoryTotals Phone::Memory() const {
    return Platform::Desktop::QueryMemory();
}

void Phone::ReleaseFreedMemory() {
    Platform::Desktop::ReleaseFreedMemory();
}

void Phone::MoveTaskToBack() {
    ++timesMovedToBack;
    Service<Host>().Minimise();
}

// Each link posts a delivery of its own. Of two links sent together, the first delivery hands over
// both and the second finds the list empty, as it does after ClearIntents.
void Phone::SendDeepLink(std::string url) {
    _intents.push_back(std::move(url));
    Service<Runtime>().Post(*this, [this] { DeliverIntents(); });
}

void Phone::DeliverIntents() {
    // The list is taken out before the loop, so a link sent by a receiver lands in a fresh list
    // and cannot disturb this one. Links are dropped if no object bears the receiver's name.
    for (const std::string& url : std::exchange(_intents, {})) {
        if (const Ref<SceneObject> receiver = SceneObject::Find(_linkReceiver))
            receiver->SendMessage("OnOpenWithUrl", url);
    }
}

void Phone::Open(Page page) {
    pagesOpened.push_back(page);
    _routines.Start(Visit(page));
}

// Waits a frame before taking the focus, then raises PageVisited between its loss and its return,
// so the app finds any changed switch when it regains focus.
Routine Phone::Visit(Page page) {
    co_await NextFrame{};
    Service<Runtime>().SetFocused(false);
    const Ref<SceneObject> notice = ShowPhonePanel("PhoneNotice");
    notice->GetComponentInChildren<Text>()->SetText(fmt::format("{} would open here on a phone", TitleOf(page)));
    PageVisited(page);
    co_await RealSeconds{PageVisitSeconds};
    Destroy(notice);
    Service<Runtime>().SetFocused(true);
}

// A name that is not in the table counts as not authorised.
bool Phone::HasUserAuthorized(std::string_view systemName) const {
    const auto entry = std::ranges::find(All, systemName, &Entry::systemName);
    return entry != std::end(All) && (grantedPermissions & entry->bit) != 0;
}

// The answer is the name of the method called on `replyObject`. The text is the request's number
// and then each asked name in table order: request 7 for two permissions gives "7;first;second".
void Phone::GrantPermission(const std::string& replyObject, int bits, int requestId) {
    std::string_view answer = Granted;
    if (!permissionAnswers.empty()) {
        answer = permissionAnswers.front();
        permissionAnswers.pop_front();
    }
    std::string reply = std::to_string(requestId);
    for (const Entry& entry : All) {
        if (bits & entry.bit)
            reply += fmt::format(";{}", entry.name);
    }
    // Posted ahead of the reply, because an app that hears `Granted` may check HasUserAuthorized
    // at once.
    if (answer == Granted)
        Service<Runtime>().Post(*this, [this, bits] { grantedPermissions |= bits; });
    Service<Runtime>().PostMessage(replyObject, std::string(answer), reply);
}

void Phone::Authenticate(std::function<void(bool)> answer) {
    ++signInAttempts;
    Service<Runtime>().Post(*this, [this, answer] {
        // The user is looked up when the answer is due, not when it was asked for; without one the
        // answer is false.
        if (localUser)
            localUser->authenticated = signInSucceeds;
        answer(localUser && localUser->authenticated);
    });
}

void Phone::LoadAchievementDescriptions(
    std::function<void(const std::vector<Platform::AchievementDescription>&)> answer) {
    ++achievementRequests;
    Service<Runtime>().Post(*this, [this, answer] { answer(achievements); });
}

} // namespace Sandbox
