#pragma once
// A web server on 127.0.0.1 for the advertising strip's tests. It answers
// every GET with the page set for its path, else with the default page, and
// remembers the paths asked for. A stalled site takes connections and never
// answers; it counts the peers that gave up and closed.
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class LocalSite : public QObject {
public:
    struct Page {
        int status = 200;
        QByteArray body = "<html><body>ad</body></html>";
    };

    LocalSite()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *peer = server_.nextPendingConnection())
                serve(peer);
        });
        server_.listen(QHostAddress::LocalHost);
    }

    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    QString url(const QString &path) const { return QStringLiteral("http://") + hostAndPort() + path; }
    const QStringList &paths() const { return paths_; }
    int closedByPeer() const { return closedByPeer_; }

    void setPage(const QString &path, Page page) { pages_.insert(path, std::move(page)); }
    void setDefault(Page page) { default_ = std::move(page); }
    void stall() { stalled_ = true; }

private:
    void serve(QTcpSocket *peer)
    {
        connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
        if (stalled_) {
            connect(peer, &QTcpSocket::disconnected, this, [this] { ++closedByPeer_; });
            return;
        }
        connect(peer, &QTcpSocket::readyRead, peer, [this, peer] {
            if (!peer->canReadLine())
                return;
            const QList<QByteArray> request = peer->readLine().split(' ');
            const QString path = request.size() >= 2 ? QString::fromLatin1(request[1]) : QString();
            paths_ << path;
            const Page page = pages_.value(path, default_);
            peer->write("HTTP/1.1 " + QByteArray::number(page.status)
                        + " X\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
                        + QByteArray::number(page.body.size()) + "\r\n\r\n" + page.body);
            peer->disconnectFromHost();
        });
    }

    QTcpServer server_;
    QHash<QString, Page> pages_;
    Page default_;
    QStringList paths_;
    bool stalled_ = false;
    int closedByPeer_ = 0;
};
