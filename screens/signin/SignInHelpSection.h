#pragma once

#include "screens/signin/AbstractSignInModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <variant>

namespace zavelo
{

/// An outside page the help links to.
struct SignInHelpLink {
    QString title;
    QUrl url;
    /// The address written for reading, without a scheme.
    QString display;
    QString qrCaption;

    friend bool operator==(const SignInHelpLink &, const SignInHelpLink &) = default;
};

/// A paragraph, or a list of bullet items.
using SignInHelpBlock = std::variant<QString, QStringList>;

/// One help topic as the help shows it.
struct SignInHelpSection {
    SignInHelpTopic topic = SignInHelpTopic::findingAddress;
    QString title;
    QList<SignInHelpBlock> blocks;
    QList<SignInHelpLink> links;

    friend bool operator==(const SignInHelpSection &, const SignInHelpSection &) = default;
};

} // namespace zavelo
