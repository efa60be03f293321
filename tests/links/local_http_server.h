// A tiny HTTP server on 127.0.0.1 (a free port) for the tests of web
// lookups: it answers every GET with one fixed page, or, when silent, takes
// the connection and never answers. It runs on the test's thread, so it
// serves while the code under test processes events.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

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
  // The first line of every request so far ("GET /s?wd=... HTTP/1.1").
  const QStringList& RequestLines() const { return request_lines_; }

 private:
  void Serve(QTcpSocket* socket) {
    QByteArray& pending = pending_[socket];
    pending += socket->readAll();
    const int head_end = pending.indexOf("\r\n\r\n");
    if (head_end < 0) return;
    request_lines_.append(QString::fromLatin1(pending.left(pending.indexOf("\r\n"))));
    pending_.remove(socket);
    if (!answers_) return;
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(page_.size()) + "\r\nConnection: close\r\n\r\n" + page_);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  bool listening_ = false;
  bool answers_;
  QByteArray page_;
  QHash<QTcpSocket*, QByteArray> pending_;
  QStringList request_lines_;
};
