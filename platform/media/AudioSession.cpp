/*
 * Keeps the process's one audio session in a function-local slot. shared() creates it on first
 * use, and resetShared() destroys it, so the next shared() gives a fresh session with the default
 * category and all flags off.
 */
#include "platform/media/AudioSession.h"

#include <memory>

namespace platform {

namespace {
std::unique_ptr<AudioSession>& audioSessionSlot() {
    static std::unique_ptr<AudioSession> session;
    return session;
}
} // namespace

AudioSession& AudioSession::shared() {
    auto& slot = audioSessionSlot();
    if (!slot)
        slot = std::make_unique<AudioSession>();
    return *slot;
}

void AudioSession::resetShared() {
    audioSessionSlot().reset();
}

void AudioSession::setCategory(AudioSessionCategory category, AudioSessionOptions options) {
    category_ = category;
    options_ = options;
}

void AudioSession::setActive(bool active) {
    active_ = active;
}

} // namespace platform
