// The media-player control: plays a sound given by its address through the
// system's audio output. A player is built only where the media back end can
// decode MP3 (a build without Qt Multimedia, or a machine without the
// GStreamer plugins, has none): CanPlaySound says so, and the caller tells
// the user.
#pragma once

#include <QUrl>

#include <functional>
#include <string>

class QObject;

namespace platform {

// True when PlaySound can play an MP3 sound: the media back end can decode
// MP3, or a test hook is set.
bool CanPlaySound();

// True for the addresses a player may open: absolute http, https or file
// addresses (a web address with a host). Anything else (a relative address
// such as ".mp3" alone, another scheme, malformed text) is never opened.
bool IsPlayableAddress(const QUrl& address);

// Opens `address` in the player that belongs to `control` (created as its
// child on first use) and starts playing it; whatever played before stops.
// An empty address only stops a player the control already has. Returns
// false, doing nothing, when the address is not playable or sound cannot be
// played (no player is ever built then).
bool PlaySound(QObject* control, const QUrl& address);

// Test hook: while set, PlaySound hands the address (fully encoded, "" to
// stop) to `hook` instead of a player. Pass an empty function to remove it.
using MediaPlayerHook = std::function<void(const std::string& address)>;
void SetMediaPlayerHookForTesting(MediaPlayerHook hook);

}  // namespace platform
