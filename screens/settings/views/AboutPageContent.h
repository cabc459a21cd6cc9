#pragma once

#include "screens/settings/AboutDocument.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// One about document as its page shows it: the title, the blocks in order and the address of "View on the Web".
class AboutPageContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// "privacy" or "support", as the account page names the document.
    Q_PROPERTY(QString document READ documentName WRITE setDocumentName NOTIFY documentChanged)
    Q_PROPERTY(QString title READ title NOTIFY documentChanged)
    /// One map per block: `heading` (a Boolean) and `text`.
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY documentChanged)
    /// Empty when the document has no usable web page.
    Q_PROPERTY(QUrl webAddress READ webAddress NOTIFY documentChanged)
    Q_PROPERTY(QString linkTitle READ linkTitle CONSTANT)

public:
    using QObject::QObject;

    QString documentName() const;
    void setDocumentName(const QString &name);
    QString title() const;
    QVariantList blocks() const;
    QUrl webAddress() const;
    QString linkTitle() const;

Q_SIGNALS:
    void documentChanged();

private:
    AboutDocument m_document = AboutDocument::privacy;
};

} // namespace zavelo
