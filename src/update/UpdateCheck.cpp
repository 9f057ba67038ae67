#include "update/UpdateCheck.h"

#include "update/Descriptor.h"
#include "update/UpdateNotice.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QWidget>

namespace update {

namespace {

// One request: redirects are followed a few times, only to web addresses (Qt
// refuses any other scheme) and never from https to http; the body is read
// as it comes and refused once it passes the limit; the whole exchange, not
// only a quiet spell, must end in time.
class UpdateCheck : public QObject {
public:
    UpdateCheck(QWidget *window, const QVersionNumber &programVersion, std::chrono::milliseconds timeout)
        : QObject(window), window_(window), programVersion_(programVersion)
    {
        setObjectName(QStringLiteral("UpdateCheck"));
        deadline_.setSingleShot(true);
        deadline_.setInterval(timeout);
        connect(&deadline_, &QTimer::timeout, this, &UpdateCheck::refuse);
    }

    void start(const QUrl &address)
    {
        address_ = address;
        QNetworkRequest request(address);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(kMaxRedirects);
        reply_ = manager_.get(request);
        connect(reply_, &QNetworkReply::readyRead, this, &UpdateCheck::read);
        connect(reply_, &QNetworkReply::finished, this, &UpdateCheck::finish);
        deadline_.start();
    }

private:
    void refuse()
    {
        refused_ = true;
        reply_->abort(); // finishes the reply at once
    }

    void read()
    {
        body_ += reply_->read(kMaxDescriptorBytes + 1 - body_.size());
        if (body_.size() > kMaxDescriptorBytes)
            refuse();
    }

    void finish()
    {
        deadline_.stop();
        if (!refused_ && reply_->error() == QNetworkReply::NoError) {
            read(); // what came with the end
            if (!refused_)
                offer(parseDescriptor(body_));
        }
        deleteLater();
    }

    void offer(const std::optional<Descriptor> &descriptor)
    {
        if (!descriptor || !isNewer(descriptor->version, programVersion_))
            return;
        // The descriptor came over plain http: it may name only a page on
        // the site it was asked of (not where a redirect led).
        Descriptor shown = *descriptor;
        shown.page = pageToOpen(descriptor->page, address_);
        showUpdateNotice(window_, shown, programVersion_);
    }

    QWidget *window_; // the parent
    QVersionNumber programVersion_;
    QUrl address_; // the descriptor's, as the program named it
    QNetworkAccessManager manager_;
    QNetworkReply *reply_ = nullptr; // owned by manager_
    QByteArray body_;
    QTimer deadline_;
    bool refused_ = false;
};

} // namespace

QObject *startUpdateCheck(QWidget *window, const QUrl &descriptor, const QVersionNumber &programVersion,
                          std::chrono::milliseconds timeout)
{
    if (!isWebAddress(descriptor))
        return nullptr;
    auto *check = new UpdateCheck(window, programVersion, timeout);
    check->start(descriptor);
    return check;
}

} // namespace update
