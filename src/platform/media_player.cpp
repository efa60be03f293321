/*
 * Plays a sound address through a QMediaPlayer kept as a direct child of the given control, built
 * on first use and reused after that; an empty address stops that player. A test hook, when set,
 * receives each accepted address as an encoded string instead. Builds without multimedia report
 * success only for an empty address.
 */
#include "platform/media_player.h"

#include <QObject>

#if defined(NAMESMITH_HAVE_MULTIMEDIA)
#include <QAudioOutput>
#include <QMediaFormat>
#include <QMediaPlayer>
#endif

namespace platform {
namespace {

MediaPlayerHook hook;  // UI thread only, like the player itself

#if defined(NAMESMITH_HAVE_MULTIMEDIA)
QMediaPlayer* ExistingPlayerOf(QObject* control) {
  return control->findChild<QMediaPlayer*>(QString(), Qt::FindDirectChildrenOnly);
}

QMediaPlayer* PlayerOf(QObject* control) {
  QMediaPlayer* player = ExistingPlayerOf(control);
  if (player != nullptr) return player;
  player = new QMediaPlayer(control);
  player->setAudioOutput(new QAudioOutput(player));
  return player;
}
#endif

}  // namespace

bool CanPlaySound() {
  // A set hook takes the back end's place, so playback counts as possible even without codecs.
  if (hook) return true;
#if defined(NAMESMITH_HAVE_MULTIMEDIA)
  // Without its plugins the GStreamer back end knows no codec, and building a
  // player there crashes inside the back end: ask before building one.
  return QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode).contains(QMediaFormat::AudioCodec::MP3);
#else
  return false;
#endif
}

bool IsPlayableAddress(const QUrl& address) {
  if (!address.isValid() || address.isRelative()) return false;
  const QString scheme = address.scheme().toLower();
  if (scheme == QStringLiteral("file")) return !address.path().isEmpty();
  return (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !address.host().isEmpty();
}

bool PlaySound(QObject* control, const QUrl& address) {
  if (!address.isEmpty() && !IsPlayableAddress(address)) return false;
  if (hook) {
    hook(address.isEmpty() ? std::string() : address.toString(QUrl::FullyEncoded).toStdString());
    return true;
  }
#if defined(NAMESMITH_HAVE_MULTIMEDIA)
  if (address.isEmpty()) {
    QMediaPlayer* player = control != nullptr ? ExistingPlayerOf(control) : nullptr;
    if (player != nullptr) player->stop();
    return true;
  }
  if (!CanPlaySound()) return false;
  // With no control there is nowhere to keep a player, yet the address still counts as accepted.
  if (control == nullptr) return true;
  QMediaPlayer* player = PlayerOf(control);
  player->stop();
  player->setSource(address);
  player->play();
  return true;
#else
  return address.isEmpty();
#endif
}

void SetMediaPlayerHookForTesting(MediaPlayerHook new_hook) { hook = std::move(new_hook); }

}  // namespace platform
