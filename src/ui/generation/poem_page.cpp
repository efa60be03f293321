/*
 * Builds the HTML page for one poem by breaking its text after each full stop and wrapping poet,
 * title and text in fixed markup.
 */
#include "ui/generation/poem_page.h"

#include "engine/page_template.h"

std::string PoemPage(const std::string& poet, const std::string& title, const std::string& content) {
  std::string body = content;
  ReplaceAll(&body, "。", "。<br>");
  return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><title>" + poet + ":" +
         title + "</title></head><body><b>" + poet + ":" + title + "</b><br><br>" + body + "</body><html>";
}
