// A tiny HTTP server on 127.0.0.1 (a free port) for the tests of web
// lookups and web pages: it answers a GET of a path given a file of its own
// with that file, a GET of a path given a failure with that HTTP status,
// every other GET with one fixed page, or, when silent, takes
// the connection and never answers. It runs on the test's thread, so it
// serves while the code under test processes events.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

class LocalHttpServer : public QObject {
 public:
  explicit LocalHttpServer(bool answers = true) : answers_(answers) {
    listening_ = server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
      }
    });
  }

  bool Listening() const { return listening_; }
  // "http://127.0.0.1:<port>".
  QByteArray Address() const { return "http://127.0.0.1:" + QByteArray::number(server_.serverPort()); }
  void SetPage(const QByteArray& page) { page_ = page; }
  // Answers a GET of `path` ("/logo.png") with `body` of `content_type`.
  void SetFile(const QByteArray& path, const QByteArray& content_type, const QByteArray& body) {
    files_[path] = {content_type, body};
  }
  // Answers a GET of `path` with the HTTP status `status` ("404 Not Found")
  // and a short error page.
  void SetFailure(const QByteArray& path, const QByteArray& status) { failures_[path] = status; }
  // The first line of every request so far ("GET /s?wd=... HTTP/1.1").
  const QStringList& RequestLines() const { return request_lines_; }

 private:
  void Serve(QTcpSocket* socket) {
    QByteArray& pending = pending_[socket];
    pending += socket->readAll();
    const int head_end = pending.indexOf("\r\n\r\n");
    if (head_end < 0) return;
    const QByteArray line = pending.left(pending.indexOf("\r\n"));
    request_lines_.append(QString::fromLatin1(line));
    pending_.remove(socket);
    if (!answers_) return;
    const QByteArray path = line.split(' ').value(1);
    if (failures_.contains(path)) {
      const QByteArray body = "<html><body>" + failures_[path] + "</body></html>";
      socket->write("HTTP/1.1 " + failures_[path] + "\r\nContent-Type: text/html\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
      socket->disconnectFromHost();
      return;
    }
    const auto file = files_.constFind(path);
    const QByteArray type = file != files_.constEnd() ? file->first : QByteArray("text/html; charset=utf-8");
    const QByteArray body = file != files_.constEnd() ? file->second : page_;
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  bool listening_ = false;
  bool answers_;
  QByteArray page_;
  QHash<QByteArray, std::pair<QByteArray, QByteArray>> files_;  // path -> content type, body
  QHash<QByteArray, QByteArray> failures_;  // path -> status
  QHash<QTcpSocket*, QByteArray> pending_;
  QStringList request_lines_;
};
