/*
 * Fetches one address with GET, waiting in a local event loop until the reply finishes; at the
 * deadline a single-shot timer aborts the reply, whose finished signal then ends the loop.
 */
#include "platform/http_get.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

QByteArray HttpGet(const QUrl& address, int timeout_ms) {
  const QString scheme = address.scheme();
  if (!address.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))) return {};

  QNetworkAccessManager network;
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network.get(request);

  // The time-out covers the whole answer, not only silence between its parts.
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  deadline.start(timeout_ms);
  // A reply that had already finished sent its finished signal before the connection was made, so
  // the loop would never be quit.
  if (!reply->isFinished()) loop.exec();

  QByteArray body;
  if (reply->error() == QNetworkReply::NoError) body = reply->readAll();
  delete reply;
  return body;
}

}  // namespace platform
