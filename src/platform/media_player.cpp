#include "platform/media_player.h"

#include <QObject>

#if defined(NAMESMITH_HAVE_MULTIMEDIA)
#include <QAudioOutput>
#include <QMediaPlayer>
#endif

namespace platform {
namespace {

MediaPlayerHook hook;  // UI thread only, like the player itself

#if defined(NAMESMITH_HAVE_MULTIMEDIA)
QMediaPlayer* PlayerOf(QObject* control) {
  auto* player = control->findChild<QMediaPlayer*>(QString(), Qt::FindDirectChildrenOnly);
  if (player != nullptr) return player;
  player = new QMediaPlayer(control);
  player->setAudioOutput(new QAudioOutput(player));
  return player;
}
#endif

}  // namespace

bool CanPlaySound() {
#if defined(NAMESMITH_HAVE_MULTIMEDIA)
  return true;
#else
  return static_cast<bool>(hook);
#endif
}

bool PlaySound(QObject* control, const QUrl& address) {
  if (hook) {
    hook(address.isEmpty() ? std::string() : address.toString(QUrl::FullyEncoded).toStdString());
    return true;
  }
#if defined(NAMESMITH_HAVE_MULTIMEDIA)
  if (control == nullptr) return true;
  QMediaPlayer* player = PlayerOf(control);
  player->stop();
  player->setSource(address);
  if (!address.isEmpty()) player->play();
  return true;
#else
  return false;
#endif
}

void SetMediaPlayerHookForTesting(MediaPlayerHook new_hook) { hook = std::move(new_hook); }

}  // namespace platform
