// The media-player control: plays a sound given by its web address through
// the system's audio output. A build without Qt Multimedia has no player;
// CanPlaySound says so, and the caller tells the user.
#pragma once

#include <QUrl>

#include <functional>
#include <string>

class QObject;

namespace platform {

// True when PlaySound can play (the build has a player, or a test hook is set).
bool CanPlaySound();

// Opens `address` in the player that belongs to `control` (created as its
// child on first use) and starts playing it; whatever played before stops.
// An empty address only stops the player. The caller checks the address: the
// player opens whatever it is given. Returns false (and does nothing) when
// the build has no player.
bool PlaySound(QObject* control, const QUrl& address);

// Test hook: while set, PlaySound hands the address (fully encoded, "" to
// stop) to `hook` instead of a player. Pass an empty function to remove it.
using MediaPlayerHook = std::function<void(const std::string& address)>;
void SetMediaPlayerHookForTesting(MediaPlayerHook hook);

}  // namespace platform
