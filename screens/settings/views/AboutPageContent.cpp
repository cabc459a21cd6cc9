#include "screens/settings/views/AboutPageContent.h"

#include <QVariantMap>

namespace zavelo
{

QString AboutPageContent::documentName() const
{
    return m_document == AboutDocument::support ? QStringLiteral("support") : QStringLiteral("privacy");
}

void AboutPageContent::setDocumentName(const QString &name)
{
    const auto document = name == QLatin1String("support") ? AboutDocument::support : AboutDocument::privacy;
    if (document == m_document)
        return;
    m_document = document;
    Q_EMIT documentChanged();
}

QString AboutPageContent::title() const
{
    return aboutTitle(m_document);
}

QVariantList AboutPageContent::blocks() const
{
    QVariantList values;
    for (const auto &block : aboutBlocks(m_document)) {
        values.append(QVariantMap{{QStringLiteral("heading"), block.kind == AboutBlock::Kind::heading},
                                  {QStringLiteral("text"), block.text}});
    }
    return values;
}

QUrl AboutPageContent::webAddress() const
{
    return aboutWebAddress(m_document).value_or(QUrl());
}

QString AboutPageContent::linkTitle() const
{
    return QStringLiteral("View on the Web");
}

} // namespace zavelo
