#pragma once

#include "screens/settings/ProgramFolders.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace zavelo
{

/// One heading or paragraph of an about document.
struct AboutBlock {
    enum class Kind { heading, paragraph };

    Kind kind = Kind::paragraph;
    QString text;

    static AboutBlock heading(QString text)
    {
        return {Kind::heading, std::move(text)};
    }
    static AboutBlock paragraph(QString text)
    {
        return {Kind::paragraph, std::move(text)};
    }

    friend bool operator==(const AboutBlock &, const AboutBlock &) = default;
};

/// The two short documents the application carries about itself, in the order the settings screen lists them.
enum class AboutDocument { privacy, support };

QString aboutTitle(AboutDocument document);
QList<AboutBlock> aboutBlocks(AboutDocument document);
/// The document's page on the maker's web site; none unless its configured address is a usable https one.
std::optional<QUrl> aboutWebAddress(AboutDocument document);

/// The privacy document, naming the folders that removing the program leaves behind.
QList<AboutBlock> aboutPrivacyBlocks(const ProgramFolders &folders);
/// The support document, ending with the contact address when there is one.
QList<AboutBlock> aboutSupportBlocks(const std::optional<QString> &mail);
/// `address` as a link the about page may open: only "https", written so, with a host; a link to anything else
/// could leave the in-app browser or lead nowhere.
std::optional<QUrl> webAddress(const QString &address);

} // namespace zavelo
