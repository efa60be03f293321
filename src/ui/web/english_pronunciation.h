// Pronouncing the English names of the English mode: a double-click on
// 超级列表框_英文列表 looks the selected name up on the online dictionary
// (platform::DictionaryAddress), takes the address of its MP3 pronunciation
// out of the returned page and plays it with the main window's player
// 媒体播放1. Nothing is kept; every double-click asks the dictionary again.
#pragma once

#include <QUrl>

#include <string>

// What precedes the sound's address in the dictionary's page, and how the
// address ends.
inline constexpr char kPronunciationMarker[] = "<a href=\"#\" url=\"";
inline constexpr char kSoundExtension[] = ".mp3";

// The dictionary's search address for `english_name` (GBK): its "/s" path
// with the name as the value of the query key "wd". The name is
// percent-encoded, so whatever it holds stays inside that one value.
QUrl DictionaryRequestAddress(const std::string& english_name);

// `address` (GBK, as taken from a page) as a URL the player may open: only an
// absolute http or https address with a host. Anything else (a local path,
// another scheme, a relative address, malformed text) gives the empty URL,
// since the page comes from the network and must not make the player open
// local files or other kinds of resources.
QUrl CheckedSoundAddress(const std::string& address);

// The double-click handler of 超级列表框_英文列表.
void OnEnglishNameDoubleClicked();
