#pragma once

#include <QString>

namespace zavelo
{

/// The maker's addresses that the about pages offer, set when the build is configured; empty until the project
/// has them, and then the pages offer no link and no contact.
namespace AboutLinks
{

/// The privacy policy on the maker's web site, an https address.
QString privacyPage();
/// The support page on the maker's web site, an https address.
QString supportPage();
QString supportMail();

} // namespace AboutLinks

} // namespace zavelo
