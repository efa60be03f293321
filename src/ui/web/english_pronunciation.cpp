#include "ui/web/english_pronunciation.h"

#include "controls/main_window_controls.h"
#include "frame/show_message.h"
#include "ui/web/dictionary_site.h"
#include "platform/forms.h"
#include "platform/http_get.h"
#include "platform/media_player.h"
#include "platform/message_box.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "store/text_conversion.h"
#include "ui/web/text_between.h"
#include "ui/texts.h"

using namespace main_controls;

namespace {

constexpr char kNoSound[] = "无法播放声音：系统缺少播放MP3所需的组件，不能朗读英文名。";
constexpr char kDictionaryUnreachable[] = "无法连接在线词典，不能朗读这个英文名。";

// Looked up anew each time: the window may have gone while a request waited.
QObject* Player() { return widgets::FindControl(platform::FromGbk(kMainWindow), platform::FromGbk(kMediaPlayer)); }

}  // namespace

QUrl DictionaryRequestAddress(const std::string& english_name) {
  const QByteArray value = QUrl::toPercentEncoding(platform::FromGbk(english_name));
  return QUrl(platform::FromGbk(platform::DictionaryAddress()) + QStringLiteral("/s?wd=") + QString::fromLatin1(value),
              QUrl::StrictMode);
}

QUrl CheckedSoundAddress(const std::string& address) {
  const QUrl url(platform::FromGbk(address), QUrl::StrictMode);
  // The player also opens local files; a page never makes it do so.
  if (url.scheme().toLower() == QStringLiteral("file") || !platform::IsPlayableAddress(url)) return QUrl();
  return url;
}

void OnEnglishNameDoubleClicked() {
  const int row = forms::ListSelectedRow(kMainWindow, kEnglishList);
  const std::string name = row >= 0 ? forms::ListGetCell(kMainWindow, kEnglishList, row, 1) : std::string();
  if (name.empty()) {
    platform::PlaySound(Player(), QUrl());  // nothing to pronounce: only stop what plays
    return;
  }
  if (!platform::CanPlaySound()) {
    ShowMessage(kNoSound, platform::kMbOk | platform::kMbIconWarning);
    return;
  }

  const QByteArray page = platform::HttpGet(DictionaryRequestAddress(name));
  if (page.isEmpty()) {
    platform::PlaySound(Player(), QUrl());
    ShowMessage(kDictionaryUnreachable, platform::kMbOk | platform::kMbIconWarning);
    return;
  }
  const std::string text = Utf8ToGbkText(page.toStdString());
  const std::string stem = TextBetween(text, kPronunciationMarker, kSoundExtension);
  // A page without a pronunciation leaves the bare extension, which is no
  // address: the player is only stopped.
  platform::PlaySound(Player(), CheckedSoundAddress(stem + kSoundExtension));
}
